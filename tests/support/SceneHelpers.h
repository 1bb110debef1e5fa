#pragma once
// Scene helpers for tests: find an item by objectName, send taps, clicks and
// swipes to the scene at an item (mouse events through the scene's own hit
// testing, so what is on top gets them), render the scene or one item to an
// image and write images as PNG files under TAVRINO_ARTIFACTS_DIR.

#include <QGraphicsItem>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QImage>
#include <QString>

namespace SceneHelpers {

// The first item (depth first, in stacking order) with that objectName, or null.
QGraphicsObject* findItem(const QGraphicsScene& scene, const QString& objectName);
QGraphicsObject* findChildItem(const QGraphicsItem& root, const QString& objectName);
template <class T> T* find(const QGraphicsScene& scene, const QString& objectName)
{
    return dynamic_cast<T*>(findItem(scene, objectName));
}

// The item's centre in scene coordinates.
QPointF centerOf(const QGraphicsItem& item);

void press(QGraphicsScene& scene, QPointF scenePos);
void move(QGraphicsScene& scene, QPointF scenePos);
void release(QGraphicsScene& scene, QPointF scenePos);
// Press and release at one point.
void tap(QGraphicsScene& scene, QPointF scenePos);
// A tap at the item's centre (or at offset from its top-left corner, in its units).
void tapItem(const QGraphicsItem& item);
void tapItemAt(const QGraphicsItem& item, QPointF localPos);
// Press at from, move in steps to to, release there.
void swipe(QGraphicsScene& scene, QPointF from, QPointF to, int steps = 8);
// Brings item whole into the box of the scroller that clips it (the nearest rt::Scroller
// above it) as a finger would: swipes over that box, each by at most its height. Returns the
// swipes made (0 when it shows already), or -1 when it does not show after maxSwipes or has no
// scroller to move it.
int swipeIntoView(const QGraphicsItem& item, int maxSwipes = 1);

// The scene's rect (or rect) at scale; background transparent unless given.
QImage renderScene(QGraphicsScene& scene, QRectF rect = {}, qreal scale = 1,
                   const QColor& background = Qt::transparent);
// The item and its children alone, at scale, margin px around. An item on a scene is
// rendered with that scene's other items hidden.
QImage renderItem(QGraphicsItem& item, qreal scale = 1, const QColor& background = Qt::transparent,
                  int marginPx = 0);
// Writes image to <artifacts>/<name>.png (folders made as needed); returns the path.
QString savePng(const QImage& image, const QString& name);

} // namespace SceneHelpers
