/*
 * Tests how accounts are read from text or a file and how a login is answered. Passwords are
 * compared as digests, so the tests compute one with digestOf() and pass it to checkPassword(),
 * hallLogin() and roomLogin(). Loading reports failure through its returned string, which is empty
 * on success. A login gives 1 when accepted and a negative code when refused.
 */
#include "Accounts.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using tablesim::Accounts;

namespace {

TEST(Accounts, DigestIsUpperCaseMd5OfOneByteACharacter)
{
    // The MD5 of no bytes at all: an empty password still has a full digest.
    EXPECT_EQ(Accounts::digestOf(QString()), QByteArray("D41D8CD98F00B204E9800998ECF8427E"));
    EXPECT_EQ(Accounts::digestOf(QStringLiteral("abc")), QByteArray("900150983CD24FB0D6963F7D28E17F72"));
    // One byte per character, its low 8 bits: U+4E2D hashes as the byte 2D ("-"), U+00E9 as E9.
    EXPECT_EQ(Accounts::digestOf(QStringLiteral("中")), Accounts::digestOf(QStringLiteral("-")));
    EXPECT_EQ(Accounts::digestOf(QStringLiteral("中")), QByteArray("336D5EBC5436534E61D16E63DDFCA327"));
    EXPECT_EQ(Accounts::digestOf(QString(QChar(0xE9))),
              QCryptographicHash::hash(QByteArray(1, char(0xE9)), QCryptographicHash::Md5).toHex().toUpper());
}

TEST(Accounts, LoadsClearAndDigestPasswordsAndRefusals)
{
    Accounts accounts;
    // Seven lines give five accounts, because the comment and the blank line are skipped. Repeated
    // and trailing spaces do no harm. The digest given for bob is that of "abc" in lower case, so
    // letter case in the file must not matter.
    ASSERT_EQ(accounts.loadText(QStringLiteral("# comment\n"
                                               "alice  abc  1000\n"
                                               "\n"
                                               "bob md5:900150983cd24fb0d6963f7d28e17f72 20   \n"
                                               "carol abc 5 -6\n"
                                               "dave abc 5 hall:-2\n"
                                               "erin abc 5 room:-3\n")),
              QString());
    EXPECT_EQ(accounts.size(), 5);
    const QByteArray abc = Accounts::digestOf(QStringLiteral("abc"));
    EXPECT_TRUE(accounts.checkPassword(QStringLiteral("alice"), abc));
    EXPECT_TRUE(accounts.checkPassword(QStringLiteral("bob"), abc));
    EXPECT_FALSE(accounts.checkPassword(QStringLiteral("alice"), Accounts::digestOf(QStringLiteral("abd"))));
    EXPECT_FALSE(accounts.checkPassword(QStringLiteral("nobody"), abc));
    EXPECT_EQ(accounts.find(QStringLiteral("bob"))->balance, 20);

    struct Case
    {
        // The login results expected with the right password. A bare refusal such as carol's -6
        // applies to both connections, while a prefix limits it to one: dave gets -2 in the hall
        // but 1 in the room.
        const char* name;
        int hall;
        int room;
    } cases[] = {{"alice", 1, 1}, {"carol", -6, -6}, {"dave", -2, 1}, {"erin", 1, -3}};
    for (const Case& c : cases) {
        EXPECT_EQ(accounts.hallLogin(QString::fromLatin1(c.name), abc), c.hall) << c.name;
        EXPECT_EQ(accounts.roomLogin(QString::fromLatin1(c.name), abc), c.room) << c.name;
    }
    // A wrong password is refused with -1 whatever the account's own refusal.
    EXPECT_EQ(accounts.hallLogin(QStringLiteral("carol"), QByteArray("00")), -1);
    // An empty digest is treated as a wrong password, not as a missing check.
    EXPECT_EQ(accounts.roomLogin(QStringLiteral("alice"), QByteArray()), -1);
}

TEST(Accounts, RefusesMalformedLinesWithTheLineNumber)
{
    const char* const bad[] = {
        "alice abc",             // no balance
        "alice abc ten",         // balance not a number
        "alice abc -5",          // negative balance
        "alice abc 99999999999", // beyond the wire's 32 bits
        "alice md5:1234 10",     // not a digest
        "alice abc 10 1",        // 1 is not a refusal
        "alice abc 10 lobby:-2", // unknown connection
        "alice abc 10 -2 extra", // too many fields
    };
    for (const char* line : bad) {
        Accounts accounts;
        const QString error = accounts.loadText(QStringLiteral("ok abc 1\n") + QString::fromLatin1(line));
        EXPECT_TRUE(error.startsWith(QStringLiteral("accounts line 2:")))
            << line << " -> " << error.toStdString();
    }
}

TEST(Accounts, MissingFileIsAnError)
{
    Accounts accounts;
    EXPECT_FALSE(accounts.loadFile(QStringLiteral("/nonexistent/accounts.txt")).isEmpty());
}

// A device or a pipe reports size 0: the cap must hold for what is read, not for
// the size the file claims.
TEST(Accounts, ARegularFileOrAnEndlessDeviceIsReadOnlyUpToTheCap)
{
    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("big.txt"));
    {
        // The inner block closes the file, so its data is written out before loadFile() reads it.
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One byte over the cap: 1 << 20 is 1048576, so the file has 1048577 bytes.
        file.write(QByteArray((1 << 20) + 1, 'x'));
    }
    // The device never reaches an end, so this case returns only because reading stops at the cap.
    for (const QString& path : {big, QStringLiteral("/dev/zero")}) {
        Accounts accounts;
        EXPECT_EQ(accounts.loadFile(path),
                  QStringLiteral("accounts file %1 is larger than 1048576 bytes").arg(path));
    }
}

} // namespace
