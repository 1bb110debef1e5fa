#include "TextBinder.h"

#include "ResourceUtil.h"

#include "runtime/core/Event.h"

#include <QVariant>

void TextBinder::bind(QObject* owner, const QString& key, Setter setter)
{
    bindComposed(
        owner, [key] { return text(key); }, std::move(setter));
}

void TextBinder::bindComposed(QObject* owner, Compose compose, Setter setter)
{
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
    bind(target, key, [target, name](const QString& t) { target->setProperty(name.constData(), t); });
}

QString TextBinder::text(const QString& key)
{
    const ResourceUtil* service = ResourceUtil::getInstance();
    return service ? service->getString(key) : QString();
}
