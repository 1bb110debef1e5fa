#pragma once
// The application style sheet as C++ rules. A rule is a selector, an optional
// DPI class and a set of style values; the selector is a type ("Button"), a
// style name (".okButton"), both ("Button.okButton") or "global". A component
// asks for a style by its type chain (own class first, then its bases), its
// style name and the stage's DPI class; the most specific rule that has the
// style wins, in this order: type with style name, style name, type (own class
// before bases), global; within each, a rule for the DPI class before one for
// every class. Skins are chosen the same way from skin factories.
// Owned by the Stage. Main thread only.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace rt {

class UIComponent;

class Theme
{
public:
    static constexpr int kAnyDpi = 0;
    using SkinFactory = std::function<UIComponent*()>;

    Theme();
    ~Theme();

    void setStyle(const QString& selector, const QString& name, const QVariant& value,
                  int dpiClass = kAnyDpi);
    // All of values under selector at once.
    void setStyles(const QString& selector, const QVariantHash& values, int dpiClass = kAnyDpi);
    QVariant style(const QStringList& typeChain, const QString& styleName, int dpiClass,
                   const QString& name) const;
    // The same without the "global" rule, which a component consults only after its parent.
    QVariant ownStyle(const QStringList& typeChain, const QString& styleName, int dpiClass,
                      const QString& name) const;
    QVariant globalStyle(int dpiClass, const QString& name) const;

    void setSkin(const QString& selector, SkinFactory factory, int dpiClass = kAnyDpi);
    // The factory for the component, or null when no rule names one.
    SkinFactory skin(const QStringList& typeChain, const QString& styleName, int dpiClass) const;

    void clear();

private:
    QStringList selectorsFor(const QStringList& typeChain, const QString& styleName) const;
    QVariant lookup(const QStringList& selectors, int dpiClass, const QString& name) const;
    static QString key(const QString& selector, int dpiClass);

    QHash<QString, QVariantHash> m_rules;
    QHash<QString, SkinFactory> m_skins;
};

} // namespace rt
