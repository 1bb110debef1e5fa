/*
 * Stores style rules, base rules and skin factories in separate tables, keyed by selector and DPI
 * class, and resolves them by precedence. Setters write into a table and end in changed, which
 * drops the cached matches and tells the owner. Lookups first reduce the DPI value to a class and
 * turn the type chain and style names into an ordered selector list. Style values are then merged
 * over that list, while a skin is the first hit in it.
 */
#include "Theme.h"

#include "StyleKeys.h"
#include "UIComponent.h"

#include <QMetaObject>

namespace rt {

namespace {
const QString kGlobal = QStringLiteral("global");
constexpr int kDpiClasses[] = {160, 240, 320};

// A size at DPI class 160 and its 240 and 320 forms, as one base rule per class.
struct Scaled
{
    int at160, at240, at320;
    // Any class other than 320 and 240 reads the 160 form, in line with dpiClassOf.
    int at(int dpiClass) const { return dpiClass == 320 ? at320 : dpiClass == 240 ? at240 : at160; }
};
} // namespace

Theme::Theme()
{
    // No change handler can be set yet, so the changed calls made by these inserts notify nobody.
    installBaseRules();
}

Theme::~Theme() = default;

void Theme::installBaseRules()
{
    // Every default of the component layer, in one place. Sizes are per DPI class.
    setDefaults(kGlobal, {{style::color, 0x000000},
                          {style::fontWeight, QStringLiteral("normal")},
                          {style::textAlign, QStringLiteral("left")},
                          {style::leastFontShare, 1.0},
                          {style::chromeColor, 0x484C56},
                          {style::symbolColor, 0x000000},
                          {style::iconPlacement, QStringLiteral("left")},
                          {style::backgroundAlpha, 1.0},
                          {style::borderWeight, 0},
                          {style::cornerRadius, 0},
                          {style::paddingLeft, 0},
                          {style::paddingRight, 0},
                          {style::paddingTop, 0},
                          {style::paddingBottom, 0},
                          {style::modalTransparency, 0.5},
                          {style::modalTransparencyColor, 0x000000},
                          {style::modalTransparencyDuration, 100}});
    // The 240 and 320 forms are 1.5 and 2 times the 160 form, as in 14, 21, 28. Keep the ratio
    // when adding a size.
    const Scaled fontSize{14, 21, 28}, gap{6, 9, 12}, drag{8, 12, 16};
    const Scaled buttonPadH{10, 15, 20}, buttonPadV{6, 9, 12}, inputFont{16, 24, 32}, inputPad{4, 6, 8};
    const Scaled menuPad{4, 6, 8}, menuGap{2, 3, 4}, buttonRadius{4, 6, 8};
    for (int dpi : kDpiClasses) {
        setDefaults(kGlobal,
                    {{style::fontSize, fontSize.at(dpi)},
                     {style::gap, gap.at(dpi)},
                     {style::horizontalGap, gap.at(dpi)},
                     {style::verticalGap, gap.at(dpi)},
                     {style::dragThreshold, drag.at(dpi)}},
                    dpi);
        // The border weight is divided as a floating-point number, which gives 1, 1.5 and 2 px;
        // integer division would lose the half.
        setDefaults(QStringLiteral("ButtonSkin"),
                    {{style::paddingLeft, buttonPadH.at(dpi)},
                     {style::paddingRight, buttonPadH.at(dpi)},
                     {style::paddingTop, buttonPadV.at(dpi)},
                     {style::paddingBottom, buttonPadV.at(dpi)},
                     {style::cornerRadius, buttonRadius.at(dpi)},
                     {style::borderWeight, dpi / 160.0}},
                    dpi);
        setDefaults(QStringLiteral("TextInput"),
                    {{style::fontSize, inputFont.at(dpi)},
                     {style::paddingTop, inputPad.at(dpi)},
                     {style::paddingBottom, inputPad.at(dpi)}},
                    dpi);
        setDefaults(QStringLiteral("ViewMenuSkin"),
                    {{style::paddingLeft, menuPad.at(dpi)},
                     {style::paddingRight, menuPad.at(dpi)},
                     {style::paddingTop, menuPad.at(dpi)},
                     {style::paddingBottom, menuPad.at(dpi)},
                     {style::horizontalGap, menuGap.at(dpi)},
                     {style::verticalGap, menuGap.at(dpi)}},
                    dpi);
    }
    // Light text on the default dark button face, a blue ring around a selected toggle.
    setDefaults(QStringLiteral("ButtonSkin"), {{style::color, 0xFFFFFF}, {style::symbolColor, 0x4466B7}});
    // Set for every class, these still beat the global border weight and radius of 0, because a
    // type selector comes before "global".
    setDefaults(QStringLiteral("ViewMenuSkin"), {{style::backgroundColor, 0xE2E7F3},
                                                 {style::borderColor, 0x96AAD3},
                                                 {style::borderWeight, 2},
                                                 {style::cornerRadius, 10}});
}

const Theme& Theme::builtIn()
{
    static const Theme theme;
    return theme;
}

int Theme::dpiClassOf(int dpi)
{
    // kAnyDpi (0) also ends up as 160, so a component on no stage gets the sizes of that class.
    return dpi == 320 || dpi == 240 ? dpi : 160;
}

QStringList Theme::typeChain(const QMetaObject* type)
{
    // Shared by all themes and never emptied: a chain depends only on the class, and the
    // meta-object's address is the key.
    static QHash<const QMetaObject*, QStringList> chains;
    auto it = chains.constFind(type);
    if (it != chains.constEnd())
        return *it;
    QStringList chain;
    for (const QMetaObject* mo = type; mo; mo = mo->superClass()) {
        // For "rt::Button" the last colon is at index 3, so the name starts at 4. Without a colon
        // lastIndexOf gives -1, and the whole name is kept.
        const QString name = QString::fromLatin1(mo->className());
        chain << name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
        // Stopping here keeps Qt's own base classes from becoming selectors.
        if (mo == &UIComponent::staticMetaObject)
            break;
    }
    chains.insert(type, chain);
    return chain;
}

QString Theme::key(const QString& selector, int dpiClass)
{
    // "Button" for class 240 is stored as "Button@240", and for every class as "Button@0".
    return selector + QLatin1Char('@') + QString::number(dpiClass);
}

void Theme::setStyle(const QString& selector, const QString& name, const QVariant& value, int dpiClass)
{
    m_rules[key(selector, dpiClass)].insert(name, value);
    changed();
}

void Theme::setStyles(const QString& selector, const QVariantHash& values, int dpiClass)
{
    // Adds to the rule already there: a name given again takes the new value, and names not given
    // keep theirs.
    m_rules[key(selector, dpiClass)].insert(values);
    changed();
}

void Theme::setDefault(const QString& selector, const QString& name, const QVariant& value, int dpiClass)
{
    m_defaults[key(selector, dpiClass)].insert(name, value);
    changed();
}

void Theme::setDefaults(const QString& selector, const QVariantHash& values, int dpiClass)
{
    m_defaults[key(selector, dpiClass)].insert(values);
    changed();
}

void Theme::changed()
{
    // The cache must be empty before the handler runs, since a handler that resolves styles again
    // would otherwise read old matches.
    m_matches.clear();
    if (m_changed)
        m_changed();
}

QStringList Theme::selectorsFor(const QStringList& typeChain, const QString& styleName)
{
    // Most specific first. For the chain Button, UIComponent and the style name "big red" the
    // order is Button.big, UIComponent.big, Button.red, UIComponent.red, .big, .red, Button,
    // UIComponent. An earlier style name therefore beats a later one, even through a base class.
    QStringList out;
    const QStringList names = styleName.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& n : names)
        for (const QString& t : typeChain)
            out << t + QLatin1Char('.') + n;
    for (const QString& n : names)
        out << QLatin1Char('.') + n;
    out << typeChain;
    return out;
}

QVariantHash Theme::merge(const RuleTable& table, const QStringList& selectors, int dpiClass)
{
    QVariantHash out;
    // Walks from the least specific selector to the first, so later inserts overwrite earlier
    // ones. The DPI class only decides within one selector: a "Button" rule for every class still
    // beats a "UIComponent" rule for 240.
    for (auto sel = selectors.crbegin(); sel != selectors.crend(); ++sel)
        for (int dpi : {int(kAnyDpi), dpiClass}) {
            auto it = table.constFind(key(*sel, dpi));
            if (it != table.constEnd())
                out.insert(*it);
        }
    return out;
}

Theme::Match Theme::match(const QMetaObject* type, const QString& styleName, int dpiClass) const
{
    // Done before the key is built, so that 0 and 160 share one cache entry.
    dpiClass = dpiClassOf(dpiClass);
    const MatchKey k{type, styleName, dpiClass};
    auto it = m_matches.constFind(k);
    if (it != m_matches.constEnd())
        return *it;
    const QStringList chain = typeChain(type);
    // The three parts stay apart because UIComponent::resolveStyles puts the parent's values
    // between the global rule and the type rules, and lays the defaults beneath everything.
    Match m;
    m.global = merge(m_rules, {kGlobal}, dpiClass);
    m.rules = merge(m_rules, selectorsFor(chain, styleName), dpiClass);
    m.defaults = merge(m_defaults, QStringList(chain) << kGlobal, dpiClass);
    m_matches.insert(k, m);
    return m;
}

QVariant Theme::style(const QStringList& typeChain, const QString& styleName, int dpiClass,
                      const QString& name) const
{
    dpiClass = dpiClassOf(dpiClass);
    const QStringList selectors = selectorsFor(typeChain, styleName) << kGlobal;
    QVariant v = merge(m_rules, selectors, dpiClass).value(name);
    // Any rule beats every base rule, however specific: a global fontSize of 18 wins over the
    // TextInput default of 16.
    return v.isValid() ? v : merge(m_defaults, selectors, dpiClass).value(name);
}

void Theme::setSkin(const QString& selector, SkinFactory factory, int dpiClass)
{
    m_skins.insert(key(selector, dpiClass), std::move(factory));
    changed();
}

Theme::SkinFactory Theme::skin(const QStringList& typeChain, const QString& styleName, int dpiClass) const
{
    dpiClass = dpiClassOf(dpiClass);
    const QStringList selectors = selectorsFor(typeChain, styleName) << kGlobal;
    for (const QString& sel : selectors)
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
    // Called once, after both tables are empty, so the handler never sees rules without their
    // skins or the reverse.
    changed();
}

} // namespace rt
