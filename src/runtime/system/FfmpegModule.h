#pragma once
// The module that holds the program's FFmpeg work (tavrino-ffmpeg): the video
// backend and the sounds' decoder. FFmpeg and the hundred libraries it brings
// cost tens of milliseconds when a process starts, so the program links none of
// them and loads the module when it first needs it, on the thread that needs it
// (a worker, so the main thread never waits for the dynamic loader).
//
// Only value types and interfaces cross into the module: no FFmpeg type and no
// function of the program's own libraries, so the module needs nothing of the
// program but Qt. Each entry point's name carries the version of its interface,
// so a module left from an older build is refused instead of called.

#include <QStringList>

namespace rt {

class FfmpegModule
{
public:
    // Where the module is looked for: beside the program, then where the build put
    // it, unless setPlaces named other places (an empty list: the default again).
    // Main thread (it asks the application where the program is).
    static QStringList places();
    static void setPlaces(const QStringList& places);
    // Whether a module file is there to be loaded (it is not loaded here).
    static bool installed();

    // The entry point symbol of the first module file in places that loads and has
    // it; null with the reason in error (what names the interface, "video module").
    // The first call that finds it loads the module; a call meanwhile waits for it,
    // later ones return the same; a failed one is tried again next time (the module
    // may have been put in place since). Once the process is ending none is loaded.
    static QFunctionPointer resolve(const QStringList& places, const char* symbol, const QString& what,
                                    QString* error);
    // The same without the cache, for a test of what is not a module.
    static QFunctionPointer load(const QStringList& places, const char* symbol, const QString& what,
                                 QString* error);

    FfmpegModule() = delete;
};

} // namespace rt
