#include "HelpUI.h"

#include "Param.h"
#include "view/HelpMC.h"

HelpUI::HelpUI(QGraphicsItem* parent) : rt::UIComponent(parent), m_page(new HelpMC(this))
{
    m_page->setObjectName(QStringLiteral("help_page"));
    m_page->setWidth(Param::stageWidth);
    m_page->setHeight(Param::stageHeight);
    setWidth(Param::stageWidth);
    setHeight(Param::stageHeight);
    // The page only changes with the language; drawing it from a cache keeps taps and slides cheap.
    setCacheMode(DeviceCoordinateCache);
}

HelpUI::~HelpUI() = default;
