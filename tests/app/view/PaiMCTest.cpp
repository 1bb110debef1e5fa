/*
 * Checks a single card clip and the factory that makes it. A card id alone decides the suit frame,
 * the rank frame, the digit colour and the short name, while the deal position and banker flag
 * come from a record. One test counts pixels to prove the ink colour, and the last lays out the
 * deck as pictures.
 */
#include "view/PaiMC.h"
#include "view/gamestage/PaiFactory.h"
#include "vos/PaiValue.h"

#include "runtime/display/MovieClip.h"

#include "support/SceneHelpers.h"

#include <QGraphicsScene>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

TEST(PaiMCTest, SuitRankAndColourFollowTheCardId)
{
    // The suit is id / 13 and the rank frame id mod 13 + 1. For 35 that is suit 2, shown on frame
    // 4, and rank frame 10. The name is the suit counted from 1, then a rank sign, with A for ten:
    // "3A". Id 60 is past the deck: it has no suit digit, falls back to suit frame 3, and 60 mod
    // 13 = 8 gives rank frame 9.
    struct Case
    {
        double id;
        int suitFrame;
        int rankFrame;
        bool red;
        const char* pname;
    };
    const Case cases[] = {
        {0, 2, 1, true, "11"},    {12, 2, 13, true, "1K"}, {13, 1, 1, false, "21"}, {25, 1, 13, false, "2K"},
        {26, 4, 1, true, "31"},   {35, 4, 10, true, "3A"}, {38, 4, 13, true, "3K"}, {39, 3, 1, false, "41"},
        {51, 3, 13, false, "4K"}, {60, 3, 9, false, "9"},
    };
    for (const Case& c : cases) {
        PaiMC card(c.id);
        EXPECT_EQ(card.huase_mc->currentFrame(), c.suitFrame) << c.id;
        EXPECT_EQ(card.num1_mc->currentFrame(), c.rankFrame) << c.id;
        EXPECT_EQ(card.num2_mc->currentFrame(), c.rankFrame) << c.id;
        EXPECT_EQ(card.redDigits(), c.red) << c.id;
        EXPECT_EQ(card.pname(), QString::fromLatin1(c.pname)) << c.id;
        EXPECT_EQ(card.huase(), c.suitFrame) << c.id;
        EXPECT_EQ(card.num(), c.rankFrame - 1) << c.id;
    }
}

TEST(PaiMCTest, FactoryMakesANewCardEachTimeWithItsRecord)
{
    PaiFactory::init();
    auto a = PaiFactory::getPai(7);
    auto b = PaiFactory::getPai(7);
    // Cards with the same id must be separate objects, since each has its own position and owner.
    EXPECT_NE(a.get(), b.get());
    EXPECT_FALSE(a->isBanker());
    EXPECT_EQ(a->position, 0);
    PaiValue v;
    v.id = 40;
    v.position = 4;
    v.isBanker = true;
    auto c = PaiFactory::getPai(v);
    EXPECT_EQ(c->id(), 40);
    EXPECT_EQ(c->position, 4);
    EXPECT_TRUE(c->isBanker());
}

TEST(PaiMCTest, RedDigitsAreRedAndBlackOnesBlack)
{
    auto inkOf = [](PaiMC& card) {
        // Enlarged four times, so the digit has enough solid pixels to count.
        const QImage img = SceneHelpers::renderItem(*card.num1_mc, 4);
        int red = 0, black = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                // Skips the background and the soft edges, whose blended colours would blur the
                // count.
                if (c.alpha() < 200)
                    continue;
                red += c.red() > 200 && c.green() < 70;
                black += c.red() < 70 && c.green() < 70;
            }
        return std::pair{red, black};
    };
    // Both are aces, from a red and a black suit, so the shape is the same and the ink alone
    // differs.
    PaiMC heart(0), spade(13);
    auto [r1, b1] = inkOf(heart);
    auto [r2, b2] = inkOf(spade);
    // The lower bound also catches a digit that was not drawn at all, which a check for zero wrong
    // pixels would pass.
    EXPECT_GT(r1, 40);
    EXPECT_EQ(b1, 0);
    EXPECT_EQ(r2, 0);
    EXPECT_GT(b2, 40);
}

// The whole deck and the back, for a person to judge; at 1x and at 2.5x to show the art stays crisp.
TEST(PaiMCTest, DeckArtifacts)
{
    for (qreal scale : {1.0, 2.5}) {
        QGraphicsScene scene;
        const qreal gap = 6;
        for (int id = 0; id < 52; ++id) {
            auto card = PaiFactory::getPai(id);
            card->setScale(scale);
            // Thirteen columns by rank and four rows by suit: id 27 goes to column 1, row 2, both
            // counted from 0.
            card->setPos(gap + (id % 13) * (PaiMC::kWidthPx * scale + gap),
                         gap + (id / 13) * (PaiMC::kHeightPx * scale + gap));
            scene.addItem(card.release()); // the scene owns its items
        }
        auto* back = new rt::MovieClip(PaiMC::ART, QStringLiteral("cardback"));
        back->setScale(scale);
        // Row 4, below the four suits, which is why the picture is five rows high.
        back->setPos(gap, gap + 4 * (PaiMC::kHeightPx * scale + gap));
        scene.addItem(back);
        const QRectF all(0, 0, gap + 13 * (PaiMC::kWidthPx * scale + gap),
                         gap + 5 * (PaiMC::kHeightPx * scale + gap));
        const QImage img = SceneHelpers::renderScene(scene, all, 1, QColor(0x0e, 0x5a, 0x36));
        SceneHelpers::savePng(img, scale == 1.0 ? "cards/deck" : "cards/deck_large");
    }
}

} // namespace
