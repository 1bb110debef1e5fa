/*
 * Wraps the ActionBar art, stretches it to the width the layout gives and passes texts and the
 * menu click through. The constructor reads the art's natural size once, and heightFor() derives
 * each later height from it.
 */
#include "TitleBar.h"

#include "Param.h"
#include "utils/NumberText.h"
#include "view/ActionBar.h"

#include "runtime/display/MovieClip.h"

#include <cmath>

TitleBar::TitleBar(QGraphicsItem* parent) : rt::UIComponent(parent)
{
    mc = new ActionBar(this);
    mc->setObjectName(QStringLiteral("mc"));
    mc->setup_btn->addEventListener(rt::Sprite::CLICK, this, [this](rt::Event&) { onMenu(); });
    // Must be read before updateDisplayList resizes the art, since these are the base of the
    // scaling. With art of 320 x 24, a width of 330 gives 24.75, rounded up to 25.
    s_w = mc->width();
    s_h = mc->height();
    // Until the table's data arrives: on a later visit, what the previous visit showed last.
    setUserName(Param::userName);
    setPoint(numberText(Param::balance));
    setRound(Param::run + QLatin1Char('-') + Param::round);
}

TitleBar::~TitleBar() = default;

qreal TitleBar::heightFor(qreal w) const
{
    return std::ceil(w / s_w * s_h);
}

void TitleBar::updateDisplayList(qreal w, qreal)
{
    mc->setWidth(w);
    mc->setHeight(heightFor(w));
}

void TitleBar::setUserName(const QString& text)
{
    mc->setUserName(text);
}

void TitleBar::setPoint(const QString& text)
{
    mc->setPoint(text);
}

void TitleBar::setRound(const QString& text)
{
    mc->setRound(text);
}

void TitleBar::onMenu()
{
    dispatchEvent(ON_MENU);
}
