#pragma once
// The iOS exit note: "Please press on" [home button] "button to exit", in one
// row. Where the application would exit on other platforms it shows this
// instead; it has no button, no timer and no way to close, so it stays over
// everything until the user leaves with the home button. BACK is swallowed.
// Every show adds one more.

#include "PopWin.h"

class SymbolImage;
namespace rt {
class Label;
}

class IOSExitWin : public PopWin
{
    Q_OBJECT
public:
    IOSExitWin();
    ~IOSExitWin() override;

    static IOSExitWin* show();

protected:
    void updateDisplayList(qreal w, qreal h) override;

private:
    rt::Label* m_before;
    SymbolImage* m_home;
    rt::Label* m_after;
    int m_shownPx = 0; // the size both texts are drawn at, 0 before the first layout
};
