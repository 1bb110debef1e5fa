#include "URLVariables.h"

#include <QUrl>

namespace rt {

namespace {
QString encode(const QString& text)
{
    // Everything but the unreserved characters is escaped.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString decodePart(QString text)
{
    text.replace(QLatin1Char('+'), QLatin1Char(' '));
    return QUrl::fromPercentEncoding(text.toUtf8());
}
} // namespace

void URLVariables::set(const QString& name, const QString& value)
{
    for (auto& pair : m_pairs) {
        if (pair.first == name) {
            pair.second = value;
            return;
        }
    }
    m_pairs.append({name, value});
}

QString URLVariables::value(const QString& name) const
{
    for (const auto& pair : m_pairs) {
        if (pair.first == name)
            return pair.second;
    }
    return {};
}

bool URLVariables::contains(const QString& name) const
{
    for (const auto& pair : m_pairs) {
        if (pair.first == name)
            return true;
    }
    return false;
}

QString URLVariables::toString() const
{
    QStringList parts;
    for (const auto& [name, value] : m_pairs)
        parts << encode(name) + QLatin1Char('=') + encode(value);
    return parts.join(QLatin1Char('&'));
}

bool URLVariables::decode(const QString& source)
{
    URLVariables parsed;
    for (const QString& part : source.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        if (eq < 0)
            return false;
        parsed.set(decodePart(part.left(eq)), decodePart(part.mid(eq + 1)));
    }
    *this = std::move(parsed);
    return true;
}

} // namespace rt
