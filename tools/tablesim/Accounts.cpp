/*
 * Parses the accounts text into a hash keyed by name and answers login checks from it. loadFile()
 * reads a capped amount and hands the text to loadText(), which builds one account a line and
 * stops at the first bad one with an error text. A password given clear or as a digest ends up as
 * upper-case hex, so checkPassword() is a plain byte comparison. hallLogin() and roomLogin() run
 * that check first and then look at their refusal code. The non-const find() gives out the stored
 * account itself, so a balance changed through it is the one later calls see.
 */
#include "Accounts.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace tablesim {

namespace {
constexpr qint64 kMaxAccountsFileBytes = 1 << 20;
const QLatin1String kDigestPrefix("md5:");

// Without a prefix both codes are set; with one, the other keeps the 0 of a fresh account. "-4"
// gives hall -4 and room -4, "hall:-2" gives hall -2 and room 0.
bool parseRefusal(const QString& field, Account& account)
{
    bool ok = false;
    if (field.startsWith(QLatin1String("hall:"))) {
        account.hallRefusal = field.mid(5).toInt(&ok);
    } else if (field.startsWith(QLatin1String("room:"))) {
        account.roomRefusal = field.mid(5).toInt(&ok);
    } else {
        account.hallRefusal = account.roomRefusal = field.toInt(&ok);
    }
    // 1 means "accepted" and 0 "no refusal" here: a refusal is any other code that fits the reply byte.
    const int code = account.hallRefusal ? account.hallRefusal : account.roomRefusal;
    // Bad text fails through ok; "hall:0", "1" and "200" parse as numbers and are turned down by
    // the range tests.
    return ok && code != 0 && code != 1 && code >= -128 && code <= 127;
}
} // namespace

QByteArray Accounts::digestOf(const QString& password)
{
    // The client hashes one byte per UTF-16 unit, its low 8 bits (not Latin-1, which
    // would turn every character above U+00FF into '?').
    QByteArray bytes;
    bytes.reserve(password.size());
    // U+4E2D, for example, becomes the single byte 0x2D.
    for (QChar c : password)
        bytes.append(char(c.unicode() & 0xFF));
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper();
}

QString Accounts::loadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot open accounts file %1: %2").arg(path, file.errorString());
    // A device or a pipe reports size 0 whatever it holds: read one byte past the cap
    // at most, and refuse what reaches it.
    const QByteArray bytes = file.read(kMaxAccountsFileBytes + 1);
    if (bytes.size() > kMaxAccountsFileBytes)
        return QStringLiteral("accounts file %1 is larger than %2 bytes")
            .arg(path)
            .arg(kMaxAccountsFileBytes);
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("cannot read accounts file %1: %2").arg(path, file.errorString());
    return loadText(QString::fromUtf8(bytes));
}

QString Accounts::loadText(const QString& text)
{
    static const QRegularExpression kBlanks(QStringLiteral("\\s+"));
    static const QRegularExpression kHexDigest(QStringLiteral("^[0-9A-Fa-f]{32}$"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        // trimmed() also drops the carriage return that a CRLF file leaves at the end of each
        // line.
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = line.split(kBlanks, Qt::SkipEmptyParts);
        const QString where = QStringLiteral("accounts line %1: ").arg(i + 1);
        if (f.size() < 3 || f.size() > 4)
            return where + QStringLiteral("expected name, password, balance and an optional refusal code");
        Account account;
        account.name = f[0];
        // The limit counts UTF-8 bytes, not characters: 21 three-byte characters (63 bytes) fit,
        // 22 do not.
        if (account.name.toUtf8().size() > kMaxNameBytes)
            return where + QStringLiteral("name longer than %1 bytes").arg(kMaxNameBytes);
        if (f[1].startsWith(kDigestPrefix)) {
            const QString hex = f[1].mid(kDigestPrefix.size());
            if (!kHexDigest.match(hex).hasMatch())
                return where + QStringLiteral("md5: must be followed by 32 hex digits");
            account.digest = hex.toUpper().toLatin1();
        } else {
            account.digest = digestOf(f[1]);
        }
        bool ok = false;
        account.balance = f[2].toLongLong(&ok);
        if (!ok || account.balance < 0 || account.balance > std::numeric_limits<qint32>::max())
            return where + QStringLiteral("balance must be a whole number from 0 to %1")
                               .arg(std::numeric_limits<qint32>::max());
        if (f.size() == 4 && !parseRefusal(f[3], account))
            return where +
                   QStringLiteral("refusal must be a login code other than 1, optionally hall: or room:");
        // A repeated name replaces the earlier entry. Accounts from the lines before a faulty one
        // stay loaded when an error is returned.
        m_accounts.insert(account.name, account);
    }
    return {};
}

bool Accounts::checkPassword(const QString& name, const QByteArray& digest) const
{
    // An unknown name and a wrong digest both give false, so the login reply is the same for
    // either.
    const Account* account = find(name);
    return account && account->digest == digest.toUpper();
}

int Accounts::hallLogin(const QString& name, const QByteArray& digest) const
{
    if (!checkPassword(name, digest))
        return kLoginBadPassword;
    // find() cannot return null here, as checkPassword() has just found the name. The refusal code
    // is answered only to the right password; a wrong one gets -1.
    const int refusal = find(name)->hallRefusal;
    return refusal ? refusal : kLoginAccepted;
}

int Accounts::roomLogin(const QString& name, const QByteArray& digest) const
{
    if (!checkPassword(name, digest))
        return kLoginBadPassword;
    const int refusal = find(name)->roomRefusal;
    return refusal ? refusal : kLoginAccepted;
}

// The pointer leads into the hash: do not hold it across a load or add(), which may move or
// replace entries.
Account* Accounts::find(const QString& name)
{
    auto it = m_accounts.find(name);
    return it == m_accounts.end() ? nullptr : &it.value();
}

const Account* Accounts::find(const QString& name) const
{
    auto it = m_accounts.constFind(name);
    return it == m_accounts.constEnd() ? nullptr : &it.value();
}

QStringList Accounts::names() const
{
    // QHash has no defined key order, so the sort is what makes the list stable.
    QStringList list = m_accounts.keys();
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace tablesim
