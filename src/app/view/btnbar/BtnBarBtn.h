#pragma once
// One tab of the tab bar, 106 by 43 units: frame 1 not chosen, frame 2 chosen
// (larger icon, caption shifted). Its caption is a language clip that follows
// the language. A tap on a tab that is not chosen dispatches "onSelect"; the
// strip decides what it means. `setbm` keeps a picture of the tab as last drawn,
// which the strip slides in while the tabs are re-ordered. Main thread only.

#include "runtime/display/MovieClip.h"

#include <QPixmap>

class Langnage;

class BtnBarBtn : public rt::MovieClip
{
    Q_OBJECT
public:
    static inline const QString ART = QStringLiteral(":/art/btnbar.svg");
    static inline const QString ON_SELECT = QStringLiteral("onSelect");
    static constexpr int kNotChosenFrame = 1;
    static constexpr int kChosenFrame = 2;

    ~BtnBarBtn() override;

    bool selected() const { return currentFrame() == kChosenFrame; }
    void setSelected(bool chosen);
    // Takes a new picture of the tab into bm.
    void setbm();

    // The tab as last drawn by setbm, at the scale it covers on the device.
    QPixmap bm;
    Langnage* label() const { return m_label; }

protected:
    // symbol: the tab's art; the caption clip becomes the tab's child.
    BtnBarBtn(const QString& symbol, QGraphicsItem* parent);
    void setLabel(Langnage* caption);

private:
    void onClick();
    void placeLabel();

    Langnage* m_label = nullptr;
};
