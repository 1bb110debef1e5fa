/*
 * Looks a key up in two steps: getString admits only the names in bundleNames, then asks bundle
 * for the translator, which is loaded on first use and kept in a function-local map.
 */
#include "MessageTable.h"

#include "Logger.h"

#include <QTranslator>

#include <map>
#include <memory>

namespace {
const QTranslator* bundle(const QString& name)
{
    static std::map<QString, std::unique_ptr<QTranslator>> loaded;
    auto it = loaded.find(name);
    if (it != loaded.end())
        return it->second.get();
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/") + name + QStringLiteral(".qm"))) {
        Logger::error([&] { return QStringLiteral("message bundle missing: ") + name; });
        // A failed load is stored as null, so the error is logged once per name and later lookups
        // just find the null.
        translator.reset();
    }
    return loaded.emplace(name, std::move(translator)).first->second.get();
}
} // namespace

QStringList MessageTable::bundleNames()
{
    return {QStringLiteral("zh"), QStringLiteral("tw"), QStringLiteral("en"), QStringLiteral("th")};
}

QString MessageTable::getString(const QString& bundleName, const QString& key)
{
    // Checked before bundle is called, so an unknown name neither logs an error nor adds a map
    // entry.
    if (!bundleNames().contains(bundleName))
        return {};
    const QTranslator* translator = bundle(bundleName);
    if (!translator)
        return {};
    // Id-based bundles: the id is the source text, with no context.
    return translator->translate(nullptr, key.toUtf8().constData());
}
