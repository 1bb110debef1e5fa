/*
 * Finds items by name, feeds synthetic mouse events to a scene, and renders a scene or a single
 * item to an image. The gestures build on each other: a tap is a press and a release, a swipe puts
 * moves between them, and swipeIntoView() repeats swipes until the item shows. They share one
 * remembered press position, so a move or release belongs to the latest press, whichever scene
 * that went to. renderItem() changes the scene for the picture and restores it before returning.
 */
#include "SceneHelpers.h"

#include "runtime/ui/Scroller.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include <algorithm>
#include <functional>

namespace SceneHelpers {

// Tests each child before going down into it, and returns the first match. The root itself is not
// tested.
QGraphicsObject* findChildItem(const QGraphicsItem& root, const QString& objectName)
{
    for (QGraphicsItem* child : root.childItems()) {
        if (QGraphicsObject* obj = child->toGraphicsObject(); obj && obj->objectName() == objectName)
            return obj;
        if (QGraphicsObject* found = findChildItem(*child, objectName))
            return found;
    }
    return nullptr;
}

QGraphicsObject* findItem(const QGraphicsScene& scene, const QString& objectName)
{
    for (QGraphicsItem* item : scene.items(Qt::AscendingOrder)) {
        // items() lists children as well; they are reached through their top-level item, so
        // starting from them would search them again.
        if (item->parentItem())
            continue;
        if (QGraphicsObject* obj = item->toGraphicsObject(); obj && obj->objectName() == objectName)
            return obj;
        if (QGraphicsObject* found = findChildItem(*item, objectName))
            return found;
    }
    return nullptr;
}

QPointF centerOf(const QGraphicsItem& item)
{
    return item.sceneBoundingRect().center();
}

namespace {
QPointF s_pressPos;

void send(QGraphicsScene& scene, QEvent::Type type, QPointF pos, Qt::MouseButtons buttons)
{
    QGraphicsSceneMouseEvent ev(type);
    ev.setScenePos(pos);
    ev.setScreenPos(pos.toPoint());
    ev.setLastScenePos(pos);
    ev.setLastScreenPos(pos.toPoint());
    // Each event carries the press position, from which a receiver can tell how far the pointer
    // has been dragged.
    ev.setButtonDownScenePos(Qt::LeftButton, s_pressPos);
    ev.setButtonDownScreenPos(Qt::LeftButton, s_pressPos.toPoint());
    // A move is caused by no button, while buttons() still reports the one held down. On a release
    // it is the reverse: the button is named but no longer held.
    ev.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
    ev.setButtons(buttons);
    ev.setAccepted(false);
    QApplication::sendEvent(&scene, &ev);
}
} // namespace

void press(QGraphicsScene& scene, QPointF scenePos)
{
    s_pressPos = scenePos;
    send(scene, QEvent::GraphicsSceneMousePress, scenePos, Qt::LeftButton);
}

void move(QGraphicsScene& scene, QPointF scenePos)
{
    send(scene, QEvent::GraphicsSceneMouseMove, scenePos, Qt::LeftButton);
}

void release(QGraphicsScene& scene, QPointF scenePos)
{
    send(scene, QEvent::GraphicsSceneMouseRelease, scenePos, Qt::NoButton);
}

void tap(QGraphicsScene& scene, QPointF scenePos)
{
    press(scene, scenePos);
    release(scene, scenePos);
}

void tapItem(const QGraphicsItem& item)
{
    if (item.scene())
        tap(*item.scene(), centerOf(item));
}

void tapItemAt(const QGraphicsItem& item, QPointF localPos)
{
    if (item.scene())
        tap(*item.scene(), item.mapToScene(localPos));
}

void swipe(QGraphicsScene& scene, QPointF from, QPointF to, int steps)
{
    press(scene, from);
    // The last step has the fraction 1, so the final move lands on the end point before the
    // release. From y 100 to 20 in 8 steps, each move covers 10.
    for (int i = 1; i <= steps; ++i)
        move(scene, from + (to - from) * (qreal(i) / steps));
    release(scene, to);
}

int swipeIntoView(const QGraphicsItem& item, int maxSwipes)
{
    const rt::Scroller* scroller = nullptr;
    for (QGraphicsItem* p = item.parentItem(); p && !scroller; p = p->parentItem())
        scroller = qobject_cast<rt::Scroller*>(p->toGraphicsObject());
    QGraphicsScene* scene = item.scene();
    if (!scroller || !scene)
        return -1;
    const QRectF box = scroller->sceneBoundingRect();
    // The half unit of tolerance keeps rounding in the positions from counting as a hidden edge.
    const auto shows = [&] { return box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(item.sceneBoundingRect()); };
    int swipes = 0;
    while (!shows()) {
        if (swipes == maxSwipes)
            return -1;
        // The finger starts at the edge the item must come in from and moves by what it lacks.
        const QRectF r = item.sceneBoundingRect();
        // With a box from 0 to 200 and an item whose bottom is at 260, this is 200 - 260 - 1 =
        // -61, so the finger goes from 198 up to 137. An item whose top is at -50 gives 51, and
        // the finger goes from 2 down to 53. The extra unit takes the item just past the edge.
        const qreal lacks =
            r.bottom() > box.bottom() ? box.bottom() - r.bottom() - 1 : box.top() - r.top() + 1;
        // Starting 2 units inside one edge, a swipe of at most the height less 4 also ends 2 units
        // inside the other.
        const qreal reach = box.height() - 4;
        const qreal dy = std::clamp(lacks, -reach, reach);
        const QPointF from(box.center().x(), dy < 0 ? box.bottom() - 2 : box.top() + 2);
        swipe(*scene, from, from + QPointF(0, dy), 12);
        ++swipes;
    }
    return swipes;
}

QImage renderScene(QGraphicsScene& scene, QRectF rect, qreal scale, const QColor& background)
{
    // A null rect, which is the default argument, stands for the whole scene.
    if (rect.isNull())
        rect = scene.sceneRect();
    QImage img((rect.size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    img.fill(background);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // The scene's own background brush is drawn only when it is set; keep a given background otherwise.
    scene.render(&p, QRectF(QPointF(0, 0), rect.size() * scale), rect);
    return img;
}

QImage renderItem(QGraphicsItem& item, qreal scale, const QColor& background, int marginPx)
{
    QGraphicsScene temp;
    QGraphicsScene* scene = item.scene();
    const bool borrowed = scene == nullptr;
    if (borrowed) {
        // The whole tree: adding a child alone would take it away from its parent.
        temp.addItem(item.topLevelItem());
        scene = &temp;
    }
    // Hide every other top-level item for the picture.
    QGraphicsItem* top = item.topLevelItem();
    std::vector<QGraphicsItem*> hidden;
    // Walks down from the top-level item to the wanted one and hides the branches beside that
    // path. Ancestors must stay visible, because hiding a parent hides its children too; they may
    // therefore still paint within the picture.
    std::function<void(QGraphicsItem*)> hideOthers = [&](QGraphicsItem* node) {
        for (QGraphicsItem* child : node->childItems()) {
            if (child == &item || child->isAncestorOf(&item)) {
                if (child != &item)
                    hideOthers(child);
            } else if (child->isVisible()) {
                child->setVisible(false);
                hidden.push_back(child);
            }
        }
    };
    for (QGraphicsItem* t : scene->items()) {
        if (t->parentItem())
            continue;
        if (t != top && t->isVisible()) {
            t->setVisible(false);
            hidden.push_back(t);
        }
    }
    if (top != &item)
        hideOthers(top);
    const QBrush savedBrush = scene->backgroundBrush();
    // A brush of the scene's own would be painted over the background that was asked for.
    scene->setBackgroundBrush(Qt::NoBrush);
    // Children may reach outside their parent, so their bounds are joined to the item's. The
    // margin is added in scene units before scaling: 3 at scale 2 becomes 6 pixels.
    const QRectF r = item.sceneBoundingRect()
                         .united(item.mapRectToScene(item.childrenBoundingRect()))
                         .adjusted(-marginPx, -marginPx, marginPx, marginPx);
    QImage img = renderScene(*scene, r, scale, background);
    scene->setBackgroundBrush(savedBrush);
    // The list holds only items that were visible before, so those the test had hidden stay
    // hidden.
    for (QGraphicsItem* h : hidden)
        h->setVisible(true);
    // A scene deletes the items it still holds when it is destroyed, so the borrowed tree must be
    // taken out first.
    if (borrowed)
        temp.removeItem(item.topLevelItem());
    return img;
}

QString savePng(const QImage& image, const QString& name)
{
    const QString path =
        QStringLiteral(TAVRINO_ARTIFACTS_DIR) + QLatin1Char('/') + name + QStringLiteral(".png");
    // The name may contain folders, so the folder is taken from the complete path.
    QDir().mkpath(QFileInfo(path).absolutePath());
    image.save(path);
    return path;
}

} // namespace SceneHelpers
