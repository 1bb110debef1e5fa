// The way to the table: hall connect and login, room connect and login, table
// entry, and every way it can fail, against scripted hall and room peers.

#include "GameViewFixture.h"

#include "utils/NumberText.h"

using namespace gametest;

namespace {

// Drives a game screen through hall connect, hall login, room connect, room login and table entry
// against scripted peers on loopback. Success is judged by the recorded dialog calls and the title
// bar. Each failure is a row of kFailures, whose cause function breaks the chain at one point, and
// a single parameterised test then checks the outcome they share. Timers run on the manual clock
// but sockets run in real time, so clock steps are mixed with short real waits.
class GameViewChainTest : public GameViewFixture
{};

TEST_F(GameViewChainTest, EntersTheTableAndHandsTheBusyDialogOnAndClosesIt)
{
    enterScreen();
    clock.advance(GameView::kStartDelayMs - 1);
    EXPECT_FALSE(hallPeer.waitForConnections(1, 100)) << "nothing connects before 1000 ms";
    EXPECT_EQ(dialogs.loadingText, "<msg83>");

    clock.advance(1);
    ASSERT_TRUE(hallPeer.waitForConnections(1));
    EXPECT_EQ(dialogs.loadingText, "<msg15>");
    hallAcceptsLogin();
    EXPECT_TRUE(dialogs.loadingOpen) << "still on the way";
    roomAcceptsLogin(987654);

    // The full list of calls is compared, so a second closing or an extra message would fail as
    // well.
    EXPECT_EQ(dialogs.calls, (QStringList{"loading|<msg83>", "loading|<msg15>", "closeLoading"}));
    EXPECT_EQ(titleText(&ActionBar::point_txt), "987654");
    EXPECT_EQ(titleText(&ActionBar::user_txt), "alice");
    EXPECT_TRUE(app.calls.isEmpty());

    // A live table (the server pings) long past the time allowed for reaching it.
    for (qint64 t = 0; t <= GameView::kTableTimeoutMs; t += BaseSocketTool::kHeartbeatMs) {
        // The loop also runs when t equals the limit, so the clock ends up beyond the time allowed
        // for reaching the table.
        clock.advance(BaseSocketTool::kHeartbeatMs);
        ASSERT_TRUE(roomPeer.send(u16(9999), {}, room.socket()));
    }
    EXPECT_TRUE(dialogs.openBoxes().isEmpty()) << "the table was reached: no timeout";
}

TEST_F(GameViewChainTest, LeavingWithinTheFirstSecondConnectsNothing)
{
    enterScreen();
    // Stops 10 ms short of the start delay; the clock then runs far past it to show that leaving
    // cancelled the pending start.
    clock.advance(GameView::kStartDelayMs - 10);
    leaveScreen();
    clock.advance(GameView::kStartDelayMs * 5);
    EXPECT_FALSE(hallPeer.waitForConnections(1, 100));
    EXPECT_EQ(dialogs.calls, (QStringList{"loading|<msg83>", "closeLoading"}))
        << "the handed-over busy dialog goes with the screen";
}

// How a failure comes about, and the box it ends in.
struct Failure
{
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    // A plain function pointer, so the lambdas below cannot capture anything and reach the test
    // through their argument. A failed assertion inside one returns from the lambda, not from the
    // test.
    void (*cause)(GameViewFixture&);
    const char* message;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of Failure.
void PrintTo(const Failure& f, std::ostream* os)
{
    *os << f.name << " -> " << f.message;
}

// Runs the hall's reconnect attempts, a second apart, until a box opens.
void letTheHallRetry(GameViewFixture& t)
{
    for (int i = 0; i < 6 && !t.dialogs.top(); ++i) {
        // The refused connection is noticed in real time and only then is the reconnect delay
        // running, so the wait comes before the clock step.
        QTest::qWait(50);
        t.clock.advance(BaseSocketTool::kReconnectDelayMs);
    }
}

const Failure kFailures[] = {
    {"HallRefusesTheConnection",
     [](GameViewFixture& t) {
         t.hallPeer.stopListening();
         t.clock.advance(GameView::kStartDelayMs);
         letTheHallRetry(t);
     },
     "<msg16>"},
    {"HallDropsBeforeItsLoginReply",
     [](GameViewFixture& t) {
         t.startConnections();
         // Waits for the login to arrive, so that the drop falls between the login and its reply.
         ASSERT_TRUE(t.hallPeer.expect(str("alice") + str(kDigestOfPw)));
         // Closed to newcomers before the client is dropped, otherwise a reconnect could succeed.
         t.hallPeer.stopListening();
         t.hallPeer.closeClient();
         letTheHallRetry(t);
     },
     "<msg16>"},
    {"HallRefusesTheLogin",
     [](GameViewFixture& t) {
         t.startConnections();
         ASSERT_TRUE(t.hallPeer.expect(str("alice") + str(kDigestOfPw)));
         ASSERT_TRUE(t.hallPeer.send(byte(-2), {}, t.hall.socket()));
     },
     "<msg11>:<msg6>"},
    {"RoomRefusesTheConnection",
     [](GameViewFixture& t) {
         t.roomPeer.stopListening();
         t.startConnections();
         // The login is scripted by hand because hallAcceptsLogin() would wait for a room
         // connection that cannot come here.
         ASSERT_TRUE(t.hallPeer.expect(str("alice") + str(kDigestOfPw)));
         ASSERT_TRUE(t.hallPeer.send(byte(1), {}, t.hall.socket()));
     },
     "<msg17>"},
    {"RoomDropsDuringItsLoginReply",
     [](GameViewFixture& t) {
         t.startConnections();
         t.hallAcceptsLogin();
         // Eight bytes are just the start of the reply, so the connection closes on an incomplete
         // message.
         ASSERT_TRUE(t.roomPeer.send(acceptedReply().left(8), {}, t.room.socket()));
         t.roomPeer.closeClient();
     },
     "<msg17>"},
    {"RoomRefusesTheLogin",
     [](GameViewFixture& t) {
         t.startConnections();
         t.hallAcceptsLogin();
         ASSERT_TRUE(t.roomPeer.send(byte(-5), {}, t.room.socket()));
     },
     "<msg18>"},
    {"HallFailsAtOnceOnALaterVisit",
     [](GameViewFixture& t) {
         // After a first visit the hall no longer reconnects; a bad port fails inside connect.
         t.hall.disconnectAndExit();
         Param::HALL_SOCKET_PORT = 0;
         t.clock.advance(GameView::kStartDelayMs);
     },
     "<msg16>"},
    {"NothingAnswersTheHallsLogin",
     [](GameViewFixture& t) {
         t.startConnections();
         ASSERT_TRUE(t.hallPeer.expect(str("alice") + str(kDigestOfPw)));
         // The start delay has already passed, so the limit is counted from the start of
         // connecting. Stopping 1 ms short and then stepping 1 ms pins it exactly.
         t.clock.advance(GameView::kTableTimeoutMs - 1);
         QTest::qWait(50);
         ASSERT_EQ(t.dialogs.top(), 0u) << "not yet";
         t.clock.advance(1);
     },
     "<msg17>"},
};

class GameViewFailureTest : public GameViewFixture, public ::testing::WithParamInterface<Failure>
{};

TEST_P(GameViewFailureTest, EndsInOneFailureBoxWhoseOkReturnsToLoginOnce)
{
    enterScreen();
    GetParam().cause(*this);
    ASSERT_TRUE(waitForBox());
    const auto boxes = dialogs.openBoxes();
    ASSERT_EQ(boxes.size(), 1);
    const auto& box = dialogs.box(boxes.first());
    EXPECT_EQ(box.kind, "alert");
    EXPECT_EQ(box.icon, TableDialogs::Icon::Alert);
    EXPECT_EQ(box.title, "<msg11>");
    EXPECT_EQ(box.message, GetParam().message);
    EXPECT_FALSE(dialogs.loadingOpen) << "the busy dialog closes with every failure";
    // Whatever else fails later has nothing to add.
    clock.advance(GameView::kTableTimeoutMs * 3);
    QTest::qWait(50);
    EXPECT_EQ(dialogs.openBoxes().size(), 1);
    EXPECT_TRUE(app.calls.isEmpty());
    dialogs.accept(boxes.first());
    // Comparing the whole list shows that accepting the box returned to login once and asked
    // nothing else of the application.
    EXPECT_EQ(app.calls, QStringList{"gobackLogin"});
}

INSTANTIATE_TEST_SUITE_P(OnTheWay, GameViewFailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
