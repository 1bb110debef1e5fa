#include "URLVariables.h"

#include <QUrl>

namespace rt {

namespace {
QString encode(const QString& text)
{
    // Everything but the unreserved characters is escaped.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString decodePart(QStringView part)
{
    QString text = part.toString();
    text.replace(QLatin1Char('+'), QLatin1Char(' '));
    // Most names and values hold no escape: spare them the round trip through UTF-8.
    if (!text.contains(QLatin1Char('%')))
        return text;
    return QUrl::fromPercentEncoding(text.toUtf8());
}
} // namespace

void URLVariables::set(const QString& name, const QString& value)
{
    if (const auto at = m_index.constFind(name); at != m_index.cend()) {
        m_pairs[*at].second = value;
        return;
    }
    m_index.insert(name, m_pairs.size());
    m_pairs.append({name, value});
}

QString URLVariables::value(const QString& name) const
{
    const auto at = m_index.constFind(name);
    return at == m_index.cend() ? QString() : m_pairs[*at].second;
}

bool URLVariables::contains(const QString& name) const
{
    return m_index.contains(name);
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
    // Every pair holds a "=": growing the index once up front spares its rehashes.
    parsed.m_index.reserve(source.count(QLatin1Char('=')));
    for (const QStringView part : QStringView(source).tokenize(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        if (eq < 0)
            return false;
        parsed.set(decodePart(part.left(eq)), decodePart(part.mid(eq + 1)));
    }
    *this = std::move(parsed);
    return true;
}

} // namespace rt
