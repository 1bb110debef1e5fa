#include "PopWin.h"

#include "utils/Logger.h"

#include "runtime/core/Timing.h"
#include "runtime/display/Stage.h"
#include "runtime/system/NativeApplication.h"
#include "runtime/ui/HGroup.h"
#include "runtime/ui/LayoutElement.h"
#include "runtime/ui/PopUpManager.h"
#include "runtime/ui/Scroller.h"
#include "runtime/ui/VGroup.h"

#include <cmath>
#include <limits>

PopWin::PopWin(Layout layout, QGraphicsItem* parent) : rt::Group(parent)
{
    setMinHeight(kMinHeight);
    // The frame takes the touches that miss a control, so nothing beneath reacts.
    setAcceptedMouseButtons(Qt::LeftButton);
    m_content = layout == Layout::Vertical ? static_cast<rt::Group*>(new rt::VGroup)
                                           : static_cast<rt::Group*>(new rt::HGroup);
    m_content->setObjectName(QStringLiteral("contentGroup"));
    m_content->setGap(0);
    // The content is as wide as the frame and at least as tall; taller than the frame allows, it
    // scrolls inside it, so every control stays within reach however small the stage.
    m_content->setPercentWidth(100);
    m_content->setPercentHeight(100);
    // However long a server's text, all of it (and the buttons below it) can be scrolled to.
    m_content->setMaxHeight(std::numeric_limits<qreal>::infinity());
    m_scroller = new rt::Scroller;
    m_scroller->setObjectName(QStringLiteral("contentScroller"));
    m_scroller->setViewport(m_content);
    addElement(m_scroller);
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
    setMeasuredSize(m_scroller->preferredWidth() + inset, m_scroller->preferredHeight() + inset);
}

qreal PopWin::measureHeightForWidth(qreal w) const
{
    const qreal inset = 2 * borderInset();
    return m_scroller->preferredHeightForWidth(std::max<qreal>(0, w - inset)) + inset;
}

void PopWin::updateDisplayList(qreal w, qreal h)
{
    const qreal inset = borderInset();
    rt::LayoutElement::setGeometry(m_scroller, inset, inset, std::max<qreal>(0, w - 2 * inset),
                                   std::max<qreal>(0, h - 2 * inset));
}
