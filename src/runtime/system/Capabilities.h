#pragma once
// What the program knows of the device it runs on. Values come from Qt and the
// operating system; a setter overrides each one (settings and tests).
// Main thread only.

#include <QList>
#include <QString>
#include <QStringList>

class QInputDevice;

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

    // What the device offers for touch input: "finger" (a touch screen), "stylus"
    // (a pen screen; only ever set) or "none". A mouse or a touch pad is no touch
    // screen: a desktop without one reports "none".
    static inline const QString TOUCHSCREEN_FINGER = QStringLiteral("finger");
    static inline const QString TOUCHSCREEN_STYLUS = QStringLiteral("stylus");
    static inline const QString TOUCHSCREEN_NONE = QStringLiteral("none");
    static QString touchscreenType();
    static void setTouchscreenType(const QString& type);
    // The type those input devices make: "finger" when one is a touch screen, else "none".
    static QString touchscreenTypeOf(const QList<const QInputDevice*>& devices);

    // Whether live video streams can be played: the video module (the decoders) is
    // installed, unless overridden.
    static bool hasStreamingVideo();
    static void setHasStreamingVideo(bool has);

    // Clears every override.
    static void resetOverrides();
};

} // namespace rt
