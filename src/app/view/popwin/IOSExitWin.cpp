#include "IOSExitWin.h"

#include "SymbolImage.h"

#include "utils/TextBinder.h"
#include "view/HomeIcon.h"

#include "runtime/ui/Label.h"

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
    row->addElement(m_before);
    row->addElement(m_home);
    row->addElement(m_after);
}

IOSExitWin::~IOSExitWin() = default;

IOSExitWin* IOSExitWin::show()
{
    auto* win = new IOSExitWin;
    win->PopWin::show();
    return win;
}
