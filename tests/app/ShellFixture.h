#pragma once
// The whole application in process, on virtual time: a stage of 480 x 800 at DPI
// 240, the application object with its exit recorded instead of carried out, a
// private local store, English as the device language on Linux, and an HTTP stub
// serving the start-up configuration ("/cfg.txt"), the credential check
// ("/check", answering "1") and the table configuration ("/desk"). Network
// answers arrive in real time (waitFor pumps the loop); timers, slides and fades
// move only with advance().

#include "Param.h"
#include "Tavrino.h"
#include "net/HallSocketTool.h"
#include "net/RoomSocketTool.h"

#include "runtime/core/ManualClock.h"
#include "runtime/display/Stage.h"
#include "runtime/system/NativeApplication.h"
#include "runtime/ui/View.h"
#include "runtime/ui/ViewMenu.h"
#include "runtime/ui/ViewNavigator.h"

#include "support/HttpStub.h"
#include "support/ParamSnapshot.h"

#include <QGraphicsObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace rt {
class Button;
}

class ShellFixture : public ::testing::Test
{
protected:
    static const QByteArray kDeskXml;

    void SetUp() override;
    void TearDown() override;

    // The start-up configuration the stub serves: the stub's services, plus extra pairs.
    QByteArray configText(const QByteArray& extra = {}, bool withLogin = true, bool withDesk = true) const;

    // Runs the event loop (and whatever falls due now) until pred holds, at most realMs.
    bool waitFor(const std::function<bool()>& pred, int realMs = 5000);
    // Runs only the event loop (nothing on the clock, not even what is due now) until pred holds.
    bool waitForNetwork(const std::function<bool()>& pred, int realMs = 5000);
    // Moves virtual time on, in steps, running the loop in between.
    void advance(qint64 ms);
    // Runs the start-up and waits until the login screen is shown.
    void startToLogin();
    // From the login screen with the demo account to the table list.
    void loginToDeskList();

    template <class V> V* screen() const { return qobject_cast<V*>(app->navigator().activeView()); }
    // The class of the screen on show, once its slide has ended (empty while sliding).
    QString settledScreen() const;
    // The open pop-ups, bottom to top.
    QList<QGraphicsObject*> popUps();
    QGraphicsObject* topPopUp();
    QString popUpText(QGraphicsObject* popUp, const char* property) const;
    // A button of a pop-up by its name (okayBtn, yesBtn, noBtn), tapped on the scene.
    void answer(QGraphicsObject* popUp, const QString& button);
    void pressBack();
    void pressKey(int key);

    rt::ManualClock clock;
    rt::ClockScope clockScope{clock};
    ParamSnapshot savedParam;
    QTemporaryDir storeDir;
    HttpStub stub;
    // The game screen's connections, so no test makes the process-wide ones.
    HallSocketTool hall;
    RoomSocketTool room;
    rt::Stage stage{rt::Stage::Metrics{QSize(480, 800), rt::Stage::kDpi240}};
    rt::NativeApplication native;
    std::unique_ptr<Tavrino> app;
    QList<int> exits;
};
