// The shell's own art: sizes the screens rely on, the caption's loop and the
// table letters, and pictures of each symbol at the three DPI scales.

#include "view/BgBmd.h"
#include "view/desklist/DeskListBg.h"
#include "view/desklist/DeskListTileMC.h"
#include "view/login/LoginBgMC.h"
#include "view/logo/LogoMC.h"

#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

#include "support/SceneHelpers.h"

#include <QGraphicsScene>

#include <gtest/gtest.h>

namespace {

const qreal kScales[] = {1, 1.5, 2}; // DPI 160, 240, 320

// The suffix is the scale times the 160 DPI base, so 1.5 gives "240". The cast to int loses
// nothing, because 1, 1.5 and 2 are exact in binary.
QString scaleName(qreal s)
{
    return QString::number(int(s * 160));
}

TEST(ShellArt, NaturalSizes)
{
    BgBmd bg;
    EXPECT_EQ(QSizeF(bg.width(), bg.height()), BgBmd::kSize);
    LogoMC logo;
    EXPECT_EQ(QSizeF(logo.width(), logo.height()), LogoMC::kSize);
    DeskListBg deskBg;
    EXPECT_EQ(QSizeF(deskBg.width(), deskBg.height()), QSizeF(240, 360));
    LoginBgMC loginBg;
    EXPECT_EQ(QSizeF(loginBg.width(), loginBg.height()), QSizeF(320, 480));
    DeskListTileMC tile;
    // The height has a fraction, so the tile is compared within 0.1 and not for exact equality as
    // the whole-numbered sizes above are.
    EXPECT_NEAR(tile.width(), 160.0, 0.1);
    EXPECT_NEAR(tile.height(), 117.85, 0.1);
    // The game name and the letter lie inside the button picture.
    EXPECT_TRUE(QRectF(0, 0, tile.width(), tile.height())
                    .contains(tile.label_mc->mapRectToParent(tile.label_mc->boundingRect())));
}

TEST(ShellArt, CaptionAddsADotAtFramesFiveTenAndFifteen)
{
    LogoMC logo;
    // The frame numbers below assume this loop length, so a different one ends the test here.
    ASSERT_EQ(logo._txt->totalFrames(), LogoMC::kCaptionFrames);
    EXPECT_TRUE(logo._txt->isPlaying());
    EXPECT_TRUE(logo.v_txt->text().isEmpty()) << "the version line is the loading screen's to write";
    // Dots are drawn right of the chip: a frame with more dots is wider in ink.
    auto inkWidth = [&](int frame) {
        // Parking the caption on the frame keeps the render independent of playback.
        logo._txt->gotoAndStop(frame);
        const QImage image = SceneHelpers::renderItem(*logo._txt, 2);
        // Columns are scanned left to right, so the last hit is the rightmost column with a pixel
        // of alpha above 40. An empty picture yields 0.
        int right = 0;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (qAlpha(image.pixel(x, y)) > 40)
                    right = x;
        return right;
    };
    // Equal widths inside a step and a rise at 5, 10 and 15 pin down the exact frame where a dot
    // appears.
    EXPECT_EQ(inkWidth(1), inkWidth(4));
    EXPECT_LT(inkWidth(4), inkWidth(5));
    EXPECT_EQ(inkWidth(5), inkWidth(9));
    EXPECT_LT(inkWidth(9), inkWidth(10));
    EXPECT_LT(inkWidth(14), inkWidth(15));
    EXPECT_EQ(inkWidth(15), inkWidth(19));
}

TEST(ShellArt, TheVersionLineAsksForItsOwnFontAndFallsBackForTheRest)
{
    LogoMC logo;
    // The order matters as well as the names: Qt tries the families from first to last.
    EXPECT_EQ(logo.v_txt->font().families(),
              QStringList{QStringLiteral("宋体")} + rt::TextField::defaultFamilies());
    EXPECT_EQ(logo.v_txt->font().pixelSize(), 12);
    // Where the font is missing the line still draws, in a fallback family.
    logo.v_txt->setText(QStringLiteral("版本1.0.0"));
    const QImage image = SceneHelpers::renderItem(*logo.v_txt, 2);
    int ink = 0;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            ink += qAlpha(image.pixel(x, y)) > 40;
    // The threshold is low on purpose: it proves that something was drawn, whichever family
    // supplied the glyphs.
    EXPECT_GT(ink, 50);
}

TEST(ShellArt, TileLettersRunFromAToP)
{
    DeskListTileMC tile;
    EXPECT_EQ(tile.label_mc->totalFrames(), DeskListTileMC::kLetters);
    EXPECT_EQ(tile.name_txt->text(), QString::fromUtf8("百家乐"));
    for (int n = 1; n <= DeskListTileMC::kLetters; ++n) {
        tile.setLabelIndex(n);
        // Labels count from 1, so n = 1 gives A and n = 16 would give P.
        EXPECT_EQ(tile.label(), QString(QChar(u'A' + n - 1)));
    }
}

TEST(ShellArt, Pictures)
{
    for (qreal s : kScales) {
        const QString dpi = scaleName(s);
        LogoMC logo;
        // Frame 17 lies past the last step at 15, so the picture shows the caption with its three
        // dots.
        logo._txt->gotoAndStop(17);
        logo.v_txt->setText("Version1.0.0");
        SceneHelpers::savePng(SceneHelpers::renderItem(logo, s), "shell/art/LogoMC-" + dpi);
        LoginBgMC loginBg;
        SceneHelpers::savePng(SceneHelpers::renderItem(loginBg, s), "shell/art/LoginBgMC-" + dpi);
        DeskListBg deskBg;
        SceneHelpers::savePng(SceneHelpers::renderItem(deskBg, s), "shell/art/DeskListBg-" + dpi);

        QGraphicsScene scene;
        const char* names[] = {"Baccarat", "百家樂", "百家乐", "บาคาร่า"};
        for (int n = 0; n < 10; ++n) {
            auto* tile = new DeskListTileMC;
            tile->setLabelIndex(n + 1);
            tile->setGameName(QString::fromUtf8(names[n % 4]));
            // Two columns of five: the last tile (n = 9) sits at 180, 522 and ends near 340, 640,
            // inside the 350 by 650 picture.
            tile->setPos(10 + (n % 2) * 170, 10 + (n / 2) * 128);
            // The scene takes ownership, so the tiles are deleted with it at the end of each pass.
            scene.addItem(tile);
        }
        SceneHelpers::savePng(
            SceneHelpers::renderScene(scene, QRectF(0, 0, 350, 650), s, QColor(0x0e, 0x20, 0x38)),
            "shell/art/tiles-" + dpi);
    }
}

} // namespace
