#pragma once
// What the driver sees of the scene: every graphics object that has an
// objectName, found by walking the item tree in stacking order (bottom to top),
// described by its dynamic class, its path of names, effective visibility,
// enabled state, the scene rectangle it covers, opacity, and what it shows: its
// text, its frame when it is a timeline clip, selected/checked when it has such
// a state, the frames a video item has shown. Nothing here knows a particular screen, so any new screen built of
// named items is visible without changes.

#include <QJsonObject>
#include <QList>
#include <QRectF>
#include <QString>

class QGraphicsItem;
class QGraphicsObject;
class QGraphicsScene;
class QObject;

namespace SceneWalk {

struct Named
{
    QGraphicsObject* object;
    // Names of the named ancestors and the item, joined by "/".
    QString path;
};

// Named items under root (root itself included when named), bottom to top.
QList<Named> namedItems(QGraphicsItem& root);
// Named items of every top-level item of the scene.
QList<Named> namedItems(const QGraphicsScene& scene);

// The item's description for "state".
QJsonObject describe(const Named& item);

// The scene rectangle the item and its visible children cover.
QRectF visualRect(const QGraphicsItem& item);

// The item's class as the program names it (the dynamic C++ type).
QString className(const QObject& object);

// The text an item shows (label, field, button), or null when it shows none.
// A password field gives its masked text.
QString shownText(const QGraphicsItem& item);

// Finds the item a request names. With several matches of a name the topmost
// visible one wins; a path matches the end of an item's path at a name boundary.
QGraphicsObject* findByName(const QList<Named>& items, const QString& name);
QGraphicsObject* findByPath(const QList<Named>& items, const QString& path);

} // namespace SceneWalk
