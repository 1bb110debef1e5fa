/*
 * Sets a text once and again on each language change. All bindings end in bindComposed, which
 * registers the listener; bindSlot puts a named child object in front as owner, so that a later
 * binding of the same slot can find it and replace it.
 */
#include "TextBinder.h"

#include "ResourceUtil.h"

#include "runtime/core/Event.h"

#include <QVariant>

#include <memory>

void TextBinder::bind(QObject* owner, const QString& key, Setter setter)
{
    bindComposed(
        owner, [key] { return ResourceUtil::text(key); }, std::move(setter));
}

void TextBinder::bindComposed(QObject* owner, Compose compose, Setter setter)
{
    // Must run before the listener is made, since both functions are moved into it.
    setter(compose());
    ResourceUtil* service = ResourceUtil::getInstance();
    if (!service)
        return;
    service->addEventListener(
        ResourceUtil::CHANGE, owner,
        [compose = std::move(compose), setter = std::move(setter)](rt::Event&) { setter(compose()); });
}

void TextBinder::bindProperty(QObject* target, const char* property, const QString& key)
{
    // The name is copied: callers may pass a temporary.
    const QByteArray name(property);
    bindSlot(target, property, key,
             [target, name](const QString& t) { target->setProperty(name.constData(), t); });
}

void TextBinder::bindSlot(QObject* target, const char* slot, const QString& key, Setter setter)
{
    // The slot is part of the name: "text" gives "textBinding:text", so bindText and bindProperty
    // on "text" replace each other, while a "title" binding stays.
    const QString ownerName = QStringLiteral("textBinding:") + QLatin1String(slot);
    // Deleting the old owner drops its listener, also one that is running now.
    std::unique_ptr<QObject> previous(target->findChild<QObject*>(ownerName, Qt::FindDirectChildrenOnly));
    previous.reset();
    // As a child of target the owner dies with it, which ends the binding and with it the use of
    // the raw target pointer in the setter.
    auto* owner = new QObject(target);
    owner->setObjectName(ownerName);
    bind(owner, key, std::move(setter));
}
