#include "ShellFixture.h"

#include "sound/SoundFactory.h"
#include "view/loading/LoadingView.h"
#include "view/popwin/IOSExitWin.h"
#include "view/popwin/LoadingWin.h"
#include "view/popwin/UpdateWin.h"

#include "runtime/core/Timer.h"

#include "runtime/display/Sprite.h"
#include "runtime/system/Capabilities.h"
#include "runtime/system/SharedObject.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/PopUpManager.h"
#include "runtime/ui/ViewNavigator.h"

#include "support/SceneHelpers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QTest>
#include <QUrl>

const QByteArray ShellFixture::kDeskXml = R"(<root>
  <serverConfig><serverSocket address="127.0.0.1" port="9001"/><hallSocket address="127.0.0.1" port="9002"/></serverConfig>
  <gameConfig server_id="S1" desk_id="D3" game_id="Vrell"/>
  <vdeioConfig><video url="rtmp://127.0.0.1/live/a"/><video2 url="rtmp://127.0.0.1/live/b"/>
    <videoL1 url="rtmp://127.0.0.1/live/c"/><videoL2 url="rtmp://127.0.0.1/live/d"/></vdeioConfig>
</root>)";

void ShellFixture::SetUp()
{
    ASSERT_TRUE(storeDir.isValid());
    rt::SharedObject::setStorageFolder(storeDir.path());
    rt::SharedObject::resetForTesting();
    rt::Capabilities::setLanguages({QStringLiteral("en-US")});
    rt::Capabilities::setVersion(QStringLiteral("LNX 6,0,0"));
    rt::Capabilities::setTouchscreenType(rt::Capabilities::TOUCHSCREEN_FINGER);
    rt::Capabilities::setHasStreamingVideo(true);
    Param::CONFIG_URL = stub.url("/cfg.txt");
    Param::REVIEW_USERNAME = "demo001";
    Param::REVIEW_PASSWORD = "demo01";
    Param::REVIEW_VERSION = "1.0.0";
    stub.setReply("/cfg.txt", HttpStub::ok(configText()));
    stub.setReply("/check", HttpStub::ok("1"));
    stub.setReply("/desk", HttpStub::ok(kDeskXml));
    app = std::make_unique<Tavrino>(stage, native);
    app->setExitFunction([this](int code) { exits << code; });
    // Focus needs an active window.
    stage.show();
    stage.view().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&stage.view()));
}

void ShellFixture::TearDown()
{
    app.reset();
    LoadingWin::close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    rt::SharedObject::resetForTesting();
    rt::SharedObject::setStorageFolder({});
    rt::Capabilities::resetOverrides();
    SoundFactory::reset();
}

QByteArray ShellFixture::configText(const QByteArray& extra, bool withLogin, bool withDesk) const
{
    const auto enc = [](const QString& s) { return QUrl::toPercentEncoding(s); };
    QByteArray text = "android_market=market%3A%2F%2Fdetails%3Fid%3Dx&account_url=" + enc(stub.url("/me"));
    if (withLogin)
        text += "&login_url=" + enc(stub.url("/check"));
    if (withDesk)
        text += "&desk_cfg_url=" + enc(stub.url("/desk"));
    if (!extra.isEmpty())
        text += "&" + extra;
    return text;
}

bool ShellFixture::waitFor(const std::function<bool()>& pred, int realMs)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!pred()) {
        if (elapsed.elapsed() > realMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        clock.runDue();
    }
    return true;
}

bool ShellFixture::waitForNetwork(const std::function<bool()>& pred, int realMs)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!pred()) {
        if (elapsed.elapsed() > realMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void ShellFixture::advance(qint64 ms)
{
    constexpr qint64 kStepMs = 50;
    for (qint64 done = 0; done < ms; done += kStepMs) {
        QCoreApplication::processEvents();
        clock.advance(std::min(kStepMs, ms - done));
    }
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clock.runDue();
}

void ShellFixture::startToLogin()
{
    app->start();
    auto* loading = screen<LoadingView>();
    ASSERT_TRUE(loading);
    // The configuration has arrived when the hand-over timer runs.
    ASSERT_TRUE(
        waitFor([&] { return (loading->timer && loading->timer->running()) || !popUps().isEmpty(); }));
    // The configuration arrives, then two ticks and the slide.
    ASSERT_TRUE(waitFor([&] {
        advance(100);
        return settledScreen() == "LoginView";
    }));
}

void ShellFixture::loginToDeskList()
{
    ASSERT_TRUE(waitFor([&] {
        advance(50);
        return settledScreen() == "DeskListView";
    }));
}

QString ShellFixture::settledScreen() const
{
    rt::View* view = app->navigator().activeView();
    if (!view || app->navigator().inTransition())
        return {};
    return QString::fromLatin1(view->metaObject()->className());
}

QList<QGraphicsObject*> ShellFixture::popUps()
{
    QList<QGraphicsObject*> out;
    for (QGraphicsItem* item : stage.layer(rt::Stage::Layer::PopUp).childItems()) {
        QGraphicsObject* object = item->toGraphicsObject();
        if (object && stage.popUps().isPopUp(object))
            out << object;
    }
    return out;
}

QGraphicsObject* ShellFixture::topPopUp()
{
    const auto all = popUps();
    return all.isEmpty() ? nullptr : all.last();
}

QString ShellFixture::popUpText(QGraphicsObject* popUp, const char* property) const
{
    return popUp ? popUp->property(property).toString() : QString();
}

void ShellFixture::answer(QGraphicsObject* popUp, const QString& button)
{
    ASSERT_TRUE(popUp);
    auto* b = SceneHelpers::findChildItem(*popUp, button);
    ASSERT_TRUE(b) << button.toStdString();
    advance(200);                       // the overlay has faded in
    SceneHelpers::swipeIntoView(*b, 3); // a long box scrolls to its buttons
    SceneHelpers::tapItem(*b);
    advance(50);
}

void ShellFixture::pressBack()
{
    native.deliverKey(rt::NativeApplication::BACK);
}

void ShellFixture::pressKey(int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&stage.scene(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&stage.scene(), &release);
}
