#include "SceneWalk.h"

#include "view/CheckBox.h"

#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "runtime/display/Video.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/RadioButton.h"
#include "runtime/ui/RadioButtonGroup.h"
#include "runtime/ui/TextInput.h"

#include <QAbstractButton>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QJsonArray>
#include <QLineEdit>
#include <QMetaProperty>

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace SceneWalk {

namespace {

void collect(QGraphicsItem& item, const QString& parentPath, QList<Named>& out)
{
    QString path = parentPath;
    if (QGraphicsObject* object = item.toGraphicsObject(); object && !object->objectName().isEmpty()) {
        path = parentPath.isEmpty() ? object->objectName()
                                    : parentPath + QLatin1Char('/') + object->objectName();
        out.append(Named{object, path});
    }
    // childItems() is in stacking order, bottom first.
    for (QGraphicsItem* child : item.childItems())
        collect(*child, path, out);
}

QJsonArray rectJson(const QRectF& r)
{
    const auto round2 = [](qreal v) { return std::round(v * 100) / 100; };
    return QJsonArray{round2(r.x()), round2(r.y()), round2(r.width()), round2(r.height())};
}

QVariant qobjectProperty(const QObject& object, const char* name)
{
    const QMetaObject* meta = object.metaObject();
    const int index = meta->indexOfProperty(name);
    return index >= 0 ? meta->property(index).read(&object) : object.property(name);
}

// selected/checked of the state types the program has, else a "selected" or "checked" property.
std::optional<std::pair<const char*, bool>> toggleState(const QGraphicsObject& object)
{
    if (const auto* box = qobject_cast<const CheckBox*>(&object))
        return std::pair{"selected", box->selected()};
    if (const auto* radio = qobject_cast<const rt::RadioButton*>(&object))
        return std::pair{"selected", radio->selected()};
    for (const char* name : {"selected", "checked"}) {
        const QVariant v = qobjectProperty(object, name);
        if (v.typeId() == QMetaType::Bool)
            return std::pair{name, v.toBool()};
    }
    return std::nullopt;
}

QRectF unite(const QRectF& a, const QRectF& b)
{
    if (b.isEmpty())
        return a;
    return a.isEmpty() ? b : a | b;
}

// The item's own box and its visible children's, in the item's coordinates.
QRectF localVisualRect(const QGraphicsItem& item)
{
    QRectF r = item.boundingRect();
    for (const QGraphicsItem* child : item.childItems()) {
        if (child->isVisible())
            r = unite(r, child->mapRectToParent(localVisualRect(*child)));
    }
    if (item.flags() & QGraphicsItem::ItemClipsChildrenToShape)
        r &= item.boundingRect();
    return r;
}

bool pathEndsWith(const QString& path, const QString& tail)
{
    if (path == tail)
        return true;
    return path.endsWith(tail) && path.at(path.size() - tail.size() - 1) == QLatin1Char('/');
}

} // namespace

QList<Named> namedItems(QGraphicsItem& root)
{
    QList<Named> out;
    collect(root, {}, out);
    return out;
}

QList<Named> namedItems(const QGraphicsScene& scene)
{
    QList<Named> out;
    for (QGraphicsItem* item : scene.items(Qt::AscendingOrder)) {
        if (!item->parentItem())
            collect(*item, {}, out);
    }
    return out;
}

QString className(const QObject& object)
{
    const char* mangled = typeid(object).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return QString::fromLatin1(status == 0 && demangled ? demangled.get() : mangled);
}

QRectF visualRect(const QGraphicsItem& item)
{
    return item.mapRectToScene(localVisualRect(item));
}

QString shownText(const QGraphicsItem& item)
{
    if (const auto* field = qgraphicsitem_cast<const rt::TextField*>(&item))
        return field->text();
    const QGraphicsObject* object = const_cast<QGraphicsItem&>(item).toGraphicsObject();
    if (object) {
        if (const auto* label = qobject_cast<const rt::Label*>(object))
            return label->text();
        if (const auto* input = qobject_cast<const rt::TextInput*>(object))
            return input->lineEdit()->displayText();
        if (const auto* button = qobject_cast<const rt::Button*>(object))
            return button->label();
        if (const auto* proxy = qobject_cast<const QGraphicsProxyWidget*>(object)) {
            if (const auto* edit = qobject_cast<const QLineEdit*>(proxy->widget()))
                return edit->displayText();
            if (const auto* button = qobject_cast<const QAbstractButton*>(proxy->widget()))
                return button->text();
        }
        if (const auto* textItem = qobject_cast<const QGraphicsTextItem*>(object))
            return textItem->toPlainText();
        for (const char* name : {"text", "label"}) {
            const QVariant v = qobjectProperty(*object, name);
            if (v.typeId() == QMetaType::QString)
                return v.toString();
        }
    }
    if (const auto* simple = dynamic_cast<const QGraphicsSimpleTextItem*>(&item))
        return simple->text();
    return {};
}

QJsonObject describe(const Named& named)
{
    const QGraphicsObject& item = *named.object;
    QJsonObject o{
        {QStringLiteral("name"), item.objectName()},
        {QStringLiteral("class"), className(item)},
        {QStringLiteral("path"), named.path},
        {QStringLiteral("visible"), item.isVisible()},
        {QStringLiteral("enabled"), item.isEnabled()},
        {QStringLiteral("rect"), rectJson(visualRect(item))},
        {QStringLiteral("opacity"), std::round(item.effectiveOpacity() * 1000) / 1000},
    };
    const QString text = shownText(item);
    if (!text.isNull())
        o.insert(QStringLiteral("text"), text);
    if (const auto* clip = qgraphicsitem_cast<const rt::MovieClip*>(&item)) {
        o.insert(QStringLiteral("frame"), clip->currentFrame());
        o.insert(QStringLiteral("frames"), clip->totalFrames());
        if (const QString label = clip->currentLabel(); !label.isEmpty())
            o.insert(QStringLiteral("frameLabel"), label);
    }
    if (const auto toggle = toggleState(item))
        o.insert(QLatin1String(toggle->first), toggle->second);
    if (const auto* video = qobject_cast<const rt::Video*>(&item))
        o.insert(QStringLiteral("framesShown"), double(video->framesShown()));
    return o;
}

QGraphicsObject* findByName(const QList<Named>& items, const QString& name)
{
    QGraphicsObject* found = nullptr;
    for (const Named& n : items) {
        if (n.object->objectName() != name)
            continue;
        // Later entries lie higher; a visible one beats a hidden one.
        if (!found || n.object->isVisible() || !found->isVisible())
            found = n.object;
    }
    return found;
}

QGraphicsObject* findByPath(const QList<Named>& items, const QString& path)
{
    QGraphicsObject* found = nullptr;
    for (const Named& n : items) {
        if (!pathEndsWith(n.path, path))
            continue;
        if (!found || n.object->isVisible() || !found->isVisible())
            found = n.object;
    }
    return found;
}

} // namespace SceneWalk
