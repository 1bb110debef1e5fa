#include "IOSExitWin.h"

#include "SymbolImage.h"

#include "utils/TextBinder.h"
#include "view/HomeIcon.h"

#include "runtime/ui/Label.h"

#include <cmath>

namespace {
constexpr qreal kGapPx = 10;
constexpr qreal kPaddingPx = 10;
constexpr QRgb kWhite = 0xFFFFFF;
} // namespace

IOSExitWin::IOSExitWin() : PopWin(Layout::Horizontal)
{
    rt::Group* row = contentGroup();
    row->setGap(kGapPx);
    row->setPadding(kPaddingPx);
    row->setVerticalAlign(rt::Group::VAlign::Middle);
    m_before = new rt::Label;
    m_before->setObjectName(QStringLiteral("_IOSExitWin_Label1"));
    m_before->setStyle(QStringLiteral("color"), kWhite);
    TextBinder::bindText(m_before, QStringLiteral("msg100"));
    m_home = new SymbolImage;
    m_home->setObjectName(QStringLiteral("_IOSExitWin_BitmapImage1"));
    m_home->setSource([] { return new HomeIcon; });
    m_after = new rt::Label;
    m_after->setObjectName(QStringLiteral("_IOSExitWin_Label2"));
    m_after->setStyle(QStringLiteral("color"), kWhite);
    TextBinder::bindText(m_after, QStringLiteral("msg101"));
    m_unboundedWidth = m_before->maxWidth();
    row->addElement(m_before);
    row->addElement(m_home);
    row->addElement(m_after);
}

IOSExitWin::~IOSExitWin() = default;

void IOSExitWin::updateDisplayList(qreal w, qreal h)
{
    // The row keeps each text on one line while it fits. Where it does not (English at
    // DPI 160 and 240), the texts share the free width by their lengths and wrap, rather
    // than run out of the frame.
    const rt::Group* row = contentGroup();
    const qreal free = w - 2 * computedStyle().borderWeight - row->paddingLeft() - row->paddingRight() -
                       2 * row->gap() - m_home->preferredWidth();
    const qreal before = m_before->measuredWidth();
    const qreal after = m_after->measuredWidth();
    const bool fits = before + after <= free || free <= 0;
    const auto bound = [](rt::Label* label, qreal max) {
        if (label->maxWidth() != max)
            label->setMaxWidth(max);
    };
    bound(m_before, fits ? m_unboundedWidth : std::floor(free * before / (before + after)));
    bound(m_after, fits ? m_unboundedWidth : std::floor(free * after / (before + after)));
    PopWin::updateDisplayList(w, h);
}

IOSExitWin* IOSExitWin::show()
{
    auto* win = new IOSExitWin;
    win->PopWin::show();
    return win;
}
