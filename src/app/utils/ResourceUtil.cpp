/*
 * Holds the textless base service and the static lookup that forwards to the installed one.
 */
#include "ResourceUtil.h"

ResourceUtil::ResourceUtil(QObject* parent) : QObject(parent) {}

ResourceUtil::~ResourceUtil()
{
    // A service that has already been replaced must not uninstall its successor.
    if (instance == this)
        instance = nullptr;
}

QString ResourceUtil::getString(const QString&) const
{
    return QStringLiteral("");
}

QString ResourceUtil::text(const QString& key)
{
    return instance ? instance->getString(key) : QString();
}
