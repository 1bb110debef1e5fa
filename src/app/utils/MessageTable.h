#pragma once
// The message bundles "zh", "tw", "en" and "th": id-based Qt Linguist
// translations compiled into the resources as :/i18n/<bundle>.qm. Each bundle
// is read once, on its first lookup, and kept for the run. Main thread only.

#include <QString>
#include <QStringList>

class MessageTable
{
public:
    // The key's text in the bundle; null when there is no such bundle or key.
    static QString getString(const QString& bundle, const QString& key);
    // The names of the bundles, which are also the language codes.
    static QStringList bundleNames();

    MessageTable() = delete;
};
