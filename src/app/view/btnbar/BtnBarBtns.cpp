/*
 * Keeps the tabs in btns, where slot 1 holds the chosen one, and turns that order by one place per
 * slide. A tap or a scroll call ends in slide, which tweens the strip's own x and hangs a picture
 * of the wrapping tab beside it. When the tween ends, onFinish reads the sign of x to learn the
 * direction, rotates btns, puts x back to 0 and reports.
 */
#include "BtnBarBtns.h"

#include "BtnBarBtn.h"
#include "KaipaiMC.h"
#include "LishiMC.h"
#include "XiazhuMC.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Tween.h"

BtnBarBtns::BtnBarBtns(QGraphicsItem* parent) : rt::Sprite(parent)
{
    // Wider than the window on both sides, so it still fills it while shifted by a tab.
    auto* backdrop = new rt::MovieClip(BtnBarBtn::ART, QStringLiteral("BtnBarStrip"), this);
    backdrop->setPos(kBackdropX, 0);
    backdrop->setMouseEnabled(false);

    a_btn = new XiazhuMC(this);
    b_btn = new KaipaiMC(this);
    c_btn = new LishiMC(this);
    btns = {a_btn, b_btn, c_btn};
    for (size_t i = 0; i < btns.size(); ++i) {
        btns[i]->setPos(position[i], kButtonY);
        BtnBarBtn* button = btns[i];
        button->addEventListener(BtnBarBtn::ON_SELECT, this, [this, button](rt::Event&) { onClick(button); });
    }
    btns[1]->setSelected(true);
}

BtnBarBtns::~BtnBarBtns() = default;

int BtnBarBtns::index() const
{
    if (btns[1] == a_btn)
        return kBetTab;
    if (btns[1] == b_btn)
        return kCardsTab;
    return kHistoryTab;
}

bool BtnBarBtns::sliding() const
{
    return myTween && myTween->isPlaying();
}

void BtnBarBtns::onClick(BtnBarBtn* button)
{
    if (sliding())
        return;
    if (button == btns[0])
        scrollRight();
    else if (button == btns[2])
        scrollLeft();
}

void BtnBarBtns::scrollRight()
{
    slide(kSlideUnits, btns[2], kLeftPictureX);
}

void BtnBarBtns::scrollLeft()
{
    slide(-kSlideUnits, btns[0], kRightPictureX);
}

void BtnBarBtns::slide(qreal finish, BtnBarBtn* wrapping, qreal pictureX)
{
    if (myTween) {
        myTween->setFinish(finish);
        myTween->start();
    } else {
        // Made at the first slide and reused after that, so the finish listener is added once and
        // a slide is not reported twice.
        myTween = std::make_unique<rt::Tween>(this, "x", x(), finish, kSlideMs);
        myTween->addEventListener(rt::Tween::MOTION_FINISH, this, [this](rt::Event&) { onFinish(); });
    }
    // A slide that restarts before its end still has its old picture, which must go before bm is
    // overwritten.
    dropPicture();
    wrapping->setbm();
    bm = new rt::Bitmap(wrapping->bm, this);
    bm->setMouseEnabled(false);
    bm->setPos(pictureX, kButtonY);
}

void BtnBarBtns::dropPicture()
{
    delete bm;
    bm = nullptr;
}

void BtnBarBtns::onFinish()
{
    dropPicture();
    // The names refer to a copy of btns, so the assignments below do not overwrite what they read.
    const auto [b0, b1, b2] = btns;
    // From a, b, c, an x of 106 gives c, a, b and an x of -106 gives b, c, a.
    if (x() > 0)
        btns = {b2, b0, b1};
    else if (x() < 0)
        btns = {b1, b2, b0};
    // Comes after the tests on x above. The new slots make up for the jump: a tab seen at 0 + 106
    // now sits at 106.5.
    setX(0);
    for (size_t i = 0; i < btns.size(); ++i) {
        btns[i]->setPos(position[i], kButtonY);
        btns[i]->setSelected(i == 1);
    }
    dispatchEvent(ON_SELECT_INDEX);
}
