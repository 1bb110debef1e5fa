/*
 * Turns the entry point that FfmpegModule finds into a VideoBackend by calling it. load() and
 * instance() differ only in the lookup: instance() goes through the module's cache and lock,
 * load() tries the files anew.
 */
#include "VideoBackend.h"

#include "runtime/system/FfmpegModule.h"

namespace rt {

namespace {
const QString kWhat = QStringLiteral("video module");

VideoBackend* backendOf(QFunctionPointer entry, const QStringList& places, QString* error)
{
    if (VideoBackend* backend = entry ? reinterpret_cast<TavrinoVideoBackendEntry>(entry)() : nullptr)
        return backend;
    // Without an entry, FfmpegModule has already written the reason; only an entry that returned
    // null still needs one.
    if (entry && error)
        *error = QStringLiteral("not a ") + kWhat + QStringLiteral(": ") + places.join(QLatin1Char(' '));
    return nullptr;
}
} // namespace

QStringList VideoBackend::modulePlaces()
{
    return FfmpegModule::places();
}

void VideoBackend::setModulePlaces(const QStringList& places)
{
    FfmpegModule::setPlaces(places);
}

bool VideoBackend::moduleInstalled()
{
    return FfmpegModule::installed();
}

VideoBackend* VideoBackend::load(const QStringList& places, QString* error)
{
    return backendOf(FfmpegModule::load(places, kTavrinoVideoBackendEntry, kWhat, error), places, error);
}

VideoBackend* VideoBackend::instance(const QStringList& places, QString* error)
{
    return backendOf(FfmpegModule::resolve(places, kTavrinoVideoBackendEntry, kWhat, error), places, error);
}

} // namespace rt
