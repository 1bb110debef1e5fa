#include "FfmpegModule.h"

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
    // By places and symbol, so that a test that names other places is not served an earlier load.
    QHash<QPair<QStringList, QByteArray>, QFunctionPointer> loaded;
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

QStringList FfmpegModule::places()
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

void FfmpegModule::setPlaces(const QStringList& places)
{
    placesOverride() = places;
}

bool FfmpegModule::installed()
{
    const QStringList all = places();
    return std::any_of(all.begin(), all.end(), [](const QString& path) { return QFileInfo::exists(path); });
}

QFunctionPointer FfmpegModule::load(const QStringList& places, const char* symbol, const QString& what,
                                    QString* error)
{
    QString failure = what + QStringLiteral(" not found");
    for (const QString& path : places) {
        if (!QFileInfo::exists(path))
            continue;
        // Never unloaded: worker threads may be inside it until the process ends.
        QLibrary module(path);
        if (!module.load()) {
            failure = what + QStringLiteral(" cannot be loaded: ") + module.errorString();
            continue;
        }
        if (QFunctionPointer entry = module.resolve(symbol))
            return entry;
        failure = QStringLiteral("not a ") + what + QStringLiteral(": ") + path;
    }
    if (error)
        *error = failure;
    return nullptr;
}

QFunctionPointer FfmpegModule::resolve(const QStringList& places, const char* symbol, const QString& what,
                                       QString* error)
{
    LoadState& state = loadState();
    std::lock_guard lock(state.mutex);
    const QPair<QStringList, QByteArray> key(places, QByteArray(symbol));
    if (QFunctionPointer entry = state.loaded.value(key))
        return entry;
    if (state.ending) {
        if (error)
            *error = QStringLiteral("the program is ending");
        return nullptr;
    }
    QFunctionPointer entry = load(places, symbol, what, error);
    if (entry)
        state.loaded.insert(key, entry);
    return entry;
}

} // namespace rt
