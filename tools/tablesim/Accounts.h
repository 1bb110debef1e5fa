#pragma once

// The player accounts: name, password digest, balance and, for test accounts, a login
// refusal code. Loaded from a text file, one account a line:
//
//     name  password  balance  [refusal]
//
// `password` is the clear password or `md5:` + its MD5 in hex; only the upper-case digest
// is kept in memory. `refusal` is a login reply code the hall and the room answer instead
// of 1 (`-4`), or one for one connection only (`hall:-2`, `room:-3`). Balances live in
// memory for the run and are not written back.

#include <QHash>
#include <QString>

#include <optional>

namespace tablesim {

struct Account
{
    QString name;
    QByteArray digest; // upper-case hex MD5 of the password
    qint64 balance = 0;
    int hallRefusal = 0; // 0: log in normally
    int roomRefusal = 0;
    qint64 points = 0;
};

class Accounts
{
public:
    static constexpr int kMaxNameBytes = 64;
    static constexpr int kLoginAccepted = 1;
    static constexpr int kLoginBadPassword = -1;

    // Returns an error text, or an empty string when the file loaded.
    QString loadFile(const QString& path);
    QString loadText(const QString& text);
    void add(const Account& account) { m_accounts.insert(account.name, account); }

    static QByteArray digestOf(const QString& password);

    bool checkPassword(const QString& name, const QByteArray& digest) const;
    // The hall's or the room's login reply code for these credentials.
    int hallLogin(const QString& name, const QByteArray& digest) const;
    int roomLogin(const QString& name, const QByteArray& digest) const;

    Account* find(const QString& name);
    const Account* find(const QString& name) const;
    int size() const { return int(m_accounts.size()); }
    QStringList names() const;

private:
    QHash<QString, Account> m_accounts;
};

} // namespace tablesim
