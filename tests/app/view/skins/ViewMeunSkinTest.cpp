/*
 * Checks the menu skin's slide and fade, its reversal midway, its columns, dimming,
 * density-dependent spacing and height. Each test builds a MenuStage, which starts with a closed,
 * settled menu of seven items. The tests then open, close or disable it through the menu, move the
 * stage's clock on by hand so that the motions run without waiting, and read the skin's position,
 * opacity or style. The last test saves pictures and asserts nothing.
 */
#include "view/skins/ViewMeunSkin.h"

#include "view/msgbox/HelpIcon.h"
#include "view/msgbox/InfoIcon.h"

#include "support/DialogStage.h"
#include "support/SceneHelpers.h"

#include "runtime/ui/StyleKeys.h"
#include "runtime/ui/ViewMenu.h"
#include "runtime/ui/ViewMenuItem.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

// The power easing of the menu's motions: ease-in fraction f, exponent e.
qreal power(qreal f, qreal e, qreal t)
{
    // Up to f the curve is a power ease-in that ends at the value f; beyond it the mirrored
    // ease-out runs on to 1. With f = 0 only the second part is used, and the f > 0 test keeps t /
    // f from dividing by zero. power(0.5, 3, 0.25) is 0.5 * 0.125 = 0.0625, and power(0, 5, 0.5)
    // is 1 - 0.03125 = 0.96875.
    if (t <= f && f > 0)
        return f * std::pow(t / f, e);
    return f + (1 - f) * (1 - std::pow(1 - (t - f) / (1 - f), e));
}

// A menu on the stage's menu layer with the game table's seven entries.
struct MenuStage
{
    explicit MenuStage(QSize size = {480, 800}, int dpi = 240) : s(size, dpi)
    {
        menu = new rt::ViewMenu(&s.stage->layer(rt::Stage::Layer::Menu));
        QList<rt::ViewMenuItem*> list;
        for (const char* key : {"msg20", "msg21", "msg22", "msg23", "msg24", "msg94", "msg25"}) {
            auto* item = new rt::ViewMenuItem(ResourceUtil::text(QLatin1String(key)));
            item->setParent(&owner);
            item->setObjectName(QLatin1String(key));
            item->setStyle(rt::style::iconPlacement, QStringLiteral("top"));
            item->setIcon(new InfoIcon);
            list << item;
        }
        menu->setItems(list);
        // Laid out here so that a test can read the skin and its measurements right after
        // construction.
        menu->validateNow();
        s.settle();
    }
    // Gives null when the menu carries a skin of another class; the first test asserts that it
    // does not.
    ViewMeunSkin* skin() const { return qobject_cast<ViewMeunSkin*>(menu->skin()); }
    qreal openY() const { return menu->height() - skin()->height(); }
    // Closed, the panel sits half its height lower than open. With a menu 800 high and a skin of
    // 200, open is y = 600 and closed is y = 700.
    qreal closedY() const { return menu->height() - skin()->height() / 2; }

    DialogStage s;
    // Declared after s, so it is destroyed first and deletes the items while the stage still
    // exists.
    QObject owner; // the items' owner, as a screen is
    rt::ViewMenu* menu;
};

TEST(ViewMeunSkinTest, OpensUpwardFadingInAndClosesBackInItsOwnTime)
{
    MenuStage m;
    ASSERT_NE(m.skin(), nullptr);
    m.menu->setViewMenuOpen(true);
    EXPECT_TRUE(m.skin()->isAnimating());
    for (int ms : {20, 20, 20, 20}) {
        m.s.clock.advance(ms);
        // Fade and move are two power easings of one time t: the fade's ease-in of exponent 3
        // (half the way, then an ease-out) and the move's ease-out of exponent 5.
        const qreal opacity = m.skin()->opacity();
        // Inverts the fade to recover t, so the move can be checked without knowing how long the
        // opening takes. An opacity of 0.0625 gives 0.5 * cbrt(0.125) = 0.25.
        const qreal t =
            opacity <= 0.5 ? 0.5 * std::cbrt(2 * opacity) : 1 - 0.5 * std::cbrt(2 * (1 - opacity));
        // The share of the way covered, 0 at the closed place and 1 at the open one. y falls as
        // the panel rises, hence closedY minus y.
        const qreal moved = (m.closedY() - m.skin()->y()) / (m.closedY() - m.openY());
        EXPECT_NEAR(moved, power(0, 5, t), 0.02) << "t " << t;
        EXPECT_NEAR(opacity, power(0.5, 3, t), 1e-6);
    }
    // Together with the four steps before, 180 ms have passed, by which time the opening must be
    // over.
    m.s.clock.advance(100);
    m.s.settle();
    EXPECT_FALSE(m.skin()->isAnimating());
    EXPECT_EQ(m.skin()->y(), m.openY());
    EXPECT_EQ(m.skin()->opacity(), 1);

    m.menu->setViewMenuOpen(false);
    // Stopping 10 ms short and then going the rest of the way pins the closing time to kCloseMs
    // from both sides.
    m.s.clock.advance(rt::ViewMenuSkin::kCloseMs - 10);
    EXPECT_TRUE(m.skin()->isAnimating());
    m.s.clock.advance(10);
    m.s.settle();
    EXPECT_FALSE(m.skin()->isVisible());
    EXPECT_EQ(m.skin()->y(), m.closedY());
}

TEST(ViewMeunSkinTest, AChangeOfMindMidwayPlaysTheMotionBack)
{
    MenuStage m;
    m.menu->setViewMenuOpen(true);
    m.s.clock.advance(60);
    m.menu->setViewMenuOpen(false);
    // Back along the opening curve in the time it took to get there, not in a new closing motion.
    m.s.clock.advance(30);
    // Still moving after 30 ms and finished after 60 shows that the way back is neither a jump nor
    // longer than the way there.
    EXPECT_TRUE(m.skin()->isAnimating());
    m.s.clock.advance(30);
    m.s.settle();
    EXPECT_FALSE(m.skin()->isAnimating());
    EXPECT_FALSE(m.skin()->isVisible());
    EXPECT_EQ(m.skin()->y(), m.closedY());
}

TEST(ViewMeunSkinTest, ThreeAColumnInPortraitSixInLandscape)
{
    const struct
    {
        QSize size;
        int columns;
    } rows[] = {{{480, 800}, 3}, {{800, 480}, 6}};
    for (const auto& r : rows) {
        MenuStage m(r.size);
        m.menu->setViewMenuOpen(true);
        m.s.clock.advance(200);
        m.s.settle();
        // The first row's items stand side by side, the next one starts a new row.
        const QList<QGraphicsItem*> items = m.skin()->elements();
        for (int i = 1; i < r.columns; ++i)
            EXPECT_EQ(items[i]->y(), items[0]->y()) << r.size.width() << " item " << i;
        // The seven items fall into rows of 3, 3 and 1 in portrait and 6 and 1 in landscape, so
        // this index is the first item of the second row in both.
        EXPECT_GT(items[r.columns]->y(), items[0]->y()) << r.size.width();
        // Every item lies inside the panel.
        for (QGraphicsItem* item : items)
            EXPECT_TRUE(m.skin()->boundingRect().contains(item->mapRectToParent(item->boundingRect())))
                << r.size.width() << " " << item->toGraphicsObject()->objectName().toStdString();
    }
}

TEST(ViewMeunSkinTest, ADisabledMenuIsDimmedInBothOrientations)
{
    for (QSize size : {QSize(480, 800), QSize(800, 480)}) {
        MenuStage m(size);
        m.menu->setViewMenuOpen(true);
        // The fade also sets the opacity, so it has to run out first; otherwise a value from the
        // middle of it could be taken for the dimming.
        m.s.clock.advance(200);
        m.menu->setEnabled(false);
        m.s.settle();
        // Only the start of the state's name is compared, so one check serves both orientations.
        EXPECT_TRUE(m.skin()->currentState().startsWith(QLatin1String("disabled"))) << size.width();
        EXPECT_EQ(m.skin()->opacity(), ViewMeunSkin::kDisabledAlpha) << size.width();
        m.menu->setEnabled(true);
        m.s.settle();
        EXPECT_EQ(m.skin()->opacity(), 1) << size.width();
    }
}

TEST(ViewMeunSkinTest, InsetsAndGapsFollowTheDensity)
{
    const struct
    {
        int dpi;
        qreal inset, gap;
    } rows[] = {{160, 1, 1}, {240, 1, 2}, {320, 2, 4}};
    for (const auto& r : rows) {
        MenuStage m(QSize(480, 800), r.dpi);
        const rt::ComputedStyle& st = m.skin()->computedStyle();
        EXPECT_EQ(st.value(ViewMeunSkin::CHROME_INSET).toReal(), r.inset) << r.dpi;
        // The inset is added at the top only. At DPI 320 that makes 2 + 4 = 6 above the items and
        // 4 below.
        EXPECT_EQ(st.padding.top(), r.inset + r.gap) << r.dpi;
        EXPECT_EQ(st.padding.bottom(), r.gap) << r.dpi;
        EXPECT_EQ(st.horizontalGap, r.gap) << r.dpi;
        EXPECT_EQ(st.verticalGap, r.gap) << r.dpi;
    }
}

TEST(ViewMeunSkinTest, MeasuresTwoHundredHighWhileThePanelHoldsItsRows)
{
    for (int dpi : {160, 240, 320}) {
        MenuStage m(QSize(480, 800), dpi);
        // The measured height is the same number at every density. Whether the real height is
        // enough for the rows is checked separately below, once the panel is open.
        EXPECT_EQ(m.skin()->measuredHeight(), ViewMeunSkin::kMeasuredHeightPx) << dpi;
        m.menu->setViewMenuOpen(true);
        m.s.clock.advance(200);
        m.s.settle();
        // Open, the panel rests on the bottom edge and holds every item, at any density.
        EXPECT_EQ(m.skin()->y() + m.skin()->height(), m.menu->height()) << dpi;
        for (QGraphicsItem* item : m.skin()->elements())
            EXPECT_TRUE(m.skin()->boundingRect().contains(item->mapRectToParent(item->boundingRect())))
                << dpi << " " << item->toGraphicsObject()->objectName().toStdString();
        m.menu->setViewMenuOpen(false);
        m.s.clock.advance(200);
        m.s.settle();
        EXPECT_EQ(m.skin()->y(), m.menu->height() - m.skin()->height() / 2) << dpi;
    }
}

TEST(ViewMeunSkinTest, Artifacts)
{
    const struct
    {
        const char* name;
        QSize size;
        int dpi;
    } stages[] = {{"portrait-160", {320, 480}, 160},
                  {"portrait-240", {480, 800}, 240},
                  {"portrait-320", {640, 1136}, 320},
                  {"landscape-240", {800, 480}, 240}};
    for (const auto& st : stages) {
        // A negative time means that the menu is never opened. 40 ms falls within the slide and
        // 300 ms lies past its end.
        for (const auto& [moment, ms] : {std::pair{"closed", -1}, {"midslide", 40}, {"open", 300}}) {
            MenuStage m(st.size, st.dpi);
            m.s.render(); // the backdrop
            if (ms >= 0) {
                m.menu->setViewMenuOpen(true);
                m.s.clock.advance(ms);
            }
            SceneHelpers::savePng(
                SceneHelpers::renderScene(m.s.stage->scene(), QRectF(QPointF(0, 0), QSizeF(st.size))),
                QStringLiteral("dialogs/menu/%1-%2").arg(QLatin1String(st.name), moment));
        }
    }
}

} // namespace
