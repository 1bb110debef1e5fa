#include "PopWin.h"

#include "utils/Logger.h"

#include "runtime/core/Timing.h"
#include "runtime/display/Stage.h"
#include "runtime/system/NativeApplication.h"
#include "runtime/ui/HGroup.h"
#include "runtime/ui/LayoutElement.h"
#include "runtime/ui/PopUpManager.h"
#include "runtime/ui/VGroup.h"

#include <cmath>

PopWin::PopWin(Layout layout, QGraphicsItem* parent) : rt::Group(parent)
{
    setMinHeight(kMinHeight);
    // The frame takes the touches that miss a control, so nothing beneath reacts.
    setAcceptedMouseButtons(Qt::LeftButton);
    m_content = layout == Layout::Vertical ? static_cast<rt::Group*>(new rt::VGroup)
                                           : static_cast<rt::Group*>(new rt::HGroup);
    m_content->setObjectName(QStringLiteral("contentGroup"));
    m_content->setGap(0);
    addElement(m_content);
    addEventListener(CREATION_COMPLETE, this, [this](rt::Event&) { onComplete(); });
    addEventListener(rt::NativeApplication::KEY_DOWN, this, [this](rt::Event& e) {
        auto* key = e.as<rt::KeyboardEvent>();
        if (!key || key->keyCode != rt::NativeApplication::BACK)
            return;
        key->preventDefault();
        onBackKey();
    });
}

PopWin::~PopWin() = default;

rt::Stage* PopWin::topLevel()
{
    return s_topLevel;
}

void PopWin::setTopLevel(rt::Stage* stage)
{
    s_topLevel = stage;
}

qreal PopWin::widthFor(qreal stageWidth)
{
    return std::ceil(stageWidth * kWidthFraction);
}

qreal PopWin::maxHeightFor(qreal stageHeight)
{
    return std::floor(stageHeight * (1 - kStageMarginFraction));
}

void PopWin::later(std::function<void()> fn)
{
    // The stage, not the dialog, is the context: the dialog is gone by then.
    rt::setTimeout(0, s_topLevel, std::move(fn));
}

void PopWin::show()
{
    rt::Stage* stage = s_topLevel;
    if (m_open)
        return;
    if (!stage) {
        Logger::warn(QStringLiteral("a dialog was shown before the application's stage was installed"),
                     metaObject()->className());
        deleteLater();
        return;
    }
    m_open = true;
    stage->popUps().addPopUp(this, true);
    setWidth(widthFor(stage->stageWidth()));
    setMaxHeight(maxHeightFor(stage->stageHeight()));
    stage->popUps().centerPopUp(this);
}

void PopWin::close()
{
    if (!m_open)
        return;
    m_open = false;
    if (rt::Stage* stage = s_topLevel)
        stage->popUps().removePopUp(this);
    onClosed();
}

qreal PopWin::borderInset() const
{
    return computedStyle().borderWeight;
}

void PopWin::measure()
{
    const qreal inset = 2 * borderInset();
    setMeasuredSize(m_content->preferredWidth() + inset, m_content->preferredHeight() + inset);
}

qreal PopWin::measureHeightForWidth(qreal w) const
{
    const qreal inset = 2 * borderInset();
    return m_content->preferredHeightForWidth(std::max<qreal>(0, w - inset)) + inset;
}

void PopWin::updateDisplayList(qreal w, qreal h)
{
    const qreal inset = borderInset();
    rt::LayoutElement::setGeometry(m_content, inset, inset, std::max<qreal>(0, w - 2 * inset),
                                   std::max<qreal>(0, h - 2 * inset));
}
