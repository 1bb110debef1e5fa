#include "DriverProtocol.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>

namespace {

using Parsed = DriverProtocol::Parsed;

std::optional<QPointF> pointOf(const QJsonValue& value)
{
    const QJsonArray xy = value.toArray();
    if (!value.isArray() || xy.size() != 2 || !xy[0].isDouble() || !xy[1].isDouble())
        return std::nullopt;
    const double x = xy[0].toDouble();
    const double y = xy[1].toDouble();
    if (!std::isfinite(x) || !std::isfinite(y))
        return std::nullopt;
    return QPointF(x, y);
}

// A string field: absent is fine (null text), present must be a string.
bool readString(const QJsonObject& o, const char* key, QString& out, QString* error)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined())
        return true;
    if (!v.isString()) {
        *error = QStringLiteral("\"%1\" must be a string").arg(QLatin1String(key));
        return false;
    }
    out = v.toString();
    return true;
}

Parsed parseTarget(const QJsonObject& o, DriverCommand cmd, bool pointAllowed)
{
    QString error;
    if (!readString(o, "name", cmd.name, &error) || !readString(o, "path", cmd.path, &error))
        return error;
    const bool hasX = o.contains(QLatin1String("x"));
    const bool hasY = o.contains(QLatin1String("y"));
    if (pointAllowed && (hasX || hasY)) {
        const auto p = pointOf(QJsonArray{o.value(QLatin1String("x")), o.value(QLatin1String("y"))});
        if (!p)
            return QStringLiteral("\"x\" and \"y\" must both be finite numbers");
        cmd.point = p;
    }
    const int given = int(!cmd.name.isEmpty()) + int(!cmd.path.isEmpty()) + int(cmd.point.has_value());
    if (given != 1)
        return pointAllowed ? QStringLiteral("give exactly one of \"name\", \"path\" or \"x\"/\"y\"")
                            : QStringLiteral("give exactly one of \"name\" or \"path\"");
    return cmd;
}

} // namespace

DriverProtocol::Parsed DriverProtocol::parse(const QByteArray& line)
{
    if (line.size() > kMaxLineBytes)
        return QStringLiteral("line too long");
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(line, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return QStringLiteral("not JSON: ") + parseError.errorString();
    if (!doc.isObject())
        return QStringLiteral("a request is a JSON object");
    const QJsonObject o = doc.object();
    const QJsonValue cmdValue = o.value(QLatin1String("cmd"));
    if (!cmdValue.isString())
        return QStringLiteral("\"cmd\" missing or not a string");
    const QString name = cmdValue.toString();

    DriverCommand cmd;
    QString error;
    if (name == QLatin1String("state")) {
        cmd.kind = DriverCommand::Kind::State;
        return cmd;
    }
    if (name == QLatin1String("sounds")) {
        cmd.kind = DriverCommand::Kind::Sounds;
        return cmd;
    }
    if (name == QLatin1String("quit")) {
        cmd.kind = DriverCommand::Kind::Quit;
        return cmd;
    }
    if (name == QLatin1String("tap")) {
        cmd.kind = DriverCommand::Kind::Tap;
        return parseTarget(o, cmd, true);
    }
    if (name == QLatin1String("type")) {
        cmd.kind = DriverCommand::Kind::Type;
        const QJsonValue text = o.value(QLatin1String("text"));
        if (!text.isString())
            return QStringLiteral("\"text\" missing or not a string");
        cmd.text = text.toString();
        const QJsonValue replace = o.value(QLatin1String("replace"));
        if (!replace.isUndefined() && !replace.isBool())
            return QStringLiteral("\"replace\" must be true or false");
        cmd.replace = replace.toBool(false);
        return parseTarget(o, cmd, false);
    }
    if (name == QLatin1String("swipe")) {
        cmd.kind = DriverCommand::Kind::Swipe;
        const auto from = pointOf(o.value(QLatin1String("from")));
        const auto to = pointOf(o.value(QLatin1String("to")));
        if (!from || !to)
            return QStringLiteral("\"from\" and \"to\" must be [x, y] with finite numbers");
        cmd.from = *from;
        cmd.to = *to;
        const QJsonValue steps = o.value(QLatin1String("steps"));
        if (!steps.isUndefined()) {
            const double n = steps.toDouble(-1);
            if (!steps.isDouble() || n != std::floor(n) || n < 1 || n > kMaxSwipeSteps)
                return QStringLiteral("\"steps\" must be a whole number from 1 to %1").arg(kMaxSwipeSteps);
            cmd.steps = int(n);
        }
        return cmd;
    }
    if (name == QLatin1String("key")) {
        cmd.kind = DriverCommand::Kind::Key;
        const QJsonValue key = o.value(QLatin1String("key"));
        const QString k = key.toString();
        if (k != QLatin1String("back") && k != QLatin1String("menu") && k != QLatin1String("enter"))
            return QStringLiteral("\"key\" must be \"back\", \"menu\" or \"enter\"");
        cmd.key = k;
        return cmd;
    }
    if (name == QLatin1String("png")) {
        cmd.kind = DriverCommand::Kind::Png;
        if (!readString(o, "file", cmd.file, &error))
            return error;
        if (!cmd.file.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
            return QStringLiteral("\"file\" must name a .png file");
        return cmd;
    }
    return QStringLiteral("unknown cmd \"%1\"").arg(name.left(40));
}

QByteArray DriverProtocol::line(const QJsonObject& answer)
{
    return QJsonDocument(answer).toJson(QJsonDocument::Compact) + '\n';
}

QByteArray DriverProtocol::error(const QString& reason)
{
    return line(QJsonObject{{QStringLiteral("error"), reason}});
}

QList<DriverLineBuffer::Line> DriverLineBuffer::append(const QByteArray& bytes)
{
    QList<Line> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype nl = bytes.indexOf('\n', start);
        const QByteArray piece = bytes.mid(start, nl < 0 ? -1 : nl - start);
        start = nl < 0 ? bytes.size() : nl + 1;
        if (!m_discarding) {
            m_pending += piece;
            if (m_pending.size() > DriverProtocol::kMaxLineBytes) {
                m_pending.clear();
                m_discarding = true;
                lines.append(Line{{}, true});
            }
        }
        if (nl < 0)
            break;
        if (!m_discarding) {
            QByteArray text = m_pending;
            if (text.endsWith('\r'))
                text.chop(1);
            if (!text.trimmed().isEmpty())
                lines.append(Line{text, false});
        }
        m_pending.clear();
        m_discarding = false;
    }
    return lines;
}
