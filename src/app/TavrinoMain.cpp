/*
 * Builds the client in order of dependency and takes it down in reverse. The settings reach Param
 * first, the stage is then sized with their help, and the application object comes last because it
 * holds references to both the stage and the native application. start() runs the application's
 * own start-up before it shows the stage, so the loading screen is already in place.
 */
#include "TavrinoMain.h"

#include "Param.h"
#include "Tavrino.h"
#include "sound/SoundFactory.h"
#include "utils/Logger.h"

#include "runtime/display/Stage.h"
#include "runtime/system/NativeApplication.h"

#include <QGraphicsView>
#include <QGuiApplication>

TavrinoMain::TavrinoMain(const QStringList& arguments)
{
    m_settings.loadDefaultSources(arguments);
    m_settings.applyToParam();
    Logger::debug(QStringLiteral("Tavrino ") + Tavrino::versionNumber() + QStringLiteral(" on ") +
                  Param::platform());
    Logger::debug(QStringLiteral("settings: ") + m_settings.describe());
    m_stage = std::make_unique<rt::Stage>(rt::Stage::metricsFor(QGuiApplication::primaryScreen(),
                                                                m_settings.value(QStringLiteral("size")),
                                                                m_settings.value(QStringLiteral("dpi"))));
    m_native = std::make_unique<rt::NativeApplication>();
    m_tavrino = std::make_unique<Tavrino>(*m_stage, *m_native);
}

TavrinoMain::~TavrinoMain()
{
    // The application object takes its screens along while the stage still stands.
    m_tavrino.reset();
    m_native.reset();
    m_stage.reset();
    // The sound factory is no member of this class, so it needs an explicit reset, made after the
    // screens are gone.
    SoundFactory::reset();
}

void TavrinoMain::start()
{
    m_stage->view().setWindowTitle(QStringLiteral("Tavrino"));
    m_tavrino->start();
    m_stage->show();
}
