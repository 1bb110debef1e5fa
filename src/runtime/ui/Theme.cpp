#include "Theme.h"

namespace rt {

Theme::Theme() = default;
Theme::~Theme() = default;

QString Theme::key(const QString& selector, int dpiClass)
{
    return selector + QLatin1Char('@') + QString::number(dpiClass);
}

void Theme::setStyle(const QString& selector, const QString& name, const QVariant& value, int dpiClass)
{
    m_rules[key(selector, dpiClass)].insert(name, value);
}

void Theme::setStyles(const QString& selector, const QVariantHash& values, int dpiClass)
{
    QVariantHash& rule = m_rules[key(selector, dpiClass)];
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        rule.insert(it.key(), it.value());
}

QStringList Theme::selectorsFor(const QStringList& typeChain, const QString& styleName) const
{
    QStringList out;
    const QStringList names = styleName.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& n : names)
        for (const QString& t : typeChain)
            out << t + QLatin1Char('.') + n;
    for (const QString& n : names)
        out << QLatin1Char('.') + n;
    out << typeChain;
    out << QStringLiteral("global");
    return out;
}

QVariant Theme::lookup(const QStringList& selectors, int dpiClass, const QString& name) const
{
    for (const QString& sel : selectors) {
        for (int dpi : {dpiClass, int(kAnyDpi)}) {
            auto it = m_rules.constFind(key(sel, dpi));
            if (it != m_rules.constEnd()) {
                auto v = it->constFind(name);
                if (v != it->constEnd())
                    return *v;
            }
            if (dpiClass == kAnyDpi)
                break;
        }
    }
    return {};
}

QVariant Theme::style(const QStringList& typeChain, const QString& styleName, int dpiClass,
                      const QString& name) const
{
    return lookup(selectorsFor(typeChain, styleName), dpiClass, name);
}

QVariant Theme::ownStyle(const QStringList& typeChain, const QString& styleName, int dpiClass,
                         const QString& name) const
{
    QStringList selectors = selectorsFor(typeChain, styleName);
    selectors.removeLast(); // "global"
    return lookup(selectors, dpiClass, name);
}

QVariant Theme::globalStyle(int dpiClass, const QString& name) const
{
    return lookup({QStringLiteral("global")}, dpiClass, name);
}

void Theme::setSkin(const QString& selector, SkinFactory factory, int dpiClass)
{
    m_skins.insert(key(selector, dpiClass), std::move(factory));
}

Theme::SkinFactory Theme::skin(const QStringList& typeChain, const QString& styleName, int dpiClass) const
{
    for (const QString& sel : selectorsFor(typeChain, styleName))
        for (int dpi : {dpiClass, int(kAnyDpi)}) {
            auto it = m_skins.constFind(key(sel, dpi));
            if (it != m_skins.constEnd())
                return *it;
        }
    return {};
}

void Theme::clear()
{
    m_rules.clear();
    m_skins.clear();
}

} // namespace rt
