// The title texts stay whole in their boxes: a long name or balance is drawn smaller.

#include "view/ActionBar.h"

#include "runtime/display/TextField.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ActionBarTest, ALongTextIsDrawnSmallerToStayWhole)
{
    ActionBar bar;
    const struct
    {
        rt::TextField* field;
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
        const int setPx = r.field->font().pixelSize();
        EXPECT_EQ(r.field->shownFont().pixelSize(), setPx);
        (bar.*r.set)(QString::fromLatin1(r.longText));
        EXPECT_LT(r.field->shownFont().pixelSize(), setPx);
        EXPECT_LE(r.field->textSize().width(), std::ceil(r.field->box().width()));
    }
}

} // namespace
