#pragma once
// The application style sheet as C++ rules. A rule is a selector, an optional
// DPI class and a set of style values (keys in StyleKeys.h); the selector is a
// type ("Button"), a style name (".okButton"), both ("Button.okButton") or
// "global". A component's type chain comes from its meta-object: its class
// name and those of its bases down to UIComponent, without namespaces
// (rt::Button is "Button", an application class PopWin is "PopWin"), so every
// component class needs Q_OBJECT.
//
// Precedence, most specific first: the component's own value; type with style
// name; style name; type (own class before its bases); for an inherited style
// the parent component's value; the global rule; then the base rules. Within
// each selector a rule for the DPI class comes before one for every class.
//
// Base rules are the defaults: every default value of the component layer is a
// base rule set in the constructor, and a program adds the defaults of its own
// components the same way (setDefault). They apply only where nothing else
// gives a value, so a default never hides a value that a parent passes down.
//
// DPI classes are 160, 240 and 320; a lookup for any other value uses 160.
// Skins are chosen by the same selectors from skin factories.
// Owned by the Stage; components off any stage read builtIn(). Main thread only.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

struct QMetaObject;

namespace rt {

class UIComponent;

class Theme
{
public:
    static constexpr int kAnyDpi = 0;
    using SkinFactory = std::function<UIComponent*()>;

    // What the rules give one type with one style name at one DPI class.
    struct Match
    {
        QVariantHash global;   // the global rule
        QVariantHash rules;    // the type and style-name rules, merged by precedence
        QVariantHash defaults; // the base rules
    };

    Theme();
    ~Theme();
    Theme(const Theme&) = delete;
    Theme& operator=(const Theme&) = delete;

    // The base rules alone, for components that are on no stage.
    static const Theme& builtIn();
    // 320 and 240 are themselves; every other value is 160.
    static int dpiClassOf(int dpi);
    // Selector names of a component class, own class first, down to UIComponent.
    static QStringList typeChain(const QMetaObject* type);

    void setStyle(const QString& selector, const QString& key, const QVariant& value, int dpiClass = kAnyDpi);
    void setStyles(const QString& selector, const QVariantHash& values, int dpiClass = kAnyDpi);
    void setDefault(const QString& selector, const QString& key, const QVariant& value,
                    int dpiClass = kAnyDpi);
    void setDefaults(const QString& selector, const QVariantHash& values, int dpiClass = kAnyDpi);

    // The value a component of this type chain and style name gets with no parent.
    QVariant style(const QStringList& typeChain, const QString& styleName, int dpiClass,
                   const QString& key) const;
    // The same as a component resolves it: one lookup per type, style name and class.
    Match match(const QMetaObject* type, const QString& styleName, int dpiClass) const;

    void setSkin(const QString& selector, SkinFactory factory, int dpiClass = kAnyDpi);
    // The factory for the component, or null when no rule names one.
    SkinFactory skin(const QStringList& typeChain, const QString& styleName, int dpiClass) const;

    // Drops the rules and skins; the base rules stay.
    void clear();

    // Called after every change of rules, defaults or skins (the stage restyles its components).
    void setChangeHandler(std::function<void()> handler) { m_changed = std::move(handler); }

private:
    using RuleTable = QHash<QString, QVariantHash>;
    struct MatchKey
    {
        const QMetaObject* type;
        QString styleName;
        int dpiClass;
        bool operator==(const MatchKey&) const = default;
        friend size_t qHash(const MatchKey& k, size_t seed = 0) noexcept
        {
            return qHashMulti(seed, k.type, k.styleName, k.dpiClass);
        }
    };

    static QStringList selectorsFor(const QStringList& typeChain, const QString& styleName);
    static QString key(const QString& selector, int dpiClass);
    // The rules of selectors merged so that the first selector wins.
    static QVariantHash merge(const RuleTable& table, const QStringList& selectors, int dpiClass);
    void changed();
    void installBaseRules();

    RuleTable m_rules;
    RuleTable m_defaults;
    QHash<QString, SkinFactory> m_skins;
    mutable QHash<MatchKey, Match> m_matches;
    std::function<void()> m_changed;
};

} // namespace rt
