/*
 * Checks two things about the event classes: what a freshly built event carries, and which type
 * string a SocketEvent constant really holds. The second matters because the dispatcher matches
 * listeners by that string. Constants whose text differs from their name are therefore pinned in a
 * table, and one of them is sent through a real dispatcher to show the effect.
 */
#include "events/AddBetFailEvent.h"
#include "events/BetStakeEvent.h"
#include "events/GameEvent.h"
#include "events/MessageBoxEvent.h"
#include "events/SocketEvent.h"

#include "runtime/core/EventDispatcher.h"

#include <QObject>

#include <gtest/gtest.h>

namespace {

TEST(EventClasses, Defaults)
{
    const SocketEvent s(SocketEvent::CONNECTED);
    EXPECT_FALSE(s.data.isValid());
    EXPECT_FALSE(s.bubbles());
    EXPECT_FALSE(s.cancelable());
    const GameEvent g("bet");
    EXPECT_FALSE(g.data.isValid());
    const BetStakeEvent b;
    EXPECT_EQ(b.type(), "betStake");
    EXPECT_FALSE(b.result.isValid());
    const AddBetFailEvent f(-3);
    EXPECT_EQ(f.type(), "fail");
    EXPECT_EQ(f.failID, -3);
    EXPECT_EQ(MessageBoxEvent(MessageBoxEvent::MESSAGEBOX_NO).type(), "messageBoxNO");
}

TEST(EventClasses, TypeStringsDifferFromSomeConstantNames)
{
    // The comparison is case-sensitive: CLEAR_ALL_BET_RESULT starts with a capital, NEW_ROUND does
    // not. A changed constant fails here instead of silently missing listeners that use the
    // literal text.
    const std::pair<QString, QString> differs[] = {
        {SocketEvent::REFAPAI, "reFaPai"},
        {SocketEvent::CLEAR_ALL_BET_RESULT, "ClearAllBetResult"},
        {SocketEvent::STAKE_RETURN, "StakeReturn"},
        {SocketEvent::NEW_ROUND, "newRound"},
        {SocketEvent::NEW_RUN, "newRun"},
        {SocketEvent::BEGIN_OPEN_PAI, "BeginOpenPai"},
        {SocketEvent::TONG_JI, "TongJi"},
        {SocketEvent::GET_CLIENT_STAKE_LIMIT, "getClientStakeLimit"},
        {SocketEvent::GAME_INFO_RETURN, "gameInfoReturn"},
        {SocketEvent::CLIENT_LOGIN_DESK, "ClientLoginDesk"},
        {SocketEvent::BET_STOP, "betStop"},
        {SocketEvent::TIME_OUT, "timeOut"},
        {SocketEvent::CHOUMA, "chouMa"},
    };
    for (const auto& [constant, type] : differs)
        EXPECT_EQ(constant, type);

    // A listener for the constant's name hears nothing; only the type string is heard.
    rt::EventDispatcher d;
    QObject owner;
    int byName = 0, byType = 0;
    // Both listeners share one owner and one dispatcher, so the type string alone explains the
    // different counts.
    d.addEventListener("REFAPAI", &owner, [&](rt::Event&) { ++byName; });
    d.addEventListener("reFaPai", &owner, [&](rt::Event&) { ++byType; });
    SocketEvent e(SocketEvent::REFAPAI);
    d.dispatchEvent(e);
    EXPECT_EQ(byName, 0);
    EXPECT_EQ(byType, 1);
}

} // namespace
