/*
 * Exercises an HTTP loader and its form-variable type against a stub server, checking that a load
 * ends in one event, complete or ioError. The fixture's recorder listens to both, so a test sets a
 * reply, loads, waits for an outcome and then compares types, data and error text. Error texts are
 * searched for a marker value sent in the query, which must not appear. Other tests cover the
 * timeout on a virtual clock, replacement of a running load, the body size cap and deletion of the
 * loader from its own listener.
 */
#include "runtime/net/URLLoader.h"
#include "runtime/core/ManualClock.h"
#include "runtime/net/ErrorEvent.h"

#include "support/EventRecorder.h"
#include "support/HttpStub.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QStringList kEvents = {rt::URLLoader::COMPLETE, rt::URLLoader::IO_ERROR};

class URLLoaderTest : public ::testing::Test
{
protected:
    void SetUp() override { rec.listen(loader, kEvents); }
    bool waitForOutcome(int count = 1)
    {
        // Counts entries of either type, so a wrong outcome ends the wait at once and shows up in
        // the comparison of types instead of as a timeout.
        return QTest::qWaitFor([&] { return int(rec.entries().size()) >= count; }, 5000);
    }

    HttpStub stub;
    rt::URLLoader loader;
    EventRecorder rec;
};

TEST(URLVariablesTest, EncodesSoThatSpecialCharactersArriveIntact)
{
    rt::URLVariables vars;
    vars.set("id", "a+b&c=d e");
    vars.set("pwd", "X");
    // Setting a name again replaces its value in place: the size stays 2 and "id" remains first,
    // ahead of "pwd".
    vars.set("id", "a+b&c=d e/中");
    EXPECT_EQ(vars.size(), 2);
    rt::URLVariables back;
    ASSERT_TRUE(back.decode(vars.toString()));
    EXPECT_EQ(back.value("id"), "a+b&c=d e/中");
    EXPECT_EQ(back.pairs().first().first, "id");
    ASSERT_TRUE(back.decode("a=1+2&b=%41"));
    EXPECT_EQ(back.value("a"), "1 2");
    EXPECT_EQ(back.value("b"), "A");
    // "broken" has no equals sign, which refuses the whole body. The valid a=1 before it must not
    // be applied, so a is still "1 2".
    EXPECT_FALSE(back.decode("a=1&broken"));
    EXPECT_EQ(back.value("a"), "1 2") << "a failed decode keeps the old content";
}

TEST(URLLoaderShownUrl, LeavesOutEveryPlaceThatMayHoldACredential)
{
    // The text is cut at the first ? or #, and the user part is dropped up to the last @ before
    // the path: "a@b:pw@h" leaves "h". An @ inside the path stays, as does text without a scheme.
    const std::pair<const char*, const char*> cases[] = {
        {"http://h/p?pwd=x#f", "http://h/p"},
        {"http://h/p#f?x", "http://h/p"},
        {"http://user:pw@h:80/p?x", "http://h:80/p"},
        {"rtmp://a@b:pw@h/app/s", "rtmp://h/app/s"},
        {"http://h/a@b", "http://h/a@b"},
        {"http://user:pw@h", "http://h"},
        {"no scheme@all", "no scheme@all"},
    };
    for (const auto& [url, shown] : cases)
        EXPECT_EQ(rt::URLLoader::withoutQuery(QString::fromUtf8(url)), QString::fromUtf8(shown)) << url;
}

TEST_F(URLLoaderTest, GetSendsTheVariablesAndCompletesWithTheText)
{
    stub.setReply("/svc", HttpStub::ok("hello 世界"));
    rt::URLRequest request(stub.url("/svc"));
    request.data.set("name", "x+y&z=1");
    loader.load(request);
    ASSERT_TRUE(waitForOutcome());
    EXPECT_EQ(rec.types(), QStringList{"complete"});
    EXPECT_EQ(loader.data.toString(), "hello 世界");
    ASSERT_EQ(stub.requestCount(), 1);
    // Unescaped, the & would end the value at "x+y" and make z a second variable. The stub must
    // get one value.
    EXPECT_EQ(QUrlQuery(stub.requests()[0]).queryItemValue("name", QUrl::FullyDecoded), "x+y&z=1");
}

TEST_F(URLLoaderTest, FailuresBecomeIoErrorWithoutTheQuery)
{
    struct Case
    {
        const char* name;
        HttpStub::Reply reply;
        const char* format;
    };
    // The last case is a successful answer whose text has no equals sign; it fails because the
    // variables format cannot decode it.
    const Case cases[] = {
        {"not found", HttpStub::status(404, "1"), "text"},
        {"server error", HttpStub::status(500), "text"},
        {"dropped", HttpStub::drop(), "text"},
        {"not variables", HttpStub::ok("just text"), "variables"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loader and recorder are shared by the cases, so the previous outcome has to go or the
        // wait would end immediately.
        rec.clear();
        stub.setReply("/svc", c.reply);
        loader.dataFormat = QString::fromLatin1(c.format);
        QString text;
        const auto id = loader.addEventListener(rt::URLLoader::IO_ERROR, nullptr,
                                                [&](rt::Event& e) { text = e.as<rt::ErrorEvent>()->text; });
        rt::URLRequest request(stub.url("/svc"));
        request.data.set("secret", "s3cr3t");
        loader.load(request);
        ASSERT_TRUE(waitForOutcome());
        EXPECT_EQ(rec.types(), QStringList{"ioError"});
        EXPECT_TRUE(text.contains("/svc")) << text.toStdString();
        EXPECT_FALSE(text.contains("s3cr3t")) << text.toStdString();
        // The listener holds a reference to this round's text, which dies with the round, so it
        // must be removed before the next load.
        loader.removeEventListener(id);
    }
}

TEST_F(URLLoaderTest, VariablesFormatDecodesTheBody)
{
    stub.setReply("/cfg", HttpStub::ok("login_url=http%3A%2F%2Fh%2Fa&v_ios=1.2"));
    // Set before load(); on completion the data then holds decoded variables instead of text.
    loader.dataFormat = rt::URLLoader::VARIABLES;
    loader.load(rt::URLRequest(stub.url("/cfg")));
    ASSERT_TRUE(waitForOutcome());
    ASSERT_EQ(rec.types(), QStringList{"complete"});
    const auto vars = loader.data.value<rt::URLVariables>();
    EXPECT_EQ(vars.value("login_url"), "http://h/a");
    EXPECT_EQ(vars.value("v_ios"), "1.2");
}

TEST_F(URLLoaderTest, TimesOutAfterFifteenSecondsOfVirtualTime)
{
    rt::ManualClock clock;
    // The virtual clock is put in place before load(), so that the load's timeout is measured on
    // it.
    rt::ClockScope scope(clock);
    stub.setReply("/slow", HttpStub::never());
    loader.load(rt::URLRequest(stub.url("/slow")));
    // This wait runs on real time and ensures the request has reached the server before virtual
    // time moves.
    ASSERT_TRUE(QTest::qWaitFor([&] { return stub.requestCount() == 1; }, 5000));
    // Stops one millisecond short of the limit, where nothing may be reported. The further 1 ms
    // reaches it exactly, and the error is expected during that advance, without another wait.
    clock.advance(rt::URLLoader::kTimeoutMs - 1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(rec.entries().empty());
    clock.advance(1);
    EXPECT_EQ(rec.types(), QStringList{"ioError"});
    EXPECT_FALSE(loader.loading());
}

TEST_F(URLLoaderTest, ANewLoadAbandonsTheOneInFlight)
{
    stub.setReply("/slow", HttpStub::never());
    stub.setReply("/fast", HttpStub::ok("second"));
    loader.load(rt::URLRequest(stub.url("/slow")));
    // Without this wait the second load could replace a request that had not yet left, and an
    // abandoned request in flight would go untested.
    ASSERT_TRUE(QTest::qWaitFor([&] { return stub.requestCount() == 1; }, 5000));
    loader.load(rt::URLRequest(stub.url("/fast")));
    ASSERT_TRUE(waitForOutcome());
    QTest::qWait(50); // the abandoned request must stay silent
    EXPECT_EQ(rec.types(), QStringList{"complete"});
    EXPECT_EQ(loader.data.toString(), "second");
}

TEST_F(URLLoaderTest, NonHttpUrlFailsUnlessReplacedFirst)
{
    loader.load(rt::URLRequest("file:///etc/passwd"));
    ASSERT_TRUE(waitForOutcome());
    EXPECT_EQ(rec.types(), QStringList{"ioError"});

    rec.clear();
    stub.setReply("/fast", HttpStub::ok("fine"));
    // No event loop runs between the two loads, so the error for the ftp address is still
    // undelivered when the second load replaces it. It must then be dropped, leaving just
    // "complete".
    loader.load(rt::URLRequest("ftp://127.0.0.1/x"));
    loader.load(rt::URLRequest(stub.url("/fast")));
    ASSERT_TRUE(waitForOutcome());
    QTest::qWait(20);
    EXPECT_EQ(rec.types(), QStringList{"complete"});
}

TEST_F(URLLoaderTest, AnAnswerCutShortAfterA200IsAnIoError)
{
    // A server that promises 100 bytes, sends 5 and hangs up.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&server] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            // A blank line ends the request headers, so the reply waits for it.
            if (!socket->readAll().contains("\r\n\r\n"))
                return;
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nshort");
            socket->flush();
            socket->disconnectFromHost();
        });
    });
    QString text;
    loader.addEventListener(rt::URLLoader::IO_ERROR, nullptr,
                            [&](rt::Event& e) { text = e.as<rt::ErrorEvent>()->text; });
    rt::URLRequest request(QStringLiteral("http://127.0.0.1:%1/cut").arg(server.serverPort()));
    request.data.set("secret", "s3cr3t");
    loader.load(request);
    ASSERT_TRUE(waitForOutcome());
    EXPECT_EQ(rec.types(), QStringList{"ioError"});
    EXPECT_FALSE(text.contains("s3cr3t")) << text.toStdString();
    // The 5 bytes that did arrive must not be offered as a result.
    EXPECT_FALSE(loader.data.isValid());
}

TEST_F(URLLoaderTest, AnAnswerWithoutEndIsAbandonedAtTheCapWithItsMemoryBounded)
{
    stub.setReply("/endless", HttpStub::endless());
    qint64 peak = 0;
    // Samples the loader's buffer as the stub sends chunks. The final value would not do, since
    // the buffer is empty again after the error.
    stub.onEndlessChunk([&] { peak = std::max(peak, loader.bufferedBytes()); });
    QString text;
    loader.addEventListener(rt::URLLoader::IO_ERROR, nullptr,
                            [&](rt::Event& e) { text = e.as<rt::ErrorEvent>()->text; });
    loader.load(rt::URLRequest(stub.url("/endless")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rec.entries().empty(); }, 20000));
    EXPECT_EQ(rec.types(), QStringList{"ioError"});
    EXPECT_TRUE(text.contains("answer too large")) << text.toStdString();
    EXPECT_GT(stub.endlessBytesSent(), rt::URLLoader::kMaxBodyBytes);
    EXPECT_GT(peak, rt::URLLoader::kMaxBodyBytes / 2) << "the body was taken as it came";
    // The cap may be overshot by what was read before the check, with four read buffers as the
    // tolerated margin.
    EXPECT_LE(peak, rt::URLLoader::kMaxBodyBytes + 4 * rt::URLLoader::kReadBufferBytes);
    EXPECT_EQ(loader.bufferedBytes(), 0);
    EXPECT_FALSE(loader.loading());
}

TEST_F(URLLoaderTest, AnAnnouncedLengthOverTheCapFailsBeforeTheBodyIsTaken)
{
    // One byte over the cap, the smallest size that must be refused.
    stub.setReply("/big", HttpStub::ok(QByteArray(rt::URLLoader::kMaxBodyBytes + 1, 'x')));
    // Starts at -1 so that a listener that did not run cannot pass for an empty buffer. The value
    // is taken inside the event, before any later cleanup could hide buffered data.
    qint64 bufferedAtError = -1;
    loader.addEventListener(rt::URLLoader::IO_ERROR, nullptr,
                            [&](rt::Event&) { bufferedAtError = loader.bufferedBytes(); });
    loader.load(rt::URLRequest(stub.url("/big")));
    ASSERT_TRUE(waitForOutcome());
    EXPECT_EQ(rec.types(), QStringList{"ioError"});
    EXPECT_EQ(bufferedAtError, 0);
}

// What the callers do when they are done with a loader: delete it from its own listener.
TEST(URLLoaderLifetime, AListenerMayDeleteTheLoader)
{
    HttpStub stub;
    stub.setReply("/ok", HttpStub::ok("fine"));
    stub.setReply("/missing", HttpStub::status(404));
    stub.setReply("/big", HttpStub::ok(QByteArray(rt::URLLoader::kMaxBodyBytes + 1, 'x')));
    for (const char* path : {"/ok", "/missing", "/big"}) {
        SCOPED_TRACE(path);
        // A plain pointer, because the listener does the deleting; an owning one would delete the
        // loader twice.
        auto* loader = new rt::URLLoader;
        QObject context;
        int outcomes = 0;
        for (const QString& type : kEvents) {
            loader->addEventListener(type, &context, [&](rt::Event&) {
                // Counts first: after the delete, the listener touches nothing more.
                ++outcomes;
                delete loader;
            });
        }
        loader->load(rt::URLRequest(stub.url(QString::fromLatin1(path))));
        ASSERT_TRUE(QTest::qWaitFor([&] { return outcomes == 1; }, 5000));
        // Gives a second outcome, or work left over from the deleted loader, time to surface.
        QTest::qWait(20);
        EXPECT_EQ(outcomes, 1);
    }
}

} // namespace
