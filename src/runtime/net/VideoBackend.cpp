#include "VideoBackend.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace rt {

QStringList VideoBackend::modulePlaces()
{
    QStringList places;
    if (QCoreApplication::instance())
        places << QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                      QStringLiteral(TAVRINO_FFMPEG_MODULE_NAME);
    places << QStringLiteral(TAVRINO_FFMPEG_MODULE_PATH);
    return places;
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
            failure = module.errorString();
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
    static QString failure;
    static VideoBackend* const backend = load(places, &failure);
    if (!backend && error)
        *error = failure;
    return backend;
}

} // namespace rt
