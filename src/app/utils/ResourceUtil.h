#pragma once
// The access point of the string-resource service: the text of a message key in
// the current language. Dispatches "change" when the language changes. The
// application installs its implementation at start-up; tests install their own.

#include "runtime/core/EventDispatcher.h"

#include <QObject>
#include <QString>

class ResourceUtil : public QObject, public rt::EventDispatcher
{
    Q_OBJECT
public:
    static inline const QString CHANGE = QStringLiteral("change");

    explicit ResourceUtil(QObject* parent = nullptr);
    ~ResourceUtil() override;

    // The installed service, or null.
    static ResourceUtil* getInstance() { return instance; }
    static void setInstance(ResourceUtil* service) { instance = service; }

    // The key's text; null when the current bundle lacks it. The base has no texts.
    virtual QString getString(const QString& key) const;
    // The key's text from the installed service; null when none is installed.
    static QString text(const QString& key);

private:
    static inline ResourceUtil* instance = nullptr;
};
