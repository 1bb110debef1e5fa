#pragma once
// A button face of the betting bar, drawn by code at the size shown: a rounded
// plate shaded from a light to a dark colour with a rim; frame 1 is the up look,
// frame 2 the pressed look (darker, one unit lower) while a press lasts. A face
// with a well has a dark pill at its top for the area's running total.
// Main thread only.

#include "runtime/display/MovieClip.h"

#include <QColor>

class BetBarButton : public rt::MovieClip
{
    Q_OBJECT
public:
    struct Face
    {
        QColor top;
        QColor bottom;
        QColor rim;
        bool well;
    };
    static constexpr int kUpFrame = 1;
    static constexpr int kDownFrame = 2;

    BetBarButton(const QSizeF& size, const Face& face, QGraphicsItem* parent = nullptr);
    ~BetBarButton() override;

protected:
    void paintFrame(QPainter* painter, int frame) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    bool sceneEvent(QEvent* event) override;

private:
    Face m_face;
};
