#include "ResourceUtil.h"

ResourceUtil::ResourceUtil(QObject* parent) : QObject(parent) {}

ResourceUtil::~ResourceUtil()
{
    if (instance == this)
        instance = nullptr;
}

QString ResourceUtil::getString(const QString&) const
{
    return QStringLiteral("");
}
