// The title bar's parts sit where its art places them, and the texts stay whole in
// their boxes: a long name or balance is drawn smaller.

#include "view/ActionBar.h"

#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Positions are in the bar's own coordinates. From left to right the boxes end at 85, 195.2 and
// 275.9, each before the next part starts, the last one before the button at 294.3.
TEST(ActionBarTest, TextsAndTheSetupButtonSitWhereTheArtPlacesThem)
{
    ActionBar bar;
    const struct
    {
        rt::TextField* field;
        QPointF pos;
        QSizeF box;
        const char* colour;
    } texts[] = {
        {bar.user_txt, {26.25, 2.5}, {58.75, 19}, "#ffff00"},
        {bar.point_txt, {109.2, 4.5}, {86, 15}, "#ffffff"},
        {bar.round_txt, {217.9, 5.25}, {58, 15}, "#ffffff"},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t.field->objectName().toStdString());
        EXPECT_DOUBLE_EQ(t.field->x(), t.pos.x());
        EXPECT_DOUBLE_EQ(t.field->y(), t.pos.y());
        EXPECT_DOUBLE_EQ(t.field->box().width(), t.box.width());
        EXPECT_DOUBLE_EQ(t.field->box().height(), t.box.height());
        // QColor::name() gives lower-case "#rrggbb", so the expected colours must be written that
        // way too.
        EXPECT_EQ(t.field->color().name().toStdString(), t.colour);
    }
    EXPECT_DOUBLE_EQ(bar.setup_btn->x(), 294.3);
    EXPECT_DOUBLE_EQ(bar.setup_btn->y(), 4.35);
    // The button's touch frame stays inside the bar, so the bar keeps its 320 x 24.
    EXPECT_LE(bar.setup_btn->mapRectToParent(bar.setup_btn->boundingRect()).bottom(),
              ActionBar::kSize.height());
    EXPECT_DOUBLE_EQ(bar.width(), ActionBar::kSize.width());
    EXPECT_DOUBLE_EQ(bar.height(), ActionBar::kSize.height());
}

// The set font stays as it is and only the shown font shrinks, which is why the two are compared
// with each other.
TEST(ActionBarTest, ALongTextIsDrawnSmallerToStayWhole)
{
    ActionBar bar;
    const struct
    {
        rt::TextField* field;
        // A pointer to the setter, so that both fields run through the same steps.
        void (ActionBar::*set)(const QString&);
        const char* shortText;
        const char* longText;
    } rows[] = {
        {bar.user_txt, &ActionBar::setUserName, "player1", "vip_player_8"},
        {bar.point_txt, &ActionBar::setPoint, "50000", "12345678901.5"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.longText);
        (bar.*r.set)(QString::fromLatin1(r.shortText));
        // Read while the short text is in place, where the set and the shown size must agree.
        const int setPx = r.field->font().pixelSize();
        EXPECT_EQ(r.field->shownFont().pixelSize(), setPx);
        (bar.*r.set)(QString::fromLatin1(r.longText));
        EXPECT_LT(r.field->shownFont().pixelSize(), setPx);
        // Rounding the box up allows for a text measured in whole pixels: a width of 58.75 admits
        // 59.
        EXPECT_LE(r.field->textSize().width(), std::ceil(r.field->box().width()));
    }
}

} // namespace
