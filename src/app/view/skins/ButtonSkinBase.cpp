#include "ButtonSkinBase.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>

#include <cmath>

#include "runtime/display/TextField.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/LayoutElement.h"
#include "runtime/ui/StyleKeys.h"

ButtonSkinBase::ButtonSkinBase(QGraphicsItem* parent) : rt::ButtonSkin(parent) {}

ButtonSkinBase::~ButtonSkinBase() = default;

qreal ButtonSkinBase::artScale() const
{
    const QVariant scale = getStyle(ART_SCALE);
    return scale.isValid() ? scale.toReal() : 1;
}

ButtonSkinLayout::Metrics ButtonSkinBase::layoutMetrics() const
{
    const rt::ComputedStyle& s = computedStyle();
    ButtonSkinLayout::Metrics m;
    m.gap = s.gap;
    m.paddingLeft = s.padding.left();
    m.paddingRight = s.padding.right();
    m.paddingTop = s.padding.top();
    m.paddingBottom = s.padding.bottom();
    m.defaultWidth = s.value(rt::style::measuredDefaultWidth).toReal();
    m.defaultHeight = s.value(rt::style::measuredDefaultHeight).toReal();
    return m;
}

ButtonSkinLayout::Content ButtonSkinBase::layoutContent(qreal w) const
{
    ButtonSkinLayout::Content c;
    c.placement = computedStyle().iconPlacement;
    c.centre = useCenterAlignment;
    c.hasLabel = hostComponent() && !hostComponent()->label().isEmpty();
    if (QGraphicsItem* icon = iconDisplay()) {
        c.hasIcon = true;
        c.iconSize = rt::LayoutElement::preferredSize(icon);
    }
    if (!labelDisplay())
        return c;
    c.labelSize = labelDisplay()->textSizeForWidth(-1);
    if (!std::isnan(w)) {
        // The room the label has on one line; a longer label wraps at it.
        const ButtonSkinLayout::Metrics m = layoutMetrics();
        qreal room = w - m.paddingLeft - m.paddingRight;
        if (ButtonSkinLayout::isHorizontal(c.placement) && c.hasIcon)
            room -= c.iconSize.width() + (c.hasLabel ? m.gap : 0);
        // Half a pixel of slack: a label measured to fit exactly stays on one line.
        if (room > 0 && c.labelSize.width() > room + 0.5) {
            const qreal word = widestWord();
            c.labelScale = word > room ? room / (word + 1) : 1;
            c.labelSize = labelDisplay()->textSizeForWidth(room / c.labelScale) * c.labelScale;
        }
    }
    return c;
}

qreal ButtonSkinBase::widestWord() const
{
    const rt::TextField* label = labelDisplay();
    if (!label)
        return 0;
    const QString& text = label->text();
    const QFontMetricsF fm(label->font());
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qreal widest = 0;
    int start = 0;
    for (int pos = breaks.toNextBoundary(); pos != -1; pos = breaks.toNextBoundary()) {
        widest = std::max(widest, fm.horizontalAdvance(text.mid(start, pos - start).trimmed()));
        start = pos;
    }
    return widest;
}

void ButtonSkinBase::createChildren()
{
    rt::ButtonSkin::createChildren();
    if (labelDisplay())
        labelDisplay()->setWordWrap(true);
}

void ButtonSkinBase::measure()
{
    if (labelDisplay())
        computedStyle().applyText(*labelDisplay());
    const ButtonSkinLayout::Measured m = ButtonSkinLayout::measure(layoutMetrics(), layoutContent());
    setMeasuredSize(m.width, m.height);
}

qreal ButtonSkinBase::measureHeightForWidth(qreal w) const
{
    return ButtonSkinLayout::measure(layoutMetrics(), layoutContent(w)).height;
}

void ButtonSkinBase::layoutContents(qreal w, qreal h)
{
    rt::TextField* label = labelDisplay();
    if (!label)
        return;
    const ButtonSkinLayout::Content content = layoutContent(w);
    const ButtonSkinLayout::Placed p = ButtonSkinLayout::layout(layoutMetrics(), content, w, h);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setScale(content.labelScale);
    label->setBox(p.label.size() / content.labelScale);
    placeItem(label, p.label.topLeft());
    if (QGraphicsItem* icon = iconDisplay()) {
        rt::LayoutElement::setSize(icon, p.icon.width(), p.icon.height());
        placeItem(icon, p.icon.topLeft());
    }
}
