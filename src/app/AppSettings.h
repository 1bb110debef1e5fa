#pragma once
// Deployment settings, from (lowest to highest precedence) built-in placeholders,
// tavrino.ini (in the user's config folder, then next to the executable), the
// environment (TAVRINO_<KEY> with '-' as '_') and the command line (--key value or
// --key=value). No real host or credential is built in.
//
// Keys: web-host, member-host, config-url, review-username, review-password,
// size (WIDTHxHEIGHT), dpi (160, 240 or 320).

#include <QHash>
#include <QString>
#include <QStringList>

class AppSettings
{
public:
    static inline const QStringList KEYS = {
        QStringLiteral("web-host"),
        QStringLiteral("member-host"),
        QStringLiteral("config-url"),
        QStringLiteral("review-username"),
        QStringLiteral("review-password"),
        QStringLiteral("size"),
        QStringLiteral("dpi"),
    };

    AppSettings();

    // Reads every source. iniPaths are tried in order; later files override earlier ones.
    void load(const QStringList& iniPaths, const QHash<QString, QString>& environment,
              const QStringList& arguments);
    // The usual sources for the running program.
    void loadDefaultSources(const QStringList& arguments);

    QString value(const QString& key) const { return m_values.value(key); }
    void setValue(const QString& key, const QString& value) { m_values.insert(key, value); }
    // Arguments that are not settings, in order.
    const QStringList& otherArguments() const { return m_other; }

    // Sets Param's URL defaults and review account from these settings.
    void applyToParam() const;
    // A printable summary with the review password, and the user information and
    // query of every URL, masked.
    QString describe() const;

private:
    QHash<QString, QString> m_values;
    QStringList m_other;
};
