#include "LoadingWin.h"

#include "view/MyBusyIndicator.h"

#include "runtime/display/Stage.h"
#include "runtime/system/NativeApplication.h"
#include "runtime/ui/Label.h"

namespace {
constexpr qreal kGapPx = 10;
constexpr qreal kPaddingPx = 10;
constexpr QRgb kWhite = 0xFFFFFF;
} // namespace

LoadingWin::LoadingWin() : PopWin(Layout::Horizontal)
{
    rt::Group* row = contentGroup();
    row->setGap(kGapPx);
    row->setPadding(kPaddingPx);
    row->setVerticalAlign(rt::Group::VAlign::Middle);
    busy = new MyBusyIndicator;
    busy->setObjectName(QStringLiteral("busy"));
    busy->setStyle(QStringLiteral("symbolColor"), kWhite);
    _txt = new rt::Label;
    _txt->setObjectName(QStringLiteral("_txt"));
    _txt->setPercentWidth(100);
    _txt->setStyle(QStringLiteral("color"), kWhite);
    row->addElement(busy);
    row->addElement(_txt);
}

LoadingWin::~LoadingWin() = default;

LoadingWin* LoadingWin::show(const QString& message)
{
    if (!s_instance) {
        s_instance = new LoadingWin;
        s_instance->PopWin::show();
    }
    // The dialog may not have been shown (no stage yet); it is then already on its way out.
    LoadingWin* win = s_instance;
    if (win)
        win->setMessage(message);
    return win;
}

void LoadingWin::close()
{
    if (s_instance)
        s_instance->PopWin::close();
}

void LoadingWin::onClosed()
{
    if (s_instance == this)
        s_instance = nullptr;
}

void LoadingWin::onBackKey()
{
    // The player may still leave while waiting: the screen under the note decides what BACK does.
    if (rt::Stage* stage = topLevel())
        stage->deliverKeyBelow(rt::Stage::Layer::PopUp, rt::NativeApplication::BACK);
}

void LoadingWin::setMessage(const QString& message)
{
    if (message == m_message)
        return;
    m_message = message;
    _txt->setText(message);
}
