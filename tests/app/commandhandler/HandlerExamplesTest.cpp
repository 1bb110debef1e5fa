// Every command's example, delivered whole, split at each offset, byte by byte,
// and all back to back: the same events come out and exactly the payload is taken.

#include "HandlerExamples.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QRegularExpression>

namespace {

// Runs the handlers on the table of example payloads, feeding bytes to a test socket and comparing
// the events they dispatch with the expected texts. The parameterised tests drive one handler
// directly and vary only how its payload is cut up; the stream test goes through the registry with
// ids in front, and the last test feeds random bytes. A handler answers false while it waits and
// true once its command is done, so a test must keep the same handler object and socket until
// then. The trailer behind a payload shows up a handler that reads too far.
const QByteArray kTrailer = Bytes().i16(9999); // the next command's id must stay unread

// The registry is initialised again before the lookup, so a test needs no setup of its own and can
// call this in the middle of a loop.
std::shared_ptr<BaseCommandHandler> freshHandler(int cmd)
{
    CommandManager::initCommands();
    return CommandManager::handlerFor(cmd);
}

// Event texts, or only the types when the data depends on the wall clock.
QStringList comparable(const HandlerExample& example, const EventRecorder& recorder)
{
    return example.events ? renderEvents(recorder) : recorder.types();
}

class HandlerExamplesTest : public ::testing::TestWithParam<HandlerExample>
{};

TEST_P(HandlerExamplesTest, WholePayloadDecodesAndIsTakenExactly)
{
    const HandlerExample& example = GetParam();
    TestSocketTool skt;
    auto handler = freshHandler(example.cmd);
    ASSERT_TRUE(handler);
    skt.feed(example.payload + kTrailer);

    EXPECT_TRUE(handler->handleCommand(skt));

    // Two bytes left means the payload was taken to its end and the following id was not touched.
    EXPECT_EQ(skt.sock().bytesAvailable(), kTrailer.size());
    if (example.events) {
        EXPECT_EQ(renderEvents(skt.recorder), *example.events);
    } else {
        // Without expected texts there is only the number of events to hold on to: one for the
        // command.
        EXPECT_EQ(skt.recorder.types().size(), 1);
    }
    EXPECT_EQ(skt.exits, 0);
}

TEST_P(HandlerExamplesTest, SplitAtEveryOffsetGivesTheSameEvents)
{
    const HandlerExample& example = GetParam();
    TestSocketTool reference;
    reference.feed(example.payload);
    ASSERT_TRUE(freshHandler(example.cmd)->handleCommand(reference));
    const QStringList expected = comparable(example, reference.recorder);

    // The offset stops one short of the full size, so the first part is always incomplete. A
    // 5-byte payload cut at 2 delivers 2 bytes, then 3 plus the trailer. An empty payload has no
    // such cut and skips the loop.
    for (qsizetype at = 0; at < example.payload.size(); ++at) {
        SCOPED_TRACE(at);
        TestSocketTool skt;
        auto handler = freshHandler(example.cmd);
        skt.feed(example.payload.left(at));
        EXPECT_FALSE(handler->handleCommand(skt));
        EXPECT_TRUE(skt.recorder.entries().empty());
        // Commands that consume partially may already have taken bytes and keep their progress in
        // the handler, so the untouched count holds only for the others.
        if (!consumesPartially(example.cmd)) {
            EXPECT_EQ(skt.sock().bytesAvailable(), at) << "a fixed-size command took bytes early";
        }

        skt.feed(example.payload.mid(at) + kTrailer);
        EXPECT_TRUE(handler->handleCommand(skt));
        EXPECT_EQ(comparable(example, skt.recorder), expected);
        EXPECT_EQ(skt.sock().bytesAvailable(), kTrailer.size());
    }
}

TEST_P(HandlerExamplesTest, ByteByByteGivesTheSameEvents)
{
    const HandlerExample& example = GetParam();
    TestSocketTool reference;
    reference.feed(example.payload);
    ASSERT_TRUE(freshHandler(example.cmd)->handleCommand(reference));

    TestSocketTool skt;
    auto handler = freshHandler(example.cmd);
    // An empty payload never enters the loop below, so its single call happens here. For any other
    // payload the && stops before the handler is called without bytes.
    bool done = example.payload.isEmpty() && handler->handleCommand(skt);
    for (qsizetype i = 0; i < example.payload.size(); ++i) {
        // Tested before the next byte goes in, so finishing is accepted on the last byte only.
        ASSERT_FALSE(done) << "finished before byte " << i;
        skt.feed(example.payload.mid(i, 1));
        done = handler->handleCommand(skt);
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(comparable(example, skt.recorder), comparable(example, reference.recorder));
    EXPECT_EQ(skt.sock().bytesAvailable(), 0);
}

TEST_P(HandlerExamplesTest, SecondCommandOfTheSameKindStartsFresh)
{
    const HandlerExample& example = GetParam();
    TestSocketTool skt;
    auto handler = freshHandler(example.cmd);
    // The first delivery holds one whole command and the front half of the next: with 9 bytes, 9 +
    // 4 now and 5 later. The first call must stop at the boundary and leave those 4 for the second
    // call.
    skt.feed(example.payload + example.payload.left(example.payload.size() / 2));
    EXPECT_TRUE(handler->handleCommand(skt));
    skt.feed(example.payload.mid(example.payload.size() / 2));
    EXPECT_TRUE(handler->handleCommand(skt));

    EXPECT_EQ(skt.sock().bytesAvailable(), 0);
    if (example.events) {
        EXPECT_EQ(renderEvents(skt.recorder), *example.events + *example.events);
    }
}

// Test names may hold only letters, digits and underscores, so other runs of characters become one
// underscore: command 33 with the name "bet, ok" turns into cmd33_bet_ok. Two examples with the
// same command and the same resulting name would clash.
INSTANTIATE_TEST_SUITE_P(Commands, HandlerExamplesTest, ::testing::ValuesIn(handlerExamples()),
                         [](const ::testing::TestParamInfo<HandlerExample>& info) {
                             QString name = QString::fromLatin1(info.param.name);
                             name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")),
                                          QStringLiteral("_"));
                             return QStringLiteral("cmd%1_%2").arg(info.param.cmd).arg(name).toStdString();
                         });

// The whole table as one stream through the registry, in one delivery and in
// seeded random chunks: every event, in order, and nothing left over.
TEST(HandlerStreamTest, AllCommandsBackToBackInAnyChunking)
{
    QByteArray stream;
    QStringList expected;
    for (const HandlerExample& example : handlerExamples()) {
        // Data that depends on the clock has no fixed text to add to the expected list.
        if (!example.events)
            continue;
        stream += Bytes().i16(example.cmd).bytes() + example.payload;
        expected += *example.events;
    }

    for (quint32 seed : {0u, 1u, 2u, 3u, 42u}) {
        SCOPED_TRACE(seed);
        CommandManager::initCommands();
        TestSocketTool skt;
        // Lives across all chunks of a seed, because it holds the handler that is still waiting
        // when a chunk ends.
        RegistryDriver driver;
        QRandomGenerator random(seed);
        qsizetype at = 0;
        while (at < stream.size()) {
            // Seed 0 delivers everything at once; the others cut 1 to 39 bytes, as the upper bound
            // is exclusive. The last cut may reach past the end, where mid() shortens it and the
            // loop stops.
            const qsizetype n = seed == 0 ? stream.size() : qsizetype(random.bounded(1, 40));
            skt.feed(stream.mid(at, n));
            at += n;
            driver.run(skt);
        }
        EXPECT_EQ(renderEvents(skt.recorder), expected);
        EXPECT_EQ(skt.sock().bytesAvailable(), 0);
        EXPECT_FALSE(driver.pending);
        EXPECT_EQ(skt.exits, 0);
    }
}

// Arbitrary bytes in arbitrary chunks: no handler reads past the waiting bytes
// (a short read would throw) and every one either waits or finishes.
TEST(HandlerRobustnessTest, ArbitraryBytesNeverReadPastTheWaitingBytes)
{
    FakeApplication app;
    LogCapture quiet;
    for (const HandlerExample& example : handlerExamples()) {
        for (quint32 seed = 1; seed <= 50; ++seed) {
            SCOPED_TRACE(testing::Message() << example.name << " seed " << seed);
            QRandomGenerator random(seed);
            TestSocketTool skt;
            auto handler = freshHandler(example.cmd);
            // Random bytes can form an impossible string count, which closes the socket; feeding
            // ends there.
            for (int chunk = 0; chunk < 8 && skt.sock().connected(); ++chunk) {
                // Between 0 and 11 bytes, so a handler is also called with nothing new. The loop
                // below fills the uninitialised array before it is used.
                QByteArray bytes(qsizetype(random.bounded(0, 12)), Qt::Uninitialized);
                for (char& c : bytes)
                    c = char(random.bounded(256));
                skt.feed(bytes);
                // The result is ignored, since waiting and finishing are both valid answers to
                // random input.
                ASSERT_NO_THROW(handler->handleCommand(skt));
            }
        }
    }
}

} // namespace
