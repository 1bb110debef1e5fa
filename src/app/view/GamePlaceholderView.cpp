/*
 * Shows one centred label, filled in on creation complete, when the busy dialog is closed as well.
 */
#include "GamePlaceholderView.h"

#include "Param.h"
#include "Tavrino.h"
#include "utils/ResourceUtil.h"
#include "view/popwin/LoadingWin.h"

#include "runtime/system/NativeApplication.h"
#include "runtime/ui/Label.h"

GamePlaceholderView::GamePlaceholderView(QGraphicsItem* parent) : GView(parent)
{
    setStyle("backgroundColor", 0x0b3d24);
    deskName = new rt::Label;
    deskName->setObjectName(QStringLiteral("deskName"));
    deskName->setHorizontalCenter(0);
    deskName->setVerticalCenter(0);
    deskName->setStyle("color", 0xffe08a);
    addElement(deskName);
}

GamePlaceholderView::~GamePlaceholderView() = default;

void GamePlaceholderView::onCreateComplete(rt::Event& event)
{
    // The base call switches BACK handling on; without it onBackKey below would not be reached.
    GView::onCreateComplete(event);
    deskName->setText(ResourceUtil::text(QStringLiteral("msg13")) + QLatin1Char(' ') + Param::DESK_NAME);
    LoadingWin::close();
}

void GamePlaceholderView::onBackKey(rt::KeyboardEvent& event)
{
    // With no application instance there is nowhere to go back to, but the base still stops the
    // key.
    if (Tavrino* app = Tavrino::instance())
        app->gobackDeskList();
    GView::onBackKey(event);
}
