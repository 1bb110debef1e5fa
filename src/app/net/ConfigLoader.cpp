/*
 * Loads the table configuration, checks it and publishes the server addresses, ports, ids and
 * video settings in Param. The loader listens to its own events: onComplete hands the text to
 * apply, which returns a reason for refusal or nothing, and onError repeats a failed load after a
 * delay. A refused document is not loaded again: failAtOnce turns it into an IO_ERROR that goes to
 * the caller directly. Callers therefore see a completion only for a configuration that was taken,
 * and an error only when the loader has given up.
 */
#include "ConfigLoader.h"

#include "Param.h"
#include "utils/Logger.h"
#include "vos/VideoConfig.h"

#include "runtime/core/Timing.h"
#include "runtime/net/ErrorEvent.h"

#include <QDomDocument>
#include <QPointer>
#include <QXmlStreamReader>

#include <cmath>

namespace {
constexpr double kMinPort = 1;
constexpr double kMaxPort = 65535;

// Element names are matched outside any namespace.
bool named(const QDomElement& e, const QString& name)
{
    // localName is empty for elements built without namespace processing; the tag name stands in
    // for it then.
    const QString local = e.localName().isEmpty() ? e.tagName() : e.localName();
    return e.namespaceURI().isEmpty() && local == name;
}

QDomElement firstChildNamed(const QDomElement& parent, const QString& name)
{
    // Looks at direct children only and returns the first match; without one the result is a null
    // element, which callers test with isNull.
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (named(e, name))
            return e;
    }
    return {};
}

// The attribute on element and on everything nested in it, in document order, joined.
QString attributeText(const QDomElement& element, const QString& attribute)
{
    // A port of "80" on the element and "81" on a child give "8081", so a value is meant to appear
    // once in the subtree. An absent attribute adds nothing.
    QString text = element.attribute(attribute);
    for (QDomElement e = element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        text += attributeText(e, attribute);
    return text;
}

void collectNamed(const QDomElement& parent, const QString& name, QVector<QDomElement>& out)
{
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        // A match is added before its descendants, which keeps document order, and the search goes
        // on inside it. The starting parent itself is not tested.
        if (named(e, name))
            out.push_back(e);
        collectNamed(e, name, out);
    }
}

bool isJsBlank(QChar c)
{
    return c.isSpace() || c == QChar(0xFEFF);
}

bool validPort(double port)
{
    return !std::isnan(port) && port >= kMinPort && port <= kMaxPort;
}

// One streaming pass, linear in the text: the document must be well-formed and
// nest no deeper than kMaxXmlDepth before the tree parser sees it.
std::optional<QString> checkShape(const QString& text)
{
    QXmlStreamReader reader(text);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // attributeText and collectNamed call themselves once per nesting level, so this limit
        // also bounds their stack use.
        if (token == QXmlStreamReader::StartElement && ++depth > ConfigLoader::kMaxXmlDepth)
            return QStringLiteral("XML 嵌套超过 %1 层 (第 %2 行)")
                .arg(ConfigLoader::kMaxXmlDepth)
                .arg(reader.lineNumber());
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    if (reader.hasError())
        return QStringLiteral("XML 格式错误 (第 %1 行): %2")
            .arg(reader.lineNumber())
            .arg(reader.errorString());
    return std::nullopt;
}
} // namespace

ConfigLoader::ConfigLoader(QObject* parent) : rt::URLLoader(parent), request(Param::DESK_CFG_URL)
{
    totalRetryTimes = 3;
    request.data.set(QStringLiteral("gameid"), Param::GAME_ID);
    request.data.set(QStringLiteral("deskid"), Param::DESK_NAME);
    // Registered in the constructor, ahead of the caller's listeners, so that stopping an event
    // here can keep it from them.
    addEventListener(COMPLETE, this, [this](rt::Event& e) { onComplete(e); });
    addEventListener(IO_ERROR, this, [this](rt::Event& e) { onError(e); });
}

ConfigLoader::~ConfigLoader()
{
    rt::clearTimeout(m_retry);
}

void ConfigLoader::startLoad()
{
    load(request);
}

// Reads leading digits and ignores what follows: " 8080abc" gives 8080. A 0x prefix switches to
// base 16, so "0x1F" is 1 * 16 + 15 = 31. Text without a digit after the sign or prefix, such as
// "-" or "0x", gives NaN, which validPort refuses.
double ConfigLoader::parseInt(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && isJsBlank(text[i]))
        ++i;
    double sign = 1;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        sign = text[i] == QLatin1Char('-') ? -1 : 1;
        ++i;
    }
    int radix = 10;
    if (i + 1 < text.size() && text[i] == QLatin1Char('0') &&
        (text[i + 1] == QLatin1Char('x') || text[i + 1] == QLatin1Char('X'))) {
        radix = 16;
        i += 2;
    }
    double value = 0;
    bool any = false;
    for (; i < text.size(); ++i) {
        const int digit =
            text[i].isDigit() && text[i].unicode() < 128 ? text[i].unicode() - '0'
            : radix == 16 && text[i].toLower() >= QLatin1Char('a') && text[i].toLower() <= QLatin1Char('f')
                ? text[i].toLower().unicode() - 'a' + 10
                : -1;
        if (digit < 0)
            break;
        value = value * radix + digit;
        any = true;
    }
    return any ? sign * value : Param::NaN;
}

void ConfigLoader::onComplete(rt::Event& event)
{
    // The transfer itself succeeded, so the count of failed loads starts over even if the content
    // is refused below.
    curentRetryTimes = 0;
    if (const auto reason = apply(data.toString())) {
        // The caller must not hear a completion for a configuration that was not taken.
        event.stopImmediatePropagation();
        failAtOnce(*reason);
        return;
    }
    Logger::debug(QStringLiteral("加载配置文件完毕"), CLASS_NAME);
}

std::optional<QString> ConfigLoader::apply(const QString& text)
{
    // Everything up to the commit works on local values, so any refusal returns with Param
    // untouched.
    if (auto refused = checkShape(text))
        return refused;
    QDomDocument doc;
    QString parseError;
    int line = 0;
    if (!doc.setContent(text, true, &parseError, &line))
        return QStringLiteral("XML 格式错误 (第 %1 行): %2").arg(line).arg(parseError);
    const QDomElement root = doc.documentElement();
    const QDomElement serverConfig = firstChildNamed(root, QStringLiteral("serverConfig"));
    if (serverConfig.isNull())
        return QStringLiteral("缺少 serverConfig");
    const QDomElement server = firstChildNamed(serverConfig, QStringLiteral("serverSocket"));
    const QDomElement hall = firstChildNamed(serverConfig, QStringLiteral("hallSocket"));
    if (server.isNull() || hall.isNull())
        return QStringLiteral("缺少 serverSocket 或 hallSocket");

    const QString socketIp = attributeText(server, QStringLiteral("address"));
    const double socketPort = parseInt(attributeText(server, QStringLiteral("port")));
    const QString hallIp = attributeText(hall, QStringLiteral("address"));
    const double hallPort = parseInt(attributeText(hall, QStringLiteral("port")));
    // Trimming serves only this test; the addresses are stored as they were read.
    if (socketIp.trimmed().isEmpty() || hallIp.trimmed().isEmpty())
        return QStringLiteral("服务器地址为空");
    if (!validPort(socketPort) || !validPort(hallPort))
        return QStringLiteral("服务器端口不在 1-65535 之内");

    QVector<QDomElement> gameConfigs;
    // The ids of all gameConfig elements at any depth are joined: server ids "1" and "2" become
    // "12". With no such element the ids are empty, which is not refused.
    collectNamed(root, QStringLiteral("gameConfig"), gameConfigs);
    QString serverId, deskId, gameId;
    for (const QDomElement& e : gameConfigs) {
        serverId += e.attribute(QStringLiteral("server_id"));
        deskId += e.attribute(QStringLiteral("desk_id"));
        gameId += e.attribute(QStringLiteral("game_id"));
    }
    auto videocfg = std::make_shared<VideoConfig>(doc);

    // Complete: commit everything together.
    Param::SOCKET_IP = socketIp;
    Param::SOCKET_PORT = socketPort;
    Param::HALL_SOCKET_IP = hallIp;
    Param::HALL_SOCKET_PORT = hallPort;
    Param::SERVER_ID = serverId;
    Param::DESK_ID = deskId;
    Param::GAME_ID = gameId;
    Param::videocfg = std::move(videocfg);
    return std::nullopt;
}

void ConfigLoader::failAtOnce(const QString& reason)
{
    const QString text = QStringLiteral("配置文件无法读取: ") + reason;
    Logger::error(text, CLASS_NAME);
    // The event dispatched below also reaches this object's own onError, which would count it as a
    // failed load and could hide it behind a retry; the flag makes onError let it through.
    m_passingError = true;
    rt::ErrorEvent error(IO_ERROR, false, false, text, 0);
    // A listener may delete the loader.
    const QPointer<ConfigLoader> self(this);
    dispatchEvent(error);
    if (self)
        m_passingError = false;
}

void ConfigLoader::onError(rt::Event& event)
{
    if (m_passingError)
        return;
    curentRetryTimes += 1;
    // With a total of 3, the first and second errors each schedule a reload and the third passes
    // on to the caller, so there are at most three loads in a row.
    if (curentRetryTimes < totalRetryTimes) {
        const auto* error = event.as<rt::ErrorEvent>();
        Logger::debug(
            [&] {
                return QStringLiteral("加载配置文件失败，准备尝试重新加载:") +
                       (error ? error->text : QString());
            },
            CLASS_NAME);
        rt::clearTimeout(m_retry);
        m_retry = rt::setTimeout(kRetryDelayMs, this, [this] {
            m_retry = 0;
            startLoad();
        });
        // Hides the error from the caller's listeners while a retry is pending.
        event.stopImmediatePropagation();
    }
}
