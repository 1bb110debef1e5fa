#pragma once
// The help overlay of the game screen: the help page of the current language
// (HelpMC) stretched over the whole stage; the art cache keeps the page drawn
// at that size. The screen closes it on a tap anywhere on it. Main thread only.

#include "runtime/ui/UIComponent.h"

class HelpMC;

class HelpUI : public rt::UIComponent
{
    Q_OBJECT
public:
    explicit HelpUI(QGraphicsItem* parent = nullptr);
    ~HelpUI() override;

    HelpMC* page() const { return m_page; }

private:
    HelpMC* m_page;
};
