/*
 * Drives ConfigLoader against an HTTP stub and checks what ends up in the static Param fields. The
 * loading tests set a reply for /cfg, make a loader through the fixture, start it and wait until
 * the recorder holds a complete or ioError event; Param and the request log are inspected after
 * that. A failed request is tried again, while an unusable document is refused at once and leaves
 * Param as it was. The retry tests run on a manual clock, so the delay passes when the test
 * advances it.
 */
#include "net/ConfigLoader.h"

#include "Param.h"

#include "runtime/core/ManualClock.h"

#include "support/EventRecorder.h"
#include "support/HttpStub.h"
#include "support/LogCapture.h"
#include "support/ParamSnapshot.h"

#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <cmath>

namespace {

const QByteArray kGoodXml = R"(<root>
  <serverConfig>
    <serverSocket address="10.0.0.1" port="9001"/>
    <serverSocket address="10.0.0.9" port="9999"/>
    <hallSocket address="10.0.0.2" port=" 9002"/>
  </serverConfig>
  <other><gameConfig server_id="S1" desk_id="D7" game_id="G2"/></other>
  <vdeioConfig>
    <video url="rtmp://v/a/l0hq0"/><video2 url="rtmp://v/a/l0hq1"/><videoL1 url="rtmp://v/a/l0lq0"/><videoL2 url="rtmp://v/a/l0lq1"/>
    <video url="rtmp://v/a/l1hq0"/><video2 url="rtmp://v/a/l1hq1"/><videoL1 url="rtmp://v/a/l1lq0"/><videoL2 url="rtmp://v/a/l1lq1"/>
  </vdeioConfig>
</root>)";

// A text of depth elements, each inside the one before.
QByteArray nested(int depth)
{
    return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
}

// The good document with a chain of elements inside its root, so its deepest element sits at depth.
QByteArray goodXmlNestedTo(int depth)
{
    QByteArray xml = kGoodXml;
    // The root is level 1, so a chain of depth - 1 elements ends at level depth: for 3 the path is
    // root, a, a. The opening tag occurs once in the document, so the chain goes in once.
    xml.replace("<other>", nested(depth - 1) + "<other>");
    return xml;
}

// Puts marker values into Param before a test runs, so that a field the loader wrote can be told
// from one it left alone.
class ConfigLoaderTest : public ::testing::Test
{
protected:
    ParamSnapshot keepParam; // what these tests write goes back for the next test
    void SetUp() override
    {
        Param::DESK_CFG_URL = stub.url("/cfg");
        // GAME_ID has two roles: it goes out in the request as gameid, and the document's game_id
        // then replaces it. That is why it holds a real-looking value instead of the marker.
        Param::GAME_ID = "Vrell";
        Param::DESK_NAME = "A3";
        Param::SOCKET_IP = "untouched";
        Param::SOCKET_PORT = 1;
        Param::HALL_SOCKET_IP = "untouched";
        Param::HALL_SOCKET_PORT = 1;
        Param::SERVER_ID = Param::DESK_ID = "untouched";
        Param::videocfg.reset();
    }
    std::unique_ptr<ConfigLoader> makeLoader()
    {
        auto loader = std::make_unique<ConfigLoader>();
        // Listening has to start before startLoad. The two types are the final outcomes, so a
        // single recorded entry means that the load is over.
        rec.listen(*loader, {rt::URLLoader::COMPLETE, rt::URLLoader::IO_ERROR});
        return loader;
    }
    bool waitForOutcome()
    {
        // Runs the event loop for up to five seconds and gives false on a timeout. An entry left
        // from an earlier load would end the wait at once, so a test that loads repeatedly must
        // clear the recorder first.
        return QTest::qWaitFor([&] { return !rec.entries().empty(); }, 5000);
    }
    void expectParamUntouched()
    {
        EXPECT_EQ(Param::SOCKET_IP, "untouched");
        EXPECT_EQ(Param::SOCKET_PORT, 1);
        EXPECT_EQ(Param::HALL_SOCKET_IP, "untouched");
        EXPECT_EQ(Param::SERVER_ID, "untouched");
        EXPECT_EQ(Param::GAME_ID, "Vrell");
        EXPECT_EQ(Param::videocfg, nullptr);
    }

    HttpStub stub;
    EventRecorder rec;
};

TEST_F(ConfigLoaderTest, FillsParamFromTheDocument)
{
    stub.setReply("/cfg", HttpStub::ok(kGoodXml));
    auto loader = makeLoader();
    LogCapture log;
    loader->startLoad();
    ASSERT_TRUE(waitForOutcome());
    EXPECT_EQ(rec.types(), QStringList{"complete"});
    EXPECT_EQ(Param::SOCKET_IP, "10.0.0.1") << "the first serverSocket";
    EXPECT_EQ(Param::SOCKET_PORT, 9001);
    EXPECT_EQ(Param::HALL_SOCKET_IP, "10.0.0.2");
    EXPECT_EQ(Param::HALL_SOCKET_PORT, 9002);
    EXPECT_EQ(Param::SERVER_ID, "S1") << "gameConfig found at any depth";
    EXPECT_EQ(Param::DESK_ID, "D7");
    EXPECT_EQ(Param::GAME_ID, "G2");
    ASSERT_NE(Param::videocfg, nullptr);
    EXPECT_EQ(Param::videocfg->getLineSize(), 2);
    EXPECT_EQ(Param::videocfg->getVideoURLs(1, false, 1), "rtmp://v/a/l1lq1");
    EXPECT_TRUE(log.contains("加载配置文件完毕"));
    const QUrlQuery query(stub.requests().value(0));
    // By now Param::GAME_ID is G2, but the request was built before the document arrived and still
    // carries the old value.
    EXPECT_EQ(query.queryItemValue("gameid"), "Vrell");
    EXPECT_EQ(query.queryItemValue("deskid"), "A3");
}

TEST_F(ConfigLoaderTest, RequestCarriesBothKeysEvenWithAnEmptyDesk)
{
    Param::DESK_NAME = "";
    stub.setReply("/cfg", HttpStub::ok(kGoodXml));
    auto loader = makeLoader();
    loader->startLoad();
    ASSERT_TRUE(waitForOutcome());
    const QUrlQuery query(stub.requests().value(0));
    EXPECT_TRUE(query.hasQueryItem("gameid"));
    EXPECT_TRUE(query.hasQueryItem("deskid"));
}

TEST_F(ConfigLoaderTest, ReadsPortsLikeParseInt)
{
    // Reading stops at the first character that is no digit, so "9001a" gives 9001, and 0x2329 is
    // 8192 + 768 + 32 + 9 = 9001. Text without a usable digit gives NaN, which is why the value is
    // a double; "0x" belongs there because nothing follows the prefix.
    const struct
    {
        const char* text;
        double value;
    } cases[] = {{"9001", 9001}, {" 9001", 9001}, {"9001a", 9001}, {"0x2329", 9001}, {"0X2329", 9001},
                 {"+12", 12},    {"-5", -5},      {"", NAN},       {"abc", NAN},     {"0x", NAN}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const double v = ConfigLoader::parseInt(QString::fromLatin1(c.text));
        // NaN is unequal even to itself, so EXPECT_EQ would fail on a correct result.
        if (std::isnan(c.value))
            EXPECT_TRUE(std::isnan(v));
        else
            EXPECT_EQ(v, c.value);
    }
}

TEST_F(ConfigLoaderTest, RetriesTwiceThenTheThirdFailureReachesTheCaller)
{
    rt::ManualClock clock;
    rt::ClockScope scope(clock);
    stub.setReply("/cfg", HttpStub::status(500));
    auto loader = makeLoader();
    LogCapture log;
    loader->startLoad();
    for (int attempt = 1; attempt <= 2; ++attempt) {
        // The counter goes up once the failure has been handled. Advancing the clock before that
        // would use up time that the retry delay has not started to count.
        ASSERT_TRUE(QTest::qWaitFor([&] { return loader->curentRetryTimes == attempt; }, 5000));
        EXPECT_TRUE(rec.entries().empty());
        clock.advance(ConfigLoader::kRetryDelayMs - 1);
        // Real time for a retry sent too early to reach the stub; the manual clock stands still
        // meanwhile, one millisecond short of the delay.
        QTest::qWait(20);
        EXPECT_EQ(stub.requestCount(), attempt) << "no retry before 500 ms";
        clock.advance(1);
    }
    ASSERT_TRUE(waitForOutcome());
    EXPECT_EQ(rec.types(), QStringList{"ioError"});
    // One first request and two retries. The log line announces a retry, so it appears twice and
    // not for the final failure.
    EXPECT_EQ(stub.requestCount(), 3);
    EXPECT_EQ(log.lines.filter("加载配置文件失败，准备尝试重新加载:").size(), 2);
}

TEST_F(ConfigLoaderTest, AFailureThenASuccessReachesTheCallerAsCompletion)
{
    rt::ManualClock clock;
    rt::ClockScope scope(clock);
    // The queued reply answers the first request, and the standing reply serves the retry.
    stub.queueReply("/cfg", HttpStub::status(503));
    stub.setReply("/cfg", HttpStub::ok(kGoodXml));
    auto loader = makeLoader();
    loader->startLoad();
    ASSERT_TRUE(QTest::qWaitFor([&] { return loader->curentRetryTimes == 1; }, 5000));
    clock.advance(ConfigLoader::kRetryDelayMs);
    ASSERT_TRUE(waitForOutcome());
    EXPECT_EQ(rec.types(), QStringList{"complete"});
    // Success sets the counter back, so a later load starts with its full number of retries.
    EXPECT_EQ(loader->curentRetryTimes, 0);
    EXPECT_EQ(Param::SOCKET_PORT, 9001);
}

TEST_F(ConfigLoaderTest, AnIncompleteConfigurationFailsAtOnceAndLeavesParamAlone)
{
    // Documents that lack something the loader insists on. Both sockets must be direct children of
    // serverConfig, an address must not be empty, and ports 0 and 65536 lie just outside the range
    // 1 to 65535. Prefixed element names do not count as the plain ones.
    const struct
    {
        const char* name;
        QByteArray xml;
    } cases[] = {
        {"not XML", "<root><serverConfig>"},
        {"no serverConfig", "<root><gameConfig server_id='1'/></root>"},
        {"no hallSocket", "<root><serverConfig><serverSocket address='a' port='1'/></serverConfig></root>"},
        {"serverSocket too deep",
         "<root><serverConfig><x><serverSocket address='a' port='1'/></x><hallSocket address='b' port='2'/>"
         "</serverConfig></root>"},
        {"empty address", "<root><serverConfig><serverSocket address='' port='1'/><hallSocket address='b' "
                          "port='2'/></serverConfig></root>"},
        {"port 0", "<root><serverConfig><serverSocket address='a' port='0'/><hallSocket address='b' "
                   "port='2'/></serverConfig></root>"},
        {"port 65536", "<root><serverConfig><serverSocket address='a' port='1'/><hallSocket address='b' "
                       "port='65536'/></serverConfig></root>"},
        {"no port", "<root><serverConfig><serverSocket address='a'/><hallSocket address='b' "
                    "port='2'/></serverConfig></root>"},
        {"namespaced", "<root xmlns:n='urn:x'><n:serverConfig><n:serverSocket address='a' "
                       "port='1'/><n:hallSocket address='b' "
                       "port='2'/></n:serverConfig></root>"},
        {"one level too deep", goodXmlNestedTo(ConfigLoader::kMaxXmlDepth + 1)},
        // A tree parser spends minutes on this; it must be refused at once.
        {"nested 100000 levels", nested(100000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rec.clear();
        // A new stub for each document starts its request count at 0. The loader is declared later
        // and so is destroyed before the stub it talks to.
        HttpStub local;
        Param::DESK_CFG_URL = local.url("/cfg");
        local.setReply("/cfg", HttpStub::ok(c.xml));
        auto loader = makeLoader();
        loader->startLoad();
        ASSERT_TRUE(waitForOutcome());
        QTest::qWait(20);
        EXPECT_EQ(rec.types(), QStringList{"ioError"});
        // The caller hears ioError only after the last attempt, so a document that was retried
        // would show three requests here.
        EXPECT_EQ(local.requestCount(), 1) << "parse errors are not retried";
        expectParamUntouched();
    }
}

TEST_F(ConfigLoaderTest, NestingUpToTheLimitIsAccepted)
{
    // Together with the kMaxXmlDepth + 1 case above, this fixes the limit from both sides: an
    // element at exactly that depth still passes.
    stub.setReply("/cfg", HttpStub::ok(goodXmlNestedTo(ConfigLoader::kMaxXmlDepth)));
    auto loader = makeLoader();
    loader->startLoad();
    ASSERT_TRUE(waitForOutcome());
    EXPECT_EQ(rec.types(), QStringList{"complete"});
    EXPECT_EQ(Param::SOCKET_PORT, 9001);
}

TEST_F(ConfigLoaderTest, ShortVideoListsGiveEmptyUrlsInsteadOfFailing)
{
    stub.setReply("/cfg", HttpStub::ok(R"(<root><serverConfig><serverSocket address="a" port="1"/>
        <hallSocket address="b" port="2"/></serverConfig>
        <vdeioConfig><video url="rtmp://v/a/0"/><video url="rtmp://v/a/1"/><video2 url="rtmp://v/a/x"/></vdeioConfig></root>)"));
    auto loader = makeLoader();
    LogCapture log;
    loader->startLoad();
    ASSERT_TRUE(waitForOutcome());
    EXPECT_EQ(rec.types(), QStringList{"complete"});
    ASSERT_NE(Param::videocfg, nullptr);
    EXPECT_EQ(Param::videocfg->getLineSize(), 2);
    EXPECT_EQ(Param::videocfg->getVideoURLs(1, true, 0), "rtmp://v/a/1");
    EXPECT_EQ(Param::videocfg->getVideoURLs(1, true, 1), "");
    EXPECT_TRUE(log.contains("[warn]"));
}

} // namespace
