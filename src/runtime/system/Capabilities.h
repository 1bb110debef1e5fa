#pragma once
// What the program knows of the device it runs on. Values come from Qt and the
// operating system; a setter overrides each one (settings and tests).
// Main thread only.

#include <QString>
#include <QStringList>

namespace rt {

class Capabilities
{
public:
    // A three-letter platform code ("LNX", "WIN", "MAC", "AND", "IOS", ...) followed
    // by a blank and the runtime's version numbers.
    static QString version();
    static void setVersion(const QString& version);

    // The device's preferred languages, most preferred first, as BCP-47 tags.
    static QStringList languages();
    static void setLanguages(const QStringList& languages);

    // Clears every override.
    static void resetOverrides();
};

} // namespace rt
