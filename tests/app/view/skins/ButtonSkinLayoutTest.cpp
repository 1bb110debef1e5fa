/*
 * Checks the arithmetic that sizes a button and places its label and icon, using plain numbers
 * without a stage or a widget. Each case joins metrics (paddings, gap, default size) with content
 * (placement, centring, label and icon sizes). measure() turns these into natural and minimum
 * sizes, and layout() turns them and a box into two rectangles. The expected values are exact, so
 * they also pin down the rounding.
 */
#include "view/skins/ButtonSkinLayout.h"

#include <gtest/gtest.h>

namespace {

using L = ButtonSkinLayout;

// The face skins' values at DPI 160 and 320 (the theme gives them per DPI class).
L::Metrics faceMetrics(qreal padding, qreal gap, qreal defaultW, qreal defaultH)
{
    // The fields are filled by position, gap first, although padding comes first in the
    // parameters; swapping them would compile and give wrong sizes.
    return {gap, padding, padding, padding, padding, defaultW, defaultH};
}
const L::Metrics kFace160 = faceMetrics(10, 5, 32, 43);
const L::Metrics kFace320 = faceMetrics(20, 10, 64, 86);

L::Content content(const char* placement, bool centre, QSizeF label, QSizeF icon = {})
{
    L::Content c;
    c.placement = QString::fromLatin1(placement);
    c.centre = centre;
    // A size counts as present only when both sides are above zero. A label of 0 by 20 is
    // therefore absent, yet its height is still passed on in labelSize.
    c.hasLabel = !label.isEmpty();
    c.labelSize = label;
    c.hasIcon = !icon.isEmpty();
    c.iconSize = icon;
    return c;
}

TEST(ButtonSkinLayoutTest, MeasureAddsPaddingsAndGapAndNeverGoesBelowTheDefault)
{
    const L::Metrics m160 = kFace160;
    const QSizeF label(40, 20), icon(16, 16);
    const struct
    {
        const char* what;
        L::Metrics m;
        L::Content c;
        // Order is width, height, minWidth, minHeight. Label and icon side by side give
        // 10+40+5+16+10 = 81 wide and 20+20 = 40 high, raised to the default 43. The minimum
        // ignores that default and is a square of the content's height, 40 by 40.
        L::Measured expected;
    } cases[] = {
        {"label only, left", m160, content("left", true, label), {60, 43, 40, 40}},
        {"label and icon side by side", m160, content("left", true, label, icon), {81, 43, 40, 40}},
        {"icon on top: heights, gap and paddings", m160, content("top", true, label, icon), {60, 61, 61, 61}},
        {"icon below", m160, content("bottom", true, label, icon), {60, 61, 61, 61}},
        {"icon only: the empty label takes no room",
         m160,
         content("left", true, {0, 20}, icon),
         {36, 43, 36, 36}},
        {"DPI 320 default floor", kFace320, content("left", true, {20, 30}), {64, 86, 70, 70}},
    };
    for (const auto& c : cases) {
        const L::Measured got = L::measure(c.m, c.c);
        EXPECT_EQ(got.width, c.expected.width) << c.what;
        EXPECT_EQ(got.height, c.expected.height) << c.what;
        EXPECT_EQ(got.minWidth, c.expected.minWidth) << c.what;
        EXPECT_EQ(got.minHeight, c.expected.minHeight) << c.what;
    }
    // No label text and no icon: the empty label's line still counts.
    L::Content empty = content("left", true, {});
    // A default QSizeF is -1 by -1, so the height of the empty line is set by hand: 20 plus two
    // paddings of 10 gives 40.
    empty.labelSize = QSizeF(0, 20);
    EXPECT_EQ(L::measure(m160, empty).minHeight, 40);
}

TEST(ButtonSkinLayoutTest, LayoutPlacesLabelAndIconByPlacementAndCentring)
{
    const L::Metrics m160 = kFace160;
    L::Metrics radio; // no paddings, gap 2, from the leading edge
    radio.gap = 2;
    const QSizeF label(40, 20), icon(16, 16);
    const struct
    {
        const char* what;
        L::Metrics m;
        L::Content c;
        QSizeF box;
        // An absent icon is expected as an empty rectangle at the origin. Halves go down for the
        // label and up for the icon: stacked and centred, 16+5+20 = 41 in a view 60 high starts at
        // 19.5, so the icon lands at 20 and the label, at 40.5, lands at 40. From the edge, the
        // label takes the bottom at 50 and the icon is centred in the space above it, (50-16)/2 =
        // 17, counting from the box's top and not from the padding.
        QRectF label, icon;
    } cases[] = {
        {"label alone, centred, y floored",
         m160,
         content("left", true, label),
         {100, 43},
         {30, 11, 40, 20},
         {}},
        {"icon left of label, centred as one",
         m160,
         content("left", true, label, icon),
         {100, 43},
         {41, 11, 40, 20},
         {20, 14, 16, 16}},
        {"icon right of label",
         m160,
         content("right", true, label, icon),
         {100, 43},
         {20, 11, 40, 20},
         {65, 14, 16, 16}},
        {"icon on top, centred: the label spans the view",
         m160,
         content("top", true, label, icon),
         {100, 80},
         {10, 40, 80, 20},
         {42, 20, 16, 16}},
        {"icon on top, from the edge: label at the bottom",
         m160,
         content("top", false, label, icon),
         {100, 80},
         {30, 50, 40, 20},
         {42, 17, 16, 16}},
        {"unset placement: label above icon",
         m160,
         content("", true, label, icon),
         {100, 80},
         {10, 19, 80, 20},
         {42, 45, 16, 16}},
        {"icon below, from the edge",
         m160,
         content("bottom", false, label, icon),
         {100, 80},
         {30, 10, 40, 20},
         {42, 47, 16, 16}},
        {"vertical without icon: full-width label",
         m160,
         content("top", true, label),
         {100, 80},
         {10, 30, 80, 20},
         {}},
        {"icon alone: no gap",
         m160,
         content("left", true, {}, icon),
         {60, 43},
         {38, 21, 0, 0},
         {22, 14, 16, 16}},
        {"label wider than the view is cut to it",
         m160,
         content("left", true, {120, 20}),
         {100, 43},
         {10, 11, 80, 20},
         {}},
        {"label taller than the view reaches into the bottom padding",
         m160,
         content("left", true, {40, 30}),
         {100, 43},
         {30, 10, 40, 30},
         {}},
        {"box smaller than its paddings: at the padding corner",
         m160,
         content("left", true, label),
         {15, 15},
         {10, 10, 0, 5},
         {}},
        {"icon in a box smaller than its paddings",
         m160,
         content("left", true, {}, icon),
         {15, 15},
         {10, 10, 0, 0},
         {10, 10, 0, 0}},
        {"radio: circle first, label 2 after, both centred across",
         radio,
         content("left", false, {50, 20}, {30, 30}),
         {100, 32},
         {32, 6, 50, 20},
         {0, 1, 30, 30}},
    };
    for (const auto& c : cases) {
        // The box is the outer size of the button, paddings included: a 100 by 43 box with padding
        // 10 leaves a view of 80 by 23.
        const L::Placed p = L::layout(c.m, c.c, c.box.width(), c.box.height());
        EXPECT_EQ(p.label, c.label) << c.what;
        EXPECT_EQ(p.icon, c.icon) << c.what;
    }
}

} // namespace
