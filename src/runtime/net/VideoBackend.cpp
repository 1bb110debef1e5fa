#include "VideoBackend.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace rt {

namespace {
struct LoadState
{
    std::mutex mutex;
    // By places, so that a test that names other places is not served an earlier load.
    QHash<QStringList, VideoBackend*> loaded;
    bool ending = false;
};

// The process must not end while the dynamic loader runs the constructors of the
// module's libraries on a worker (a connect made just before the program returns
// from main): the exit waits for a load in flight, and none starts after it. Set up
// on the main thread, before any worker asks: a handler a worker added while the
// process ends would come too late.
LoadState& loadState()
{
    // Never destroyed: a worker may still ask while the process ends.
    static LoadState* const state = [] {
        auto* s = new LoadState;
        std::atexit([] {
            std::lock_guard lock(loadState().mutex);
            loadState().ending = true;
        });
        return s;
    }();
    return *state;
}

QStringList& placesOverride()
{
    static QStringList places;
    return places;
}
} // namespace

QStringList VideoBackend::modulePlaces()
{
    loadState(); // before any worker can load: see loadState
    if (!placesOverride().isEmpty())
        return placesOverride();
    QStringList places;
    if (QCoreApplication::instance())
        places << QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                      QStringLiteral(TAVRINO_FFMPEG_MODULE_NAME);
    places << QStringLiteral(TAVRINO_FFMPEG_MODULE_PATH);
    return places;
}

void VideoBackend::setModulePlaces(const QStringList& places)
{
    placesOverride() = places;
}

bool VideoBackend::moduleInstalled()
{
    const QStringList places = modulePlaces();
    return std::any_of(places.begin(), places.end(),
                       [](const QString& path) { return QFileInfo::exists(path); });
}

VideoBackend* VideoBackend::load(const QStringList& places, QString* error)
{
    QString failure = QStringLiteral("video module not found");
    for (const QString& path : places) {
        if (!QFileInfo::exists(path))
            continue;
        // Never unloaded: worker threads may be inside it until the process ends.
        QLibrary module(path);
        if (!module.load()) {
            failure = QStringLiteral("video module cannot be loaded: ") + module.errorString();
            continue;
        }
        const auto entry =
            reinterpret_cast<TavrinoVideoBackendEntry>(module.resolve(kTavrinoVideoBackendEntry));
        if (VideoBackend* backend = entry ? entry() : nullptr)
            return backend;
        failure = QStringLiteral("not a video module: ") + path;
    }
    if (error)
        *error = failure;
    return nullptr;
}

VideoBackend* VideoBackend::instance(const QStringList& places, QString* error)
{
    LoadState& state = loadState();
    std::lock_guard lock(state.mutex);
    if (VideoBackend* backend = state.loaded.value(places))
        return backend;
    if (state.ending) {
        if (error)
            *error = QStringLiteral("the program is ending");
        return nullptr;
    }
    VideoBackend* backend = load(places, error);
    if (backend)
        state.loaded.insert(places, backend);
    return backend;
}

} // namespace rt
