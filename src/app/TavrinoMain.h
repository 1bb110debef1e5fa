#pragma once
// The running client as main() builds it, in start-up order: the deployment
// settings applied to Param, the stage (the window, its size and DPI class from
// the screen unless the settings say), the native application (device keys,
// exit) and the application object. `tavrino` runs it; `tavrino-probe app` runs
// the same under its driver. Main thread; one per process.

#include "AppSettings.h"

#include <QStringList>

#include <memory>

class Tavrino;
namespace rt {
class NativeApplication;
class Stage;
} // namespace rt

class TavrinoMain
{
public:
    // Reads the settings from the usual sources and the arguments (argv[0] first).
    explicit TavrinoMain(const QStringList& arguments);
    ~TavrinoMain();
    TavrinoMain(const TavrinoMain&) = delete;
    TavrinoMain& operator=(const TavrinoMain&) = delete;

    // Opens the window and starts the application; the event loop does the rest.
    void start();

    const AppSettings& settings() const { return m_settings; }
    rt::Stage& stage() { return *m_stage; }
    rt::NativeApplication& nativeApplication() { return *m_native; }
    Tavrino& tavrino() { return *m_tavrino; }

private:
    AppSettings m_settings;
    std::unique_ptr<rt::Stage> m_stage;
    std::unique_ptr<rt::NativeApplication> m_native;
    std::unique_ptr<Tavrino> m_tavrino;
};
