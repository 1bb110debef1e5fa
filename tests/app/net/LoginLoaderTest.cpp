/*
 * Checks LoginLoader, which sends a name and a password digest as a query and turns the answer
 * into a success or an error event. The HTTP stub keeps the requests, so a test can look at both
 * the query and the event that followed. One loader serves several logins in a row, and the
 * recorder must be cleared between them or the next wait ends at once. The failure tests also
 * search the log for the password and its digest.
 */
#include "net/LoginLoader.h"

#include "Param.h"
#include "utils/ResourceUtil.h"

#include "support/EventRecorder.h"
#include "support/HttpStub.h"
#include "support/LogCapture.h"

#include <QRegularExpression>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

// Puts the key into the text, so a test sees which message was chosen: msg106 for a refused login,
// msg107 for a failed transfer.
class KeyTexts : public ResourceUtil
{
public:
    QString getString(const QString& key) const override { return "text of " + key; }
};

class LoginLoaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResourceUtil::setInstance(&texts);
        stub.setReply("/check", HttpStub::ok("1"));
        Param::LOGIN_URL = stub.url("/check");
        loader = std::make_unique<LoginLoader>();
        rec.listen(*loader, {LoginLoader::ON_LOGIN_SUCCESS, LoginLoader::ON_LOGIN_ERROR});
    }
    // The texts object is a member of the fixture, so the global pointer must be taken back before
    // it is destroyed.
    void TearDown() override { ResourceUtil::setInstance(nullptr); }
    bool waitForOutcome()
    {
        return QTest::qWaitFor([&] { return !rec.entries().empty(); }, 5000);
    }
    QString sent(const QString& key, int index = 0) const
    {
        // Full decoding gives back the name as it was typed. The index counts all requests of the
        // test, because clearing the recorder does not touch the stub.
        return QUrlQuery(stub.requests().value(index)).queryItemValue(key, QUrl::FullyDecoded);
    }

    KeyTexts texts;
    HttpStub stub;
    std::unique_ptr<LoginLoader> loader;
    EventRecorder rec;
};

TEST_F(LoginLoaderTest, OnlyExactlyOneIsASuccess)
{
    // Near misses around "1": trailing white space, a leading zero, a word and an empty body. The
    // answer is compared as it stands, without trimming or conversion to a number.
    const QByteArray answers[] = {"1", "1 ", "1\n", "01", "true", "", "0"};
    for (const QByteArray& answer : answers) {
        SCOPED_TRACE(answer.toStdString());
        rec.clear();
        stub.setReply("/check", HttpStub::ok(answer));
        loader->login("alice", "pw");
        ASSERT_TRUE(waitForOutcome());
        ASSERT_EQ(rec.entries().size(), 1u);
        if (answer == "1") {
            EXPECT_EQ(rec.types(), QStringList{"onLoginSuccess"});
        } else {
            EXPECT_EQ(rec.types(), QStringList{"onLoginError"});
            EXPECT_EQ(rec.last("onLoginError").toString(), "text of msg106");
        }
    }
}

TEST_F(LoginLoaderTest, SendsTheNameAndTheUpperCaseDigest)
{
    // Unencoded, the & in this name would start a second query item x, and the + could be read as
    // a space.
    loader->login("bob+1&x=2", "");
    ASSERT_TRUE(waitForOutcome());
    EXPECT_EQ(sent("id"), "bob+1&x=2");
    EXPECT_EQ(sent("pwd"), "D41D8CD98F00B204E9800998ECF8427E");

    rec.clear();
    loader->login("carol", "secret");
    ASSERT_TRUE(waitForOutcome());
    EXPECT_EQ(sent("id", 1), "carol") << "only the second name";
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{32}$").match(sent("pwd", 1)).hasMatch());
    EXPECT_EQ(QUrlQuery(stub.requests()[1]).allQueryItemValues("id").size(), 1);
}

TEST_F(LoginLoaderTest, TransportFailureReportsAndLogsWithoutTheDigest)
{
    // The second reply has the body "1" with status 500, so the status must win over a body that
    // would otherwise mean success.
    const struct
    {
        const char* name;
        HttpStub::Reply reply;
    } cases[] = {{"dropped", HttpStub::drop()}, {"server error", HttpStub::status(500, "1")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rec.clear();
        LogCapture log;
        stub.setReply("/check", c.reply);
        loader->login("dave", "hunter2");
        ASSERT_TRUE(waitForOutcome());
        EXPECT_EQ(rec.types(), QStringList{"onLoginError"});
        EXPECT_EQ(rec.last("onLoginError").toString(), "text of msg107");
        EXPECT_TRUE(log.contains("[error]"));
        EXPECT_TRUE(log.contains("验证用户密码是否正确:dave"));
        // The digest is taken from the request really sent, the last one so far, as the cases
        // share a stub. The search ignores case so that a lower-case copy is found too.
        const QString digest = sent("pwd", stub.requestCount() - 1);
        for (const QString& line : log.lines) {
            EXPECT_FALSE(line.contains(digest, Qt::CaseInsensitive)) << line.toStdString();
            EXPECT_FALSE(line.contains("hunter2")) << line.toStdString();
            EXPECT_FALSE(line.contains("pwd=")) << line.toStdString();
        }
    }
}

TEST_F(LoginLoaderTest, ALoginInFlightIsAbortedByTheNextOne)
{
    stub.queueReply("/check", HttpStub::never());
    loader->login("first", "a");
    // Makes sure that the first request has reached the stub and is waiting for its answer, or
    // there would be nothing to abort.
    ASSERT_TRUE(QTest::qWaitFor([&] { return stub.requestCount() == 1; }, 5000));
    loader->login("second", "b");
    ASSERT_TRUE(waitForOutcome());
    // Leaves time for a late event of the aborted login, which must not produce any.
    QTest::qWait(50);
    EXPECT_EQ(rec.types(), QStringList{"onLoginSuccess"});
    EXPECT_EQ(sent("id", 1), "second");
}

TEST(LoginLoaderQueries, RemovesEveryQueryFromAText)
{
    // The cut runs from the question mark to the next space, so the text behind the address stays.
    EXPECT_EQ(LoginLoader::withoutQueries("Error: URL: http://h/c.aspx?id=a&pwd=ABC (x)"),
              "Error: URL: http://h/c.aspx (x)");
}

} // namespace
