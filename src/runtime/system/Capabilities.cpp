/*
 * Answers questions about the device, each from an override if one is set, else from Qt or the
 * module's files at the moment of the call. Detected values are not cached, so a touch screen
 * plugged in later shows in the next answer.
 */
#include "Capabilities.h"

#include "runtime/net/VideoBackend.h"

#include <QInputDevice>
#include <QLocale>
#include <QSysInfo>

#include <optional>

namespace rt {

namespace {
// An empty optional means no override, so an empty string, an empty list or false can itself be
// one.
std::optional<QString> g_version;
std::optional<QStringList> g_languages;
std::optional<QString> g_touchscreen;
std::optional<bool> g_streamingVideo;

QString platformCode()
{
    const QString os = QSysInfo::productType();
    if (os == QLatin1String("android"))
        return QStringLiteral("AND");
    if (os == QLatin1String("ios"))
        return QStringLiteral("IOS");
    if (os == QLatin1String("windows"))
        return QStringLiteral("WIN");
    if (os == QLatin1String("macos") || os == QLatin1String("osx"))
        return QStringLiteral("MAC");
    if (os == QLatin1String("qnx"))
        return QStringLiteral("QNX");
    // On Linux productType() names the distribution, so "ubuntu" or "fedora" ends here, as does
    // any other unmatched system.
    return QStringLiteral("LNX");
}
} // namespace

QString Capabilities::version()
{
    if (g_version)
        return *g_version;
    // Built with Qt 6.5.3, a Linux program reports "LNX 6,5,3".
    return platformCode() + QLatin1Char(' ') +
           QStringLiteral(QT_VERSION_STR).replace(QLatin1Char('.'), QLatin1Char(','));
}

void Capabilities::setVersion(const QString& version)
{
    g_version = version;
}

QStringList Capabilities::languages()
{
    if (g_languages)
        return *g_languages;
    return QLocale::system().uiLanguages();
}

void Capabilities::setLanguages(const QStringList& languages)
{
    g_languages = languages;
}

QString Capabilities::touchscreenType()
{
    if (g_touchscreen)
        return *g_touchscreen;
    return touchscreenTypeOf(QInputDevice::devices());
}

QString Capabilities::touchscreenTypeOf(const QList<const QInputDevice*>& devices)
{
    for (const QInputDevice* device : devices) {
        if (device && device->type() == QInputDevice::DeviceType::TouchScreen)
            return TOUCHSCREEN_FINGER;
    }
    return TOUCHSCREEN_NONE;
}

void Capabilities::setTouchscreenType(const QString& type)
{
    g_touchscreen = type;
}

bool Capabilities::hasStreamingVideo()
{
    // Looks only for the module's file and does not load it, so a later load can still fail.
    return g_streamingVideo ? *g_streamingVideo : VideoBackend::moduleInstalled();
}

void Capabilities::setHasStreamingVideo(bool has)
{
    g_streamingVideo = has;
}

void Capabilities::resetOverrides()
{
    g_version.reset();
    g_languages.reset();
    g_touchscreen.reset();
    g_streamingVideo.reset();
}

} // namespace rt
