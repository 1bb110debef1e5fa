#pragma once
// Name/value pairs of a query or a form body. toString() percent-encodes names and
// values (so "+", "&" and "=" arrive intact); decode() reads the form encoding
// ("+" is a blank) and refuses a pair without "=". Order of first setting is kept.
// Names are indexed, so decoding a body of n pairs takes time linear in n.

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QString>

#include <utility>

namespace rt {

class URLVariables
{
public:
    URLVariables() = default;

    // Sets name to value, replacing an earlier value in its place.
    void set(const QString& name, const QString& value);
    QString value(const QString& name) const;
    bool contains(const QString& name) const;
    bool isEmpty() const { return m_pairs.isEmpty(); }
    qsizetype size() const { return m_pairs.size(); }
    const QList<std::pair<QString, QString>>& pairs() const { return m_pairs; }

    QString toString() const;
    // Replaces the content with the pairs of source. Returns false (and keeps
    // nothing) when a pair has no "=".
    bool decode(const QString& source);

private:
    QList<std::pair<QString, QString>> m_pairs;
    // Position of each name in m_pairs.
    QHash<QString, qsizetype> m_index;
};

} // namespace rt

Q_DECLARE_METATYPE(rt::URLVariables)
