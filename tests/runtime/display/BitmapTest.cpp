/*
 * Draws item trees into pixmaps and judges the result by size and by single pixels.
 */
#include "runtime/display/Bitmap.h"
#include "runtime/display/TextField.h"

#include "view/PaiMC.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

TEST(BitmapTest, SnapshotDrawsAnItemTreeAtItsSize)
{
    PaiMC card(0); // ace of the first red suit
    const QPixmap pm = rt::Bitmap::snapshot(card, 2);
    // The card measures 60 by 84, doubled by the scale of 2.
    EXPECT_EQ(pm.size(), QSize(120, 168));
    const QImage img = pm.toImage();
    EXPECT_EQ(QColor(img.pixel(60, 150)).rgb(), QColor(Qt::white).rgb()) << "the face";
    int red = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 50; ++x) {
            const QColor c = img.pixelColor(x, y);
            // Adds 1 for each clearly red, opaque pixel; the loose limits allow for smoothed
            // edges.
            red += c.red() > 200 && c.green() < 60 && c.alpha() > 200;
        }
    EXPECT_GT(red, 30) << "the red digit in the corner";
    rt::Bitmap copy(pm);
    EXPECT_EQ(copy.width(), 120);
}

TEST(BitmapTest, HiddenChildrenAreLeftOut)
{
    rt::TextField text;
    text.setText("visible");
    auto* hidden = new rt::TextField(&text);
    hidden->setText("a hidden child far away");
    hidden->setPos(0, 40);
    hidden->setVisible(false);
    const QImage img = rt::Bitmap::snapshot(text).toImage();
    // Starts just above the hidden child at 40. A snapshot cropped to the visible text may end
    // before that, and then there is nothing to check.
    for (int y = 38; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ASSERT_EQ(qAlpha(img.pixel(x, y)), 0);
}

} // namespace
