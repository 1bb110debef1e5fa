#include "BtnBarBtn.h"

#include "view/Langnage.h"

#include "runtime/display/Bitmap.h"

namespace {
// The caption sits right of the icon, scaled to fit the space there.
constexpr qreal kLabelScale = 0.75;
constexpr QPointF kLabelPos{40, 7.5};
constexpr QPointF kChosenLabelPos{42, 7.5};
} // namespace

BtnBarBtn::BtnBarBtn(const QString& symbol, QGraphicsItem* parent) : rt::MovieClip(ART, symbol, parent)
{
    setObjectName(symbol);
    gotoAndStop(kNotChosenFrame);
    addEventListener(CLICK, this, [this](rt::Event&) { onClick(); });
}

BtnBarBtn::~BtnBarBtn() = default;

void BtnBarBtn::setLabel(Langnage* caption)
{
    m_label = caption;
    m_label->setParentItem(this);
    m_label->setScaleX(kLabelScale);
    m_label->setScaleY(kLabelScale);
    placeLabel();
    setbm();
}

void BtnBarBtn::onClick()
{
    if (currentFrame() == kNotChosenFrame)
        dispatchEvent(ON_SELECT);
}

void BtnBarBtn::setSelected(bool chosen)
{
    gotoAndStop(chosen ? kChosenFrame : kNotChosenFrame);
    placeLabel();
}

void BtnBarBtn::placeLabel()
{
    if (m_label)
        m_label->setPos(selected() ? kChosenLabelPos : kLabelPos);
}

void BtnBarBtn::setbm()
{
    // Drawn at the size the tab covers on the device, so the sliding copy is as sharp as the tab.
    const qreal deviceScale = scene() ? sceneTransform().m11() : 1.0;
    bm = rt::Bitmap::snapshot(*this, deviceScale);
    bm.setDevicePixelRatio(deviceScale);
}
