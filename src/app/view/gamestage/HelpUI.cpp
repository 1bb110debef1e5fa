/*
 * Page and overlay are sized separately, each once at construction, from the stage size that Param
 * holds at that moment.
 */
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
}

HelpUI::~HelpUI() = default;
