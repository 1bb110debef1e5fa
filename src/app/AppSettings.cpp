/*
 * Collects the deployment settings in one key-to-text map and hands them on to Param. Each source
 * is written over the one before, so the last to hold a key wins, and a key that no source holds
 * reads as an empty string. The sources must be loaded before applyToParam(), which copies the
 * values as they are at that moment. The summary for printing goes through the masking helpers
 * instead of showing the stored text.
 */
#include "AppSettings.h"

#include "Param.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

namespace {
// For example, "web-host" is looked up as TAVRINO_WEB_HOST.
QString envName(const QString& key)
{
    return QStringLiteral("TAVRINO_") + key.toUpper().replace(QLatin1Char('-'), QLatin1Char('_'));
}

// Its fixed length does not reveal how long the hidden text is.
const QString kMask = QStringLiteral("******");

// url with its user information ("user:password@") and its query or fragment masked:
// any of them may hold a credential. A password may hold '@', '/', '?' or '#' as
// typed, so the user information runs to the last '@'. Where a '?' or '#' comes
// before that '@', the text cannot tell a password's '?' from a query's '@': all
// after "//" is hidden then, more than needed rather than less.
QString maskedUrl(const QString& url)
{
    // The scheme is optional, so "//host" matches too. Text without "//" is searched from its
    // start, which still masks "user:password@host".
    static const QRegularExpression kSchemeAndSlashes(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*:)?//"));
    const QRegularExpressionMatch scheme = kSchemeAndSlashes.match(url);
    const qsizetype authority = scheme.hasMatch() ? scheme.capturedEnd() : 0;
    qsizetype query = -1;
    for (qsizetype i = authority; i < url.size() && query < 0; ++i) {
        if (url[i] == QLatin1Char('?') || url[i] == QLatin1Char('#'))
            query = i;
    }
    const qsizetype at = url.lastIndexOf(QLatin1Char('@'));
    if (at >= authority && query >= 0 && query < at)
        return url.left(authority) + kMask;
    QString out = query >= 0 ? url.left(query + 1) + kMask : url;
    if (at >= authority)
        out.replace(authority, at - authority, kMask);
    return out;
}

QString joinUrl(const QString& host, const QString& path)
{
    QString h = host;
    while (h.endsWith(QLatin1Char('/')))
        h.chop(1);
    return h + path;
}
} // namespace

AppSettings::AppSettings()
{
    // Placeholders: the local table simulator's defaults.
    m_values = {
        {QStringLiteral("web-host"), QStringLiteral("http://127.0.0.1:8080")},
        {QStringLiteral("member-host"), QStringLiteral("http://127.0.0.1:8080")},
        {QStringLiteral("review-username"), QStringLiteral("demo001")},
        {QStringLiteral("review-password"), QStringLiteral("demo01")},
    };
}

// Writes over the values already held, without going back to the defaults; only the list of other
// arguments starts afresh. A key that is present but empty still overrides.
void AppSettings::load(const QStringList& iniPaths, const QHash<QString, QString>& environment,
                       const QStringList& arguments)
{
    for (const QString& path : iniPaths) {
        if (!QFileInfo::exists(path))
            continue;
        QSettings ini(path, QSettings::IniFormat);
        for (const QString& key : KEYS) {
            if (ini.contains(key))
                m_values.insert(key, ini.value(key).toString());
        }
    }
    for (const QString& key : KEYS) {
        const QString name = envName(key);
        if (environment.contains(name))
            m_values.insert(key, environment.value(name));
    }
    m_other.clear();
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (arg.startsWith(QLatin1String("--"))) {
            QString key = arg.mid(2);
            QString val;
            const qsizetype eq = key.indexOf(QLatin1Char('='));
            if (eq >= 0) {
                // The value is taken before key is cut down to the name.
                val = key.mid(eq + 1);
                key = key.left(eq);
            } else if (KEYS.contains(key) && i + 1 < arguments.size()) {
                // Advancing i here keeps the value from being read as an argument of its own.
                val = arguments[++i];
            }
            if (KEYS.contains(key)) {
                m_values.insert(key, val);
                continue;
            }
        }
        // Unknown options land here whole, with any "=value" part, because only copies were cut.
        m_other << arg;
    }
}

void AppSettings::loadDefaultSources(const QStringList& arguments)
{
    QStringList inis;
    const QString configDir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!configDir.isEmpty())
        inis << QDir(configDir).filePath(QStringLiteral("tavrino/tavrino.ini"));
    // Added last, so the file beside the executable overrides the user's.
    inis << QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tavrino.ini"));
    QHash<QString, QString> env;
    const QProcessEnvironment pe = QProcessEnvironment::systemEnvironment();
    for (const QString& name : pe.keys())
        env.insert(name, pe.value(name));
    // The first argument is the program's name, so it is left out.
    load(inis, env, arguments.mid(1));
}

void AppSettings::applyToParam() const
{
    const QString web = value(QStringLiteral("web-host"));
    const QString member = value(QStringLiteral("member-host"));
    const QString configUrl = value(QStringLiteral("config-url"));
    // An explicit config-url is used as it stands; otherwise the address is built from web-host.
    Param::CONFIG_URL =
        configUrl.isEmpty() ? joinUrl(web, QStringLiteral("/WebApp/Mobile/txt/cfg.txt")) : configUrl;
    Param::DESK_CFG_URL = joinUrl(web, QStringLiteral("/webapp/mobile/gsgetinfo.aspx"));
    Param::LOGIN_URL = joinUrl(web, QStringLiteral("/webapp/mobile/checkuser.aspx"));
    Param::ANDROID_DOWNLOAD_URL = joinUrl(web, QStringLiteral("/WebApp/Mobile/txt/Tavrino.apk"));
    Param::ACCOUNT_URL = joinUrl(member, QStringLiteral("/WebApp/Member.aspx"));
    Param::REVIEW_USERNAME = value(QStringLiteral("review-username"));
    Param::REVIEW_PASSWORD = value(QStringLiteral("review-password"));
}

QString AppSettings::describe() const
{
    QStringList lines;
    // Going through KEYS gives a fixed order, which the hash would not, and lists unset keys as
    // well, as in "size=".
    for (const QString& key : KEYS) {
        QString v = value(key);
        // An empty password stays visible as empty, so the summary shows that none is set.
        if (key == QLatin1String("review-password") && !v.isEmpty())
            v = kMask;
        else if (key.endsWith(QLatin1String("-host")) || key.endsWith(QLatin1String("-url")))
            v = maskedUrl(v);
        lines << key + QLatin1Char('=') + v;
    }
    return lines.join(QStringLiteral(", "));
}
