// The registry's table: every server command under its id and name, fresh
// handler instances on each fill.

#include "HandlerFixture.h"

#include "commandhandler/AllowReturnGameRoomHandler.h"
#include "commandhandler/GetHistoryHandler.h"
#include "commandhandler/PingHandler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <stdexcept>

namespace {

// Written out by hand as the test's own list, so a change of id or name in the registry shows up
// here. Names are compared letter for letter. Ids 37 and 56 share one name, so a name alone does
// not identify a command.
const std::map<int, QString> kCommands = {
    {12, "FAPAI"},
    {55, "ALLOW_RETURN_GAMEROOM"},
    {37, "enter openpai"},
    {33, "CLIENT_BET_RETURN"},
    {48, "CLIENT_CLEAR_ALL_BET_RETURN"},
    {35, "CLIENT_CLEAR_BET_RETURN"},
    {41, "countDown"},
    {5, "client login desk!"},
    {26, "GET_GAME_STATUS_RETURN"},
    {51, "gameover"},
    {38, "GET_ALL_BET_RETURN"},
    {27, "CLIENT_GET_BET"},
    {54, "CLIENT_STAKE_LIMIT"},
    {24, "GET_HISTORY_RETURN"},
    {7, "NEW_ROUND"},
    {13, "NEW_RUN"},
    {44, "PASUE_GOON_BET_TIME"},
    {56, "enter openpai"},
    {25, "GET_STAKEID_RETURN"},
    {9, "TONGJI"},
    {1, "UPDATE_MESSAGE"},
    {50, "ZCXX"},
    {9999, "PING"},
};

TEST(CommandManagerTest, RegistersEveryCommandUnderItsIdAndName)
{
    // Emptied first, so that whatever is found below comes from this fill and not from an earlier
    // test in the same process.
    CommandManager::clear();
    CommandManager::initCommands();
    // A map drops a repeated key, so a size of 23 also shows that no id was listed twice above.
    EXPECT_EQ(kCommands.size(), 23u);
    for (const auto& [id, name] : kCommands) {
        SCOPED_TRACE(id);
        auto handler = CommandManager::handlerFor(id);
        ASSERT_TRUE(handler);
        EXPECT_EQ(handler->CMD, id);
        EXPECT_EQ(handler->name, name);
    }
    // Id and name alone would not show a wrong class behind an entry, so three of them are checked
    // by type.
    EXPECT_TRUE(dynamic_cast<PingHandler*>(CommandManager::handlerFor(9999).get()));
    EXPECT_TRUE(dynamic_cast<AllowReturnGameRoomHandler*>(CommandManager::handlerFor(55).get()));
    EXPECT_TRUE(dynamic_cast<GetHistoryHandler*>(CommandManager::handlerFor(24).get()));
    // Unused ids next to used ones, such as 2 after 1 and 9998 before 9999, must give an empty
    // pointer and not a neighbour.
    for (int unknown : {-1, 0, 2, 77, 9998})
        EXPECT_FALSE(CommandManager::handlerFor(unknown));
}

TEST(CommandManagerTest, EachFillMakesFreshInstances)
{
    CommandManager::initCommands();
    // Holding the old handlers keeps them alive. If they were freed, a new handler could get the
    // same address and the comparison below would wrongly find them equal.
    std::map<int, std::shared_ptr<BaseCommandHandler>> first;
    for (const auto& [id, name] : kCommands)
        first[id] = CommandManager::handlerFor(id);
    CommandManager::initCommands();
    for (const auto& [id, name] : kCommands) {
        SCOPED_TRACE(id);
        EXPECT_NE(CommandManager::handlerFor(id), first[id]);
        EXPECT_EQ(CommandManager::handlerFor(id)->name, name);
    }
    // The two commands share a name but not an instance.
    EXPECT_NE(CommandManager::handlerFor(37), CommandManager::handlerFor(56));
}

// A handler waiting for bytes when the table is refilled finishes its command;
// later commands go to the new instances.
TEST(CommandManagerTest, PendingHandlerSurvivesARefill)
{
    CommandManager::initCommands();
    TestSocketTool skt;
    RegistryDriver driver;
    // Seven bytes: the two-byte command id 24, a count of 2 and two hands of two bytes each.
    const QByteArray history = Bytes().i16(24).i8(2).i8(11).i8(7).i8(23).i8(9);
    // Cut after the first hand, so the handler knows the count but lacks the last two bytes and
    // must stay pending.
    skt.feed(history.left(5));
    driver.run(skt);
    ASSERT_TRUE(driver.pending);
    const auto pending = driver.pending;

    CommandManager::initCommands();
    EXPECT_NE(CommandManager::handlerFor(24), pending);
    // Two bytes finish the first command in the old handler, and a whole second command follows at
    // once for the new one. That makes two events and leaves no byte unread.
    skt.feed(history.mid(5) + history);
    driver.run(skt);
    EXPECT_EQ(skt.recorder.count(SocketEvent::GET_HISTORY), 2);
    EXPECT_EQ(skt.sock().bytesAvailable(), 0);
}

TEST(CommandManagerTest, OneInstanceAndASecondConstructionFails)
{
    // The instance has to exist before the second construction is tried, since that is what makes
    // the constructor throw.
    CommandManager& single = CommandManager::getInstance();
    EXPECT_EQ(&CommandManager::getInstance(), &single);
    try {
        CommandManager second;
        ADD_FAILURE() << "a second instance was made";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("充分实例化单例类"));
    }
}

// The pump knows a handler only by its contract.
TEST(CommandManagerTest, RegisteredHandlersServeThroughTheHandlerContract)
{
    CommandManager::initCommands();
    TestSocketTool skt;
    // The reference does not keep the handler alive; the registry does, so it must not be refilled
    // while this is in use.
    ICommandHandler& countDown = *CommandManager::handlerFor(41);
    // Half of a two-byte number. The handler must leave it unread and answer false, so that 0 and
    // 9 together are later read as 9.
    skt.feed(Bytes().i8(0));
    EXPECT_FALSE(countDown.handleCommand(skt)) << "waits for its whole payload";
    skt.feed(Bytes().i8(9));
    EXPECT_TRUE(countDown.handleCommand(skt));
    EXPECT_EQ(skt.recorder.types(), QStringList{SocketEvent::COUNT_DOWN});
    EXPECT_EQ(skt.recorder.last(SocketEvent::COUNT_DOWN).toDouble(), 9);
}

} // namespace
