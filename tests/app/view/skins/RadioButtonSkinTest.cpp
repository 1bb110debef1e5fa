/*
 * Checks which art a radio button's skin picks for each state, where it puts circle, mark and
 * label, how it dims, and how buttons of one tree share a label size. The first test queries the
 * static lookup alone. The others put buttons on a DialogStage, change them through their setters
 * or simulated mouse events, and call settle() before reading the skin, since what they expect
 * holds only after that. The last test asserts nothing and saves a picture per state at three
 * densities.
 */
#include "view/skins/RadioButtonSkin.h"

#include "support/DialogStage.h"
#include "support/SceneHelpers.h"

#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "runtime/ui/HGroup.h"
#include "runtime/ui/RadioButton.h"
#include "runtime/ui/RadioButtonGroup.h"

#include <gtest/gtest.h>

namespace {

// Only the down states change the circle, and the mark depends on down and on selection. Over and
// disabled therefore share the art of up: disabledAndSelected gives RadioButton_up with
// RadioButton_upSymbolSelected.
TEST(RadioButtonSkinTest, EverySelectedStateShowsTheSelectedMark)
{
    const struct
    {
        const char* state;
        const char* circle;
        const char* mark;
    } rows[] = {
        {"up", "RadioButton_up", "RadioButton_upSymbol"},
        {"over", "RadioButton_up", "RadioButton_upSymbol"},
        {"disabled", "RadioButton_up", "RadioButton_upSymbol"},
        {"down", "RadioButton_down", "RadioButton_downSymbol"},
        {"upAndSelected", "RadioButton_up", "RadioButton_upSymbolSelected"},
        {"overAndSelected", "RadioButton_up", "RadioButton_upSymbolSelected"},
        {"disabledAndSelected", "RadioButton_up", "RadioButton_upSymbolSelected"},
        {"downAndSelected", "RadioButton_down", "RadioButton_downSymbolSelected"},
    };
    for (const auto& r : rows) {
        const RadioButtonSkin::Art art = RadioButtonSkin::artFor(QLatin1String(r.state));
        EXPECT_EQ(art.circle, QLatin1String(r.circle)) << r.state;
        EXPECT_EQ(art.mark, QLatin1String(r.mark)) << r.state;
    }
}

// The button gets its group before it enters the scene and is settled before it is returned, so
// callers can read its skin and position at once.
rt::RadioButton* placeRadio(DialogStage& s, const QString& label, rt::RadioButtonGroup* group)
{
    auto* b = new rt::RadioButton(label);
    b->setGroup(group);
    b->setParentItem(&s.stage->layer(rt::Stage::Layer::Screen));
    s.settle();
    return b;
}

TEST(RadioButtonSkinTest, SelectingKeepsTheCircleAndTintsTheNewMark)
{
    DialogStage s(QSize(480, 800), 240);
    rt::RadioButtonGroup group;
    rt::RadioButton* b = placeRadio(s, QStringLiteral("Line1"), &group);
    auto* skin = qobject_cast<RadioButtonSkin*>(b->skin());
    ASSERT_NE(skin, nullptr);
    // Kept across the selection so that a reused clip can be told from a rebuilt one showing the
    // same symbol.
    rt::MovieClip* circle = skin->circle();
    b->setSelected(true);
    s.settle();
    EXPECT_EQ(skin->circle(), circle);
    EXPECT_EQ(skin->symbolIcon()->symbol(), "RadioButton_upSymbolSelected");
    // The mark is drawn in the symbol colour.
    const QImage picture = SceneHelpers::renderItem(*skin->symbolIcon());
    const QColor centre = picture.pixelColor(picture.rect().center());
    // rgb() carries an alpha byte of 0xFF, so the mask leaves the colour alone: 0xFF002040 becomes
    // 0x002040.
    EXPECT_EQ(centre.rgb() & 0xFFFFFF, 0x002040u);
    // Circle at the start, label 2 px after it, both centred across the row.
    const QRectF c = circle->mapRectToParent(circle->boundingRect());
    const QRectF l = skin->labelDisplay()->mapRectToParent(skin->labelDisplay()->boundingRect());
    EXPECT_EQ(c.left(), 0);
    EXPECT_EQ(c.size(), QSizeF(45, 45)); // 30 px art at DPI 240
    EXPECT_EQ(l.left(), c.right() + 2);
    EXPECT_NEAR(c.center().y(), skin->height() / 2, 1);
    // The mark lies exactly over the circle because both have the same position.
    EXPECT_EQ(skin->symbolIcon()->pos(), circle->pos());
}

TEST(RadioButtonSkinTest, PressingChangesTheCircleAndDisablingHalvesTheAlpha)
{
    DialogStage s;
    rt::RadioButtonGroup group;
    rt::RadioButton* b = placeRadio(s, QStringLiteral("Angle 2"), &group);
    auto* skin = qobject_cast<RadioButtonSkin*>(b->skin());
    SceneHelpers::press(s.stage->scene(), SceneHelpers::centerOf(*b));
    s.settle();
    EXPECT_EQ(skin->circle()->symbol(), "RadioButton_down");
    // Still the unselected mark: the press alone does not select, the release over the button
    // does.
    EXPECT_EQ(skin->symbolIcon()->symbol(), "RadioButton_downSymbol");
    SceneHelpers::release(s.stage->scene(), SceneHelpers::centerOf(*b));
    s.settle();
    EXPECT_TRUE(b->selected());
    EXPECT_EQ(skin->symbolIcon()->symbol(), "RadioButton_upSymbolSelected");
    b->setEnabled(false);
    s.settle();
    // The dimming sits on the skin as a whole, so the selected art stays in place under it.
    EXPECT_EQ(skin->opacity(), 0.5);
    EXPECT_EQ(skin->symbolIcon()->symbol(), "RadioButton_upSymbolSelected");
}

// The radio buttons of one pop-up or screen read as one set: where one label must be drawn
// smaller to fit beside its circle, all are drawn at that size, and at their own again once
// none must. Radio buttons elsewhere are a set of their own.
TEST(RadioButtonSkinTest, TheOptionsOfOneTreeShrinkTheirLabelsTogether)
{
    DialogStage s(QSize(480, 800), 240);
    rt::RadioButtonGroup group;
    rt::RadioButtonGroup elsewhere;
    auto* row = new rt::HGroup;
    row->setParentItem(&s.stage->layer(rt::Stage::Layer::Screen));
    auto* tight = new rt::RadioButton(QStringLiteral("Wonderful"));
    // At DPI 240 the circle and its gap take 45 + 2 px, which leaves at most 53 of the 100 for the
    // word.
    tight->setWidth(100);
    auto* loose = new rt::RadioButton(QStringLiteral("Low"));
    for (rt::RadioButton* b : {tight, loose}) {
        b->setGroup(&group);
        row->addElement(b);
    }
    // Has the same text as loose but stands outside the row and in another group, so it gives the
    // size of a label that nothing shrinks.
    rt::RadioButton* alone = placeRadio(s, QStringLiteral("Low"), &elsewhere);
    s.settle();
    // The drawn size is the font's pixel size times the item's scale, so shrinking by either one
    // counts: 24 px at scale 0.75 is 18.
    const auto shownPx = [](const rt::RadioButton* b) {
        const rt::TextField* label = b->skin()->labelDisplay();
        return label->shownFont().pixelSize() * label->scale();
    };
    const qreal own = shownPx(alone);
    EXPECT_LT(shownPx(tight), own);
    EXPECT_DOUBLE_EQ(shownPx(loose), shownPx(tight));
    EXPECT_LE(tight->skin()->labelDisplay()->sceneBoundingRect().right(),
              tight->sceneBoundingRect().right() + 0.5);

    // The short word fits, so tight no longer holds the set down. loose must grow back although
    // nothing was changed on it.
    tight->setLabel(QStringLiteral("On"));
    s.settle();
    EXPECT_DOUBLE_EQ(shownPx(tight), own);
    EXPECT_DOUBLE_EQ(shownPx(loose), own);
}

TEST(RadioButtonSkinTest, Artifacts)
{
    // The first entry names std::pair because the element type of a braced list cannot be deduced
    // from nested braces alone.
    for (const auto& [size, dpi] :
         {std::pair{QSize(320, 480), 160}, {QSize(480, 800), 240}, {QSize(640, 1136), 320}}) {
        DialogStage s(size, dpi);
        const struct
        {
            const char* name;
            bool selected, pressed, enabled;
        } rows[] = {{"up", false, false, true},        {"upAndSelected", true, false, true},
                    {"down", false, true, true},       {"downAndSelected", true, true, true},
                    {"disabled", false, false, false}, {"disabledAndSelected", true, false, false}};
        for (const auto& r : rows) {
            rt::RadioButtonGroup group;
            rt::RadioButton* b = placeRadio(s, QStringLiteral("High"), &group);
            b->setSelected(r.selected);
            b->setEnabled(r.enabled);
            // Settled before the press so that centerOf() works on the final layout. The settle
            // after the press brings the pressed state to the skin.
            s.settle();
            if (r.pressed)
                SceneHelpers::press(s.stage->scene(), SceneHelpers::centerOf(*b));
            s.settle();
            SceneHelpers::savePng(SceneHelpers::renderItem(*b, 1, QColor(0x33, 0x33, 0x33), 6),
                                  QStringLiteral("dialogs/radio/%1/%2").arg(dpi).arg(QLatin1String(r.name)));
            // Released far outside the button, which ends the press without a click on it and
            // before the button is deleted.
            if (r.pressed)
                SceneHelpers::release(s.stage->scene(), QPointF(-100, -100));
            // Deleted in each pass so that the next button stands alone on the stage, and before
            // the group it belongs to goes out of scope.
            delete b;
        }
    }
}

} // namespace
