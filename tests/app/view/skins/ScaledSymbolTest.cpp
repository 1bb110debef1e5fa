/*
 * Checks that a symbol with a scaling grid keeps its outer parts when resized while the middle
 * takes up the rest. A table first drives sliceEdges() along one axis at a time. Two real faces,
 * one with a grid and one without, are then resized and rendered to see the effect in pixels. The
 * last test only saves pictures.
 */
#include "view/skins/ScaledSymbol.h"

#include "assets/btn3/Up.h"
#include "assets/cancelButton/Down.h"
#include "assets/okButton/Up.h"
#include "view/skins/ViewMenuItem_down.h"

#include "support/SceneHelpers.h"

#include <QGraphicsScene>

#include <gtest/gtest.h>

namespace {

// One axis of a slice: natural is the art's length, from and to bound the part that stretches,
// target is the wanted length and k multiplies the kept ends.
struct SliceCase
{
    const char* what;
    qreal natural, from, to, target, k;
    ScaledSymbol::Edges expected;
};

TEST(ScaledSymbolTest, SliceEdgesKeepTheOuterPartsAndStretchTheMiddle)
{
    // At k = 2 the kept ends of 13.5 and 48 - 40.5 = 7.5 become 27 and 15, so the middle runs from
    // 27 to 86 - 15 = 71. With a target of 10.5 the ends need 21, so both are halved to 6.75 and
    // 3.75 and the middle has no length left.
    const SliceCase cases[] = {
        {"OK up, twice as wide: 14 left and 13 right kept", 130, 14, 117, 260, 1, {0, 14, 247, 260}},
        {"OK up, twice as high: 13.5 top and 7.5 bottom kept", 48, 13.5, 40.5, 96, 1, {0, 13.5, 88.5, 96}},
        {"cancel down, twice as wide: 32.5 each side", 130, 32.5, 97.5, 260, 1, {0, 32.5, 227.5, 260}},
        {"menu item down at 318: 8 left, 5 right", 159, 8, 154, 318, 1, {0, 8, 313, 318}},
        {"natural size: identity", 130, 14, 117, 130, 1, {0, 14, 117, 130}},
        {"DPI 320 doubles the kept parts", 48, 13.5, 40.5, 86, 2, {0, 27, 71, 86}},
        {"too small: the kept parts shrink together", 48, 13.5, 40.5, 10.5, 1, {0, 6.75, 6.75, 10.5}},
        {"zero size", 130, 14, 117, 0, 1, {0, 0, 0, 0}},
    };
    for (const SliceCase& c : cases) {
        const ScaledSymbol::Edges e = ScaledSymbol::sliceEdges(c.natural, c.from, c.to, c.target, c.k);
        for (int i = 0; i < 4; ++i)
            EXPECT_DOUBLE_EQ(e[i], c.expected[i]) << c.what << " edge " << i;
    }
}

// Alpha of the pixel at (x, y) of the symbol drawn alone at its size.
int alphaAt(ScaledSymbol& s, int x, int y)
{
    return qAlpha(SceneHelpers::renderItem(s).pixel(x, y));
}

TEST(ScaledSymbolTest, StretchedFaceKeepsItsRoundedCorners)
{
    assets::okButton::Up face;
    EXPECT_EQ(face.naturalSize(), QSizeF(130, 48));
    face.setSize(QSizeF(400, 48));
    // The corner pixel stays outside the rounded rectangle, as at the natural size;
    // stretched whole it would be covered.
    EXPECT_LT(alphaAt(face, 0, 0), 80);
    // The last pixel of the 400 x 48 face, diagonally opposite the first.
    EXPECT_LT(alphaAt(face, 399, 47), 80);
    // An opaque centre shows that the low corner alphas do not come from an empty picture.
    EXPECT_EQ(alphaAt(face, 200, 24), 255);
}

TEST(ScaledSymbolTest, FaceWithoutGridStretchesWhole)
{
    assets::btn3::Up face;
    EXPECT_EQ(face.naturalSize(), QSizeF(106, 36));
    EXPECT_TRUE(face.scalingGrid().isEmpty());
    face.setSize(QSizeF(212, 36));
    EXPECT_EQ(SceneHelpers::renderItem(face).size(), QSize(212, 36));
}

TEST(ScaledSymbolTest, Artifacts)
{
    const struct
    {
        const char* name;
        QSizeF size;
        qreal k;
    } sizes[] = {
        {"natural", {}, 1}, {"wide", {300, 48}, 1}, {"tall", {130, 96}, 1}, {"dpi320", {400, 86}, 2}};
    for (const auto& s : sizes) {
        QGraphicsScene scene;
        scene.setSceneRect(0, 0, 420, 120);
        auto add = [&](ScaledSymbol* f, qreal y) {
            // The natural row has an empty size, so setSize() is skipped and the face keeps its
            // own.
            if (!s.size.isEmpty())
                f->setSize(s.size);
            f->setGridScale(s.k);
            f->setPos(10, y);
            scene.addItem(f);
        };
        auto* ok = new assets::okButton::Up;
        add(ok, 10);
        auto* cancel = new assets::cancelButton::Down;
        // The scene is fitted once the first face's height is known. For tall that is 2 * (96 +
        // 20) + 10 = 242, with the second face at y = 126.
        scene.setSceneRect(0, 0, 420, 2 * (ok->size().height() + 20) + 10);
        add(cancel, ok->size().height() + 30);
        SceneHelpers::savePng(SceneHelpers::renderScene(scene, {}, 1, QColor(0x33, 0x33, 0x33)),
                              QStringLiteral("dialogs/art/faces-%1").arg(s.name));
    }
    QGraphicsScene scene;
    auto* down = new ViewMenuItem_down;
    // 318 is twice the natural width of 159 used for this item in the slice table.
    down->setSize(QSizeF(318, 101));
    scene.addItem(down);
    SceneHelpers::savePng(
        SceneHelpers::renderScene(scene, QRectF(0, 0, 318, 101), 1, QColor(0xE2, 0xE7, 0xF3)),
        QStringLiteral("dialogs/art/menuitem-down-318"));
}

} // namespace
