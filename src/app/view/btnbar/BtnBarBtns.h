#pragma once
// The sliding strip of the tab bar: the betting, cards and history tabs in three
// slots (x 0, 106.5, 213), the chosen tab in the middle. A slide moves the strip
// one tab (106 units) in 0.5 s, linearly, while a picture of the tab that wraps
// around slides in from the other side; when it ends the tabs are re-ordered, the
// middle one is chosen and "onSelectIndex" is dispatched, once per slide. A slide
// asked for while one runs starts over towards the new side; a tap during a slide
// is ignored. Starts with the cards tab in the middle. Main thread only.

#include "runtime/display/Sprite.h"

#include <array>
#include <memory>

namespace rt {
class Bitmap;
class MovieClip;
class Tween;
} // namespace rt
class BtnBarBtn;

class BtnBarBtns : public rt::Sprite
{
    Q_OBJECT
public:
    static inline const QString ON_SELECT_INDEX = QStringLiteral("onSelectIndex");
    static constexpr std::array<qreal, 3> position{0, 106.5, 213};
    static constexpr qreal kButtonY = 18;
    static constexpr qreal kSlideUnits = 106;
    static constexpr qint64 kSlideMs = 500;
    // Where the sliding picture starts: one tab left of the strip, or just right of the window.
    static constexpr qreal kLeftPictureX = -106;
    static constexpr qreal kRightPictureX = 320;
    static constexpr qreal kBackdropX = -160;

    static constexpr int kBetTab = 0;
    static constexpr int kCardsTab = 1;
    static constexpr int kHistoryTab = 2;

    explicit BtnBarBtns(QGraphicsItem* parent = nullptr);
    ~BtnBarBtns() override;

    // The tab in the middle: 0 betting, 1 cards, 2 history.
    int index() const;
    // The left neighbour slides into the middle.
    void scrollRight();
    // The right neighbour slides into the middle.
    void scrollLeft();
    bool sliding() const;

    BtnBarBtn* a_btn;
    BtnBarBtn* b_btn;
    BtnBarBtn* c_btn;
    // Left to right.
    std::array<BtnBarBtn*, 3> btns;
    // The picture shown during a slide, or null.
    rt::Bitmap* bm = nullptr;

private:
    void slide(qreal finish, BtnBarBtn* wrapping, qreal pictureX);
    void onFinish();
    void onClick(BtnBarBtn* button);
    void dropPicture();

    std::unique_ptr<rt::Tween> myTween;
};
