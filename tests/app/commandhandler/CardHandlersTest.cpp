// Dealt-card and table-state commands: side by deal position, card text in the
// log, and the card-text helper's bounds.

#include "HandlerFixture.h"

#include "commandhandler/FaPaiHandler.h"
#include "commandhandler/GameInfoReturnHandler.h"
#include "support/LogCapture.h"
#include "vos/FaPaiData.h"

#include <gtest/gtest.h>

namespace {

TEST(FaPaiHandlerTest, SideFollowsTheDealPosition)
{
    // Even positions (and 0) are the banker's; any byte is accepted, none indexes anything here.
    const std::pair<int, bool> cases[] = {{1, false}, {2, true}, {3, false}, {4, true},   {5, false},
                                          {6, true},  {0, true}, {7, false}, {200, true}, {255, false}};
    for (const auto& [position, banker] : cases) {
        SCOPED_TRACE(position);
        TestSocketTool skt;
        // The four bytes are deal position, card id, player points and banker points. The command
        // id is not part of what a handler reads.
        skt.feed(Bytes().i8(position).i8(10).i8(0).i8(0));
        ASSERT_TRUE(FaPaiHandler().handleCommand(skt));
        const FaPaiData data = skt.recorder.last(SocketEvent::FAPAI).value<FaPaiData>();
        EXPECT_EQ(data.pai.position, position);
        EXPECT_EQ(data.pai.isBanker, banker);
    }
}

TEST(FaPaiHandlerTest, LogsCardIdTextAndPoints)
{
    // The text is the id, then suit and face: 51 / 13 = 3 gives suit "4" and 51 % 13 = 12 gives
    // "K". For 60 the suit index is 4, past the last one, and 60 % 13 = 8 leaves "9"; 255 also has
    // remainder 8.
    const std::pair<int, QString> cases[] = {
        {51, QStringLiteral("51-4K 閒家：5 點<-> 莊家: 7 點")},
        {0, QStringLiteral("0-11 閒家：5 點<-> 莊家: 7 點")},
        // Past the last suit only the face character is left.
        {60, QStringLiteral("60-9 閒家：5 點<-> 莊家: 7 點")},
        {255, QStringLiteral("255-9 閒家：5 點<-> 莊家: 7 點")},
    };
    for (const auto& [id, text] : cases) {
        LogCapture log;
        TestSocketTool skt;
        skt.feed(Bytes().i8(3).i8(id).i8(5).i8(7));
        ASSERT_TRUE(FaPaiHandler().handleCommand(skt));
        EXPECT_EQ(log.lines, QStringList{QStringLiteral("[debug]-[") + text + QLatin1Char(']')});
        // The event is sent for ids of 52 and above as well; such a card just reports itself as
        // not valid.
        EXPECT_EQ(skt.recorder.last(SocketEvent::FAPAI).value<FaPaiData>().pai.isValid(), id < 52);
    }
}

TEST(GameInfoReturnHandlerTest, LogsHandShoeAndPhase)
{
    LogCapture log;
    TestSocketTool skt;
    // On the wire the shoe number (12) comes before the hand number (34), while the log prints
    // hand, shoe and phase as 34:12:1. The six 0xFF bytes are -1, which means no card in that
    // place.
    skt.feed(Bytes().i16(12).i16(34).i8(1).i16(0).i16(0).i8(0).i8(0).i8(0).raw(QByteArray(6, '\xFF')));
    ASSERT_TRUE(GameInfoReturnHandler().handleCommand(skt));
    EXPECT_EQ(log.lines, QStringList{QStringLiteral("[debug]-[获取游戏信息：34:12:1]")});
}

TEST(GameInfoReturnHandlerTest, CardTextHelperStaysInsideItsTables)
{
    // -1 has its own text, "no", and -5 gives an empty string. A high number still gets a face:
    // 1000 % 13 = 12 gives "K" without a suit.
    const std::pair<double, QString> cases[] = {
        {-1, "no"}, {0, "11"}, {12, "1K"}, {13, "21"},  {35, "3A"},
        {51, "4K"}, {60, "9"}, {-5, ""},   {1000, "K"},
    };
    for (const auto& [n, text] : cases) {
        SCOPED_TRACE(n);
        EXPECT_EQ(GameInfoReturnHandler::getBytePaiToString(n), text);
    }
    EXPECT_EQ(GameInfoReturnHandler::PAI_MIAN, "123456789AJQK");
    EXPECT_EQ(GameInfoReturnHandler::PAI_HUA, "1234");
}

} // namespace
