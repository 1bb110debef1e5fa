/*
 * Checks the text side of the driver without a stage or a socket: turning a line into a command or
 * a reason for refusal, formatting answers, and cutting a byte stream into lines. The parser
 * returns either a command or a string, and two helpers each take one side of that result. The
 * line buffer keeps state between calls, so its tests feed it pieces in a fixed order.
 */
#include "driver/DriverProtocol.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using Kind = DriverCommand::Kind;

// A refused line records a failure with its reason and yields a default command, so the remaining
// checks of the test still run.
DriverCommand command(const QByteArray& line)
{
    const auto parsed = DriverProtocol::parse(line);
    if (const auto* reason = std::get_if<QString>(&parsed))
        ADD_FAILURE() << line.constData() << ": " << reason->toStdString();
    return std::get_if<DriverCommand>(&parsed) ? std::get<DriverCommand>(parsed) : DriverCommand{};
}

// Returns an empty string for an accepted line, so a refusal must always carry some text.
QString refusal(const QByteArray& line)
{
    const auto parsed = DriverProtocol::parse(line);
    return std::holds_alternative<QString>(parsed) ? std::get<QString>(parsed) : QString();
}

TEST(DriverProtocol, ReadsEveryCommand)
{
    EXPECT_EQ(command(R"({"cmd":"state"})").kind, Kind::State);
    EXPECT_EQ(command(R"({"cmd":"sounds"})").kind, Kind::Sounds);
    EXPECT_EQ(command(R"({"cmd":"quit"})").kind, Kind::Quit);

    const DriverCommand byName = command(R"({"cmd":"tap","name":"okButton"})");
    EXPECT_EQ(byName.kind, Kind::Tap);
    EXPECT_EQ(byName.name, "okButton");
    EXPECT_EQ(command(R"({"cmd":"tap","path":"tileC/name_txt"})").path, "tileC/name_txt");
    EXPECT_EQ(command(R"({"cmd":"tap","x":12.5,"y":40})").point, QPointF(12.5, 40));

    const DriverCommand swipe = command(R"({"cmd":"swipe","from":[10,20],"to":[300,20],"steps":3})");
    EXPECT_EQ(swipe.kind, Kind::Swipe);
    EXPECT_EQ(swipe.from, QPointF(10, 20));
    EXPECT_EQ(swipe.to, QPointF(300, 20));
    EXPECT_EQ(swipe.steps, 3);
    // Without "steps" a swipe takes 8.
    EXPECT_EQ(command(R"({"cmd":"swipe","from":[0,0],"to":[1,1]})").steps, 8);

    for (const char* key : {"back", "menu", "enter"})
        EXPECT_EQ(command(QByteArray(R"({"cmd":"key","key":")") + key + "\"}").key, key);

    const DriverCommand type = command(R"({"cmd":"type","name":"name_txt","text":"玩家 1","replace":true})");
    EXPECT_EQ(type.kind, Kind::Type);
    EXPECT_EQ(type.text, QString::fromUtf8("玩家 1"));
    EXPECT_TRUE(type.replace);
    // The suffix is accepted in capitals and the path is kept as written.
    EXPECT_EQ(command(R"({"cmd":"png","file":"/tmp/x/shot.PNG"})").file, "/tmp/x/shot.PNG");
}

TEST(DriverProtocol, RefusesBadLinesWithAReason)
{
    // Values are not converted: "1" is no coordinate and "yes" no boolean. An item is given by
    // name, path or point but not by two of them, type takes no point, and steps must be a whole
    // number, with 0 and 1000 both out of range.
    const char* bad[] = {
        "",
        "not json",
        "[1,2]",
        "\"state\"",
        R"({"command":"state"})",
        R"({"cmd":7})",
        R"({"cmd":"dance"})",
        R"({"cmd":"tap"})",
        R"({"cmd":"tap","name":"a","path":"b"})",
        R"({"cmd":"tap","name":"a","x":1,"y":2})",
        R"({"cmd":"tap","x":1})",
        R"({"cmd":"tap","x":"1","y":2})",
        R"({"cmd":"tap","name":5})",
        R"({"cmd":"swipe","from":[1,2]})",
        R"({"cmd":"swipe","from":[1,2,3],"to":[1,2]})",
        R"({"cmd":"swipe","from":[1,2],"to":[1,"x"]})",
        R"({"cmd":"swipe","from":[1,2],"to":[3,4],"steps":0})",
        R"({"cmd":"swipe","from":[1,2],"to":[3,4],"steps":2.5})",
        R"({"cmd":"swipe","from":[1,2],"to":[3,4],"steps":1000})",
        R"({"cmd":"key"})",
        R"({"cmd":"key","key":"home"})",
        R"({"cmd":"type","name":"a"})",
        R"({"cmd":"type","x":1,"y":2,"text":"a"})",
        R"({"cmd":"type","name":"a","text":"b","replace":"yes"})",
        R"({"cmd":"png"})",
        R"({"cmd":"png","file":"/etc/passwd"})",
    };
    for (const char* line : bad)
        EXPECT_FALSE(refusal(line).isEmpty()) << line;
    EXPECT_TRUE(refusal(QByteArray(DriverProtocol::kMaxLineBytes + 1, ' ')).contains("too long"));
}

TEST(DriverProtocol, AnswersAreSingleCompactLines)
{
    const QByteArray answer = DriverProtocol::error("bad \"thing\"\nhere");
    EXPECT_TRUE(answer.endsWith('\n'));
    // The line break inside the message has to be escaped, because a client reading up to a
    // newline would otherwise see two answers.
    EXPECT_EQ(answer.count('\n'), 1);
    EXPECT_EQ(QJsonDocument::fromJson(answer).object()["error"].toString(), "bad \"thing\"\nhere");
}

TEST(DriverLineBuffer, SplitsJoinsAndSkipsBlankLines)
{
    DriverLineBuffer buffer;
    auto lines = buffer.append("{\"cmd\":\"st");
    EXPECT_TRUE(lines.isEmpty());
    // Completes the first line, whose \r is dropped, then brings an empty line, one of spaces, a
    // whole command and the start of a third, which stays in the buffer.
    lines = buffer.append("ate\"}\r\n\n  \n{\"cmd\":\"quit\"}\n{\"cm");
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].text, "{\"cmd\":\"state\"}");
    EXPECT_EQ(lines[1].text, "{\"cmd\":\"quit\"}");
    lines = buffer.append("d\":\"sounds\"}\n");
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].text, "{\"cmd\":\"sounds\"}");
}

TEST(DriverLineBuffer, AnOverlongLineIsReportedOnceAndTheNextLineStillCounts)
{
    DriverLineBuffer buffer;
    const QByteArray chunk(DriverProtocol::kMaxLineBytes / 2, 'x');
    auto lines = buffer.append(chunk);
    EXPECT_TRUE(lines.isEmpty());
    // Three halves of the limit are now waiting, so the overflow is reported before any newline
    // has come.
    lines = buffer.append(chunk + chunk);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].overflow);
    // The rest of the long line is dropped silently up to its newline, and only the command after
    // it comes out.
    lines = buffer.append(chunk + "\n{\"cmd\":\"state\"}\n");
    ASSERT_EQ(lines.size(), 1);
    EXPECT_FALSE(lines[0].overflow);
    EXPECT_EQ(lines[0].text, "{\"cmd\":\"state\"}");
}

} // namespace
