// Renders the history board for a long shoe so a person can check it by eye
// (build/artifacts/history_*.png), and checks that nothing is drawn outside a board.

#include "Hands.h"

#include "view/LabelMC.h"
#include "view/Langnage.h"
#include "view/history/DaluMC.h"
#include "view/history/HistoryBar.h"
#include "view/history/HistoryTabButton.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>

namespace {

constexpr int kScale = 3;
const QColor kFelt(0x0b, 0x3d, 0x2e);

// 72 hands: dragons on both sides, chops, ties inside and between streaks, pairs.
const QString kLongShoe = QStringLiteral(
    "B7,B6p,P8,P9,P5b,T6,B7,P4,B8bp,B9,B6,B7,B8,B9,B7,T8,B6,P9,P8,T4,P7,B5,P3p,B7,T9,P8,P6,B8,B7b,"
    "P9,P8,P7,P6,P5,P9,P8,T7,P6,B9,B8,P7,B6,P5,B8,B9p,T3,B6,P8,P9,B7,P6,B5,B8,B9,P7,P8,T6,P9,B8,B7,"
    "B6,B5,P9,B8,P7p,P8,B9,T0,B7,B6,P9bp,B8");

void tap(QGraphicsScene& scene, QGraphicsItem* item)
{
    const QPointF at = item->mapToScene(item->boundingRect().center());
    for (QEvent::Type type : {QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseRelease}) {
        QGraphicsSceneMouseEvent e(type);
        e.setScenePos(at);
        e.setButton(Qt::LeftButton);
        QApplication::sendEvent(&scene, &e);
    }
}

QImage render(QGraphicsScene& scene, const QRectF& source, const QColor& background, int scale)
{
    QImage image(int(source.width() * scale), int(source.height() * scale),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    scene.render(&painter, QRectF(image.rect()), source);
    return image;
}

QString artifact(const QString& name)
{
    QDir().mkpath(QStringLiteral(TAVRINO_ARTIFACTS_DIR));
    return QStringLiteral(TAVRINO_ARTIFACTS_DIR) + QLatin1Char('/') + name;
}

// Draws the shoe on each of the three boards: one PNG per board and one sheet of all three.
void renderShoe(const QList<Record>& shoe, const QString& name)
{
    QGraphicsScene scene;
    auto* bar = new HistoryBar;
    scene.addItem(bar);
    bar->onGameInfo(QVariantMap{{QStringLiteral("noRound"), shoe.size() + 1}});
    bar->onGetData(shoe);
    ASSERT_EQ(bar->data().size(), shoe.size());

    const QRectF panel = bar->sceneBoundingRect();
    const struct
    {
        HistoryTabButton* tab;
        const char* board;
    } views[] = {
        {bar->dalu_btn(), "big_road"}, {bar->zzl_btn(), "bead_plate"}, {bar->zll_btn(), "derived_roads"}};
    QImage sheet(int(panel.width() * kScale), int(panel.height() * kScale) * 3,
                 QImage::Format_ARGB32_Premultiplied);
    QPainter sheetPainter(&sheet);
    int row = 0;
    for (const auto& v : views) {
        tap(scene, v.tab);
        ASSERT_EQ(v.tab->currentFrame(), 2);
        const QImage image = render(scene, panel, kFelt, kScale);
        EXPECT_TRUE(
            image.save(artifact(name + QLatin1Char('_') + QLatin1String(v.board) + QStringLiteral(".png"))));
        sheetPainter.drawImage(0, row++ * image.height(), image);
    }
    sheetPainter.end();
    EXPECT_TRUE(sheet.save(artifact(name + QStringLiteral(".png"))));
}

TEST(HistoryBarRenderTest, LongShoeOnAllThreeBoards)
{
    const QList<Record> shoe = hands(kLongShoe);
    ASSERT_GE(shoe.size(), 60);
    renderShoe(shoe, QStringLiteral("history_board"));
}

// A long banker dragon: the big road wraps it into the next columns and the
// derived roads fold their long runs along the bottom row.
TEST(HistoryBarRenderTest, DragonShoe)
{
    renderShoe(hands(QStringLiteral("P5,B6,P7,B8,P8,P9,B7,P6,") + times(14, "B8") +
                     ",T4,B9p,P6,P7,B5,P8,P9,P7," + times(9, "B6") + ",P7b,B8"),
               QStringLiteral("history_dragon"));
}

// The owner fits the board to its box: the panel fills the width and sits on the box's bottom edge.
TEST(HistoryBarRenderTest, FittedToABox)
{
    QGraphicsScene scene;
    auto* bar = new HistoryBar;
    scene.addItem(bar);
    bar->onGameInfo(QVariantMap{{QStringLiteral("noRound"), 80}});
    bar->onGetData(hands(kLongShoe));
    const QRectF box(0, 0, 720, 420);
    bar->scale(box.width(), box.height());
    EXPECT_EQ(bar->sceneBoundingRect(), QRectF(0, 420 - 720.0 * 160 / 315, 720, 720.0 * 160 / 315));
    const QImage image = render(scene, box, kFelt, 1);
    EXPECT_TRUE(image.save(artifact(QStringLiteral("history_board_fitted.png"))));
    // Above the panel lies the box's own background.
    EXPECT_EQ(image.pixelColor(360, 20), kFelt);
}

TEST(HistoryBarRenderTest, TabCaptionsInEveryLanguage)
{
    const double previous = Langnage::currentFrame();
    QGraphicsScene scene;
    auto* bar = new HistoryBar;
    scene.addItem(bar);
    const QRectF tabs(0, 0, 90, HistoryBar::HEIGHT);
    QImage sheet(int(tabs.width()) * kScale * 4, int(tabs.height()) * kScale,
                 QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&sheet);
    for (int frame = 1; frame <= 4; ++frame) {
        Langnage::setLangnage(frame);
        ASSERT_EQ(bar->label_mc()->currentFrame(), frame);
        painter.drawImage(int(tabs.width()) * kScale * (frame - 1), 0, render(scene, tabs, kFelt, kScale));
    }
    painter.end();
    Langnage::setLangnage(previous);
    EXPECT_TRUE(sheet.save(artifact(QStringLiteral("history_tab_captions.png"))));
}

// Eight leading ties put cells in rows 6 and 7, below the grid: they are clipped
// to the board and leave whatever lies under it untouched.
TEST(HistoryBarRenderTest, CellsBelowTheGridAreClipped)
{
    QGraphicsScene scene;
    auto* board = new DaluMC;
    scene.addItem(board);
    board->init(hands(times(8, "T5") + ",B7,B8"));
    ASSERT_GT(board->cells()[7]->yy(), 5);

    const QColor marker(0xff, 0x00, 0xff);
    const QRectF area(0, 0, 240, 210);
    const QImage image = render(scene, area, marker, 1);
    EXPECT_TRUE(image.save(artifact(QStringLiteral("history_big_road_leading_ties.png"))));
    const QRect grid = board->boundingRect().toAlignedRect();
    int outside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!grid.contains(x, y) && image.pixelColor(x, y) != marker)
                ++outside;
        }
    }
    EXPECT_EQ(outside, 0);
    // The ties in rows 0-5 are drawn.
    EXPECT_NE(image.pixelColor(12, 12 + 24 * 3), QColor(Qt::white));
}

} // namespace
