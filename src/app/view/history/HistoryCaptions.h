#pragma once
// The three tab captions of the history board (big road, bead plate, derived
// roads, top to bottom), in the current language, redrawn on every language
// change. It takes no touches, so a touch on a caption reaches the tab below it.

#include <QGraphicsObject>
#include <QStringList>

class HistoryCaptions : public QGraphicsObject
{
    Q_OBJECT
public:
    static constexpr qreal WIDTH = 40.8;
    static constexpr qreal HEIGHT = 107.75;

    explicit HistoryCaptions(QGraphicsItem* parent = nullptr);

    // The captions of a language frame (1 traditional Chinese, 2 simplified
    // Chinese, 3 English, 4 Thai); other frames give the English ones.
    static QStringList captions(int languageFrame);
    // The vertical centres of the captions, in the item's own pixels.
    void setCentres(qreal first, qreal second, qreal third);
    // The horizontal centre of the captions and the widest a caption may be drawn.
    void setColumn(qreal centreX, qreal maxWidth);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    qreal m_centres[3] = {6, 53.5, 101};
    qreal m_centreX = WIDTH / 2;
    qreal m_maxWidth = WIDTH;
};
