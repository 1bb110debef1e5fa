/*
 * Maps the button's state to a circle symbol and a mark symbol and keeps one clip of each in step
 * with it. The circle is handed to the base skin as its icon, so the base layout places it and the
 * mark is then moved onto it. A clip is rebuilt only when its symbol changes.
 */
#include "RadioButtonSkin.h"

#include "runtime/display/MovieClip.h"
#include "runtime/ui/LayoutElement.h"
#include "runtime/ui/StyleKeys.h"

#include <QPainter>

namespace {
const QString kUp = QStringLiteral("RadioButton_up");
const QString kDown = QStringLiteral("RadioButton_down");
const QString kUpMark = QStringLiteral("RadioButton_upSymbol");
const QString kUpMarkSelected = QStringLiteral("RadioButton_upSymbolSelected");
const QString kDownMark = QStringLiteral("RadioButton_downSymbol");
const QString kDownMarkSelected = QStringLiteral("RadioButton_downSymbolSelected");
} // namespace

RadioButtonSkin::Art RadioButtonSkin::artFor(const QString& state)
{
    if (state == QLatin1String("down"))
        return {kDown, kDownMark};
    // Matched before the suffix test below, which would give this state the raised circle.
    if (state == QLatin1String("downAndSelected"))
        return {kDown, kDownMarkSelected};
    // Every other selected state (raised, disabled, hovered) shows the selection.
    if (state.endsWith(QLatin1String("AndSelected")))
        return {kUp, kUpMarkSelected};
    return {kUp, kUpMark};
}

RadioButtonSkin::RadioButtonSkin(QGraphicsItem* parent) : ButtonSkinBase(parent)
{
    useCenterAlignment = false;
    useIconStyle = false; // the circle is the icon
}

RadioButtonSkin::~RadioButtonSkin() = default;

void RadioButtonSkin::createChildren()
{
    ButtonSkinBase::createChildren();
    // commitCurrentState does nothing until the label exists, so it is run again once the base has
    // made its children.
    commitCurrentState();
}

void RadioButtonSkin::commitCurrentState()
{
    if (!labelDisplay())
        return; // the art comes with the children
    const Art art = artFor(currentState());
    const qreal k = artScale();
    if (!m_circle || m_circle->symbol() != art.circle) {
        m_circle = new rt::MovieClip(ART, art.circle);
        m_circle->setScaleX(k);
        m_circle->setScaleY(k);
        setSkinIcon(m_circle);
    }
    if (!m_mark || m_mark->symbol() != art.mark) {
        delete m_mark;
        m_mark = new rt::MovieClip(ART, art.mark, this);
        m_mark->setScaleX(k);
        m_mark->setScaleY(k);
        m_mark->setMouseEnabled(false);
        // A new clip has no colour matrix, so the tint is set again after each rebuild.
        tintMark();
    }
    invalidateSize();
    invalidateDisplayList();
}

void RadioButtonSkin::tintMark()
{
    if (!m_mark)
        return;
    // The mark is drawn black; every pixel takes the symbol colour, keeping its alpha.
    const QColor c = computedStyle().symbolColor;
    // Each row holds four factors and an offset. With a red of 51 the first row gives 51 for any
    // source pixel, and the last row passes alpha through.
    m_mark->setColorMatrix({0, 0, 0, 0, qreal(c.red()),  0, 0, 0, 0, qreal(c.green()),
                            0, 0, 0, 0, qreal(c.blue()), 0, 0, 0, 1, 0});
}

void RadioButtonSkin::styleChanged(const QString& key)
{
    ButtonSkinBase::styleChanged(key);
    if (key.isEmpty() || key == rt::style::symbolColor)
        tintMark();
}

void RadioButtonSkin::layoutContents(qreal w, qreal h)
{
    // Scaled before the base layout runs, so the circle it places already has its current size.
    const qreal k = artScale();
    for (rt::MovieClip* clip : {m_circle, m_mark}) {
        if (clip) {
            clip->setScaleX(k);
            clip->setScaleY(k);
        }
    }
    ButtonSkinBase::layoutContents(w, h);
    // The mark keeps its own size on the circle's top-left corner.
    if (m_mark && m_circle)
        m_mark->setPos(m_circle->pos());
}

void RadioButtonSkin::drawBackground(QPainter* painter, qreal, qreal)
{
    if (!m_circle)
        return;
    // The mapped rect includes the circle's position and scale. A 40 px wide box gives a disc 38
    // px wide.
    const QRectF box = m_circle->mapRectToParent(m_circle->boundingRect());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(computedStyle().chromeColor);
    painter->drawEllipse(box.adjusted(1, 1, -1, -1));
    painter->restore();
}
