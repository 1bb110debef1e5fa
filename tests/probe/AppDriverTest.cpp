/*
 * Runs a small form on a real stage and drives it with JSON command lines, checking both the JSON
 * answer and what happened to the widgets. Two tests talk to the driver over a loopback socket,
 * where answers arrive only while the event loop runs; the others pass a line straight in and
 * parse what comes back. The fixture builds the stage, the navigator and the view before the
 * driver, which asks for the current screen through callbacks. State such as the quit counter and
 * the click recorders lets a test tell a polite answer from a real effect.
 */
#include "driver/AppDriver.h"
#include "driver/SoundRecorder.h"

#include "sound/SoundFactory.h"

#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/system/NativeApplication.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/PopUpManager.h"
#include "runtime/ui/TextInput.h"
#include "runtime/ui/VGroup.h"
#include "runtime/ui/View.h"
#include "runtime/ui/ViewMenu.h"
#include "runtime/ui/ViewNavigator.h"

#include "support/EventRecorder.h"
#include "support/QtWarnings.h"

#include <QGraphicsView>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The screen under test, a text field above a button. The two widgets are public so that tests can
// compare their real state with the driver's answers.
class FormView : public rt::View
{
public:
    FormView()
    {
        auto* column = new rt::VGroup;
        column->setPercentWidth(100);
        column->setPadding(20);
        column->setGap(10);
        name = new rt::TextInput;
        // Commands such as {"cmd":"type","name":"name_txt"} find an item by this object name, so
        // the tests break if it changes.
        name->setObjectName("name_txt");
        name->setPercentWidth(100);
        ok = new rt::Button("Login");
        ok->setObjectName("okButton");
        column->addElement(name);
        column->addElement(ok);
        addElement(column);
    }
    rt::TextInput* name;
    rt::Button* ok;
};

class AppDriverTest : public ::testing::Test
{
protected:
    // The view must be in place and the window active before a test body runs. A failed ASSERT
    // here makes the framework skip the body, which would otherwise use a null driver.
    void SetUp() override
    {
        stage.listenTo(native);
        navigator = new rt::ViewNavigator(&stage.layer(rt::Stage::Layer::Screen));
        navigator->validateNow();
        view = new FormView;
        navigator->replaceView(view, rt::ViewNavigator::Transition::None);
        stage.show();
        stage.view().activateWindow();
        // Activation is granted by the window system some time after the request, hence the wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&stage.view()));
        view->validateNow();
        // The lambdas read the navigator when a command runs, so a view replaced later is still
        // found. The last one counts quit requests instead of ending the test process.
        driver =
            std::make_unique<AppDriver>(AppDriver::Target{&stage, [this] { return navigator->activeView(); },
                                                          [this] { return navigator->inTransition(); },
                                                          [] { return false; }, [this] { ++quits; }},
                                        &sounds);
    }

    // An answer that is not a JSON object parses to an empty one, in which every key reads as
    // false or as an empty string.
    QJsonObject run(const QByteArray& line)
    {
        const QByteArray answer = driver->handleLine(line);
        EXPECT_TRUE(answer.endsWith('\n'));
        return QJsonDocument::fromJson(answer).object();
    }

    // This size is what the state command reports and what a screenshot measures.
    rt::Stage stage{rt::Stage::Metrics{QSize(480, 800), rt::Stage::kDpi160}};
    rt::NativeApplication native;
    rt::ViewNavigator* navigator;
    FormView* view;
    SoundRecorder sounds{false};
    int quits = 0;
    // Declared last, so it is destroyed first, while the stage and sounds it points to still
    // exist.
    std::unique_ptr<AppDriver> driver;
};

TEST_F(AppDriverTest, StateListsTheScreenAndItsNamedItems)
{
    const QJsonObject state = run(R"({"cmd":"state"})");
    // The screen is named by its C++ type, unnamed namespace included, so renaming or moving
    // FormView changes this text.
    EXPECT_EQ(state["screen"].toString(), "(anonymous namespace)::FormView");
    EXPECT_FALSE(state["menuOpen"].toBool());
    EXPECT_TRUE(state["popups"].toArray().isEmpty());
    EXPECT_EQ(state["stage"].toArray(), QJsonArray({480, 800}));
    QStringList names;
    for (const QJsonValue& item : state["items"].toArray())
        names << item["name"].toString();
    EXPECT_TRUE(names.contains("name_txt"));
    EXPECT_TRUE(names.contains("okButton"));
}

TEST_F(AppDriverTest, TapGoesThroughHitTestingAndAModalOverlayBlocksIt)
{
    EventRecorder clicks;
    clicks.listen(*view->ok, {rt::UIComponent::CLICK});
    QJsonObject answer = run(R"({"cmd":"tap","name":"okButton"})");
    EXPECT_TRUE(answer["ok"].toBool());
    // "ok" only says that the tap was delivered; "hit" tells which item took it. The second tap
    // below is ok as well, yet does not hit the button.
    EXPECT_TRUE(answer["hit"].toString().contains("okButton")) << answer["hit"].toString().toStdString();
    EXPECT_EQ(clicks.count(rt::UIComponent::CLICK), 1);

    auto* dialog = new rt::VGroup;
    dialog->setObjectName("dialog");
    dialog->addElement(new rt::Label("Please wait"));
    auto* close = new rt::Button("Close");
    dialog->addElement(close);
    stage.popUps().addPopUp(dialog, true);
    stage.popUps().centerPopUp(dialog);
    QTest::qWait(300); // the overlay fades in from nothing
    answer = run(R"({"cmd":"tap","name":"okButton"})");
    EXPECT_TRUE(answer["ok"].toBool());
    EXPECT_FALSE(answer["hit"].toString().contains("okButton"));
    EXPECT_EQ(clicks.count(rt::UIComponent::CLICK), 1) << "the overlay takes the touch";

    const QJsonArray popups = run(R"({"cmd":"state"})")["popups"].toArray();
    ASSERT_EQ(popups.size(), 1);
    EXPECT_EQ(popups[0].toObject()["name"].toString(), "dialog");
    EXPECT_EQ(popups[0].toObject()["buttons"].toArray()[0].toObject()["label"].toString(), "Close");
    EXPECT_EQ(popups[0].toObject()["texts"].toArray(), QJsonArray({"Please wait"}))
        << "button labels are not texts";

    // Closed: the overlay fades out but takes no touch, and the answer says so.
    stage.popUps().removePopUp(dialog);
    // Sent with no wait after the removal, so that the fade is still running.
    answer = run(R"({"cmd":"tap","name":"okButton"})");
    EXPECT_TRUE(answer["hit"].toString().contains("okButton")) << answer["hit"].toString().toStdString();
    EXPECT_EQ(clicks.count(rt::UIComponent::CLICK), 2);
}

TEST_F(AppDriverTest, TapAtAPointAndSwipe)
{
    EventRecorder clicks;
    clicks.listen(*view->ok, {rt::UIComponent::CLICK});
    // Going to view coordinates and back rounds the centre to a whole pixel, as mapFromScene
    // returns integers. In an unscaled view 240.4 comes back as 240.
    const QPointF centre = stage.view().mapToScene(
        stage.view().mapFromScene(view->ok->mapRectToScene(view->ok->boundingRect()).center()));
    const QJsonObject answer =
        run(QStringLiteral(R"({"cmd":"tap","x":%1,"y":%2})").arg(centre.x()).arg(centre.y()).toUtf8());
    EXPECT_TRUE(answer["ok"].toBool());
    EXPECT_EQ(clicks.count(rt::UIComponent::CLICK), 1);
    // A swipe that starts on the button and leaves it is no click.
    EXPECT_TRUE(run(QStringLiteral(R"({"cmd":"swipe","from":[%1,%2],"to":[5,5]})")
                        .arg(centre.x())
                        .arg(centre.y())
                        .toUtf8())["ok"]
                    .toBool());
    // Still the one click from the tap above.
    EXPECT_EQ(clicks.count(rt::UIComponent::CLICK), 1);
}

TEST_F(AppDriverTest, KeysReachTheDeviceKeyMapping)
{
    QList<quint32> keys;
    QObject owner;
    native.addEventListener(rt::NativeApplication::KEY_DOWN, &owner,
                            [&](rt::Event& e) { keys << e.as<rt::KeyboardEvent>()->keyCode; });
    run(R"({"cmd":"key","key":"back"})");
    run(R"({"cmd":"key","key":"menu"})");
    // Both keys must arrive as KEY_DOWN events of the application, in the order of the commands.
    EXPECT_EQ(keys, QList<quint32>({rt::NativeApplication::BACK, rt::NativeApplication::MENU}));
}

TEST_F(AppDriverTest, TypeFocusesTheFieldByTappingAndTypes)
{
    QJsonObject answer = run(R"({"cmd":"type","name":"name_txt","text":"玩家 one"})");
    EXPECT_TRUE(answer["ok"].toBool()) << answer["error"].toString().toStdString();
    EXPECT_EQ(view->name->text(), QString::fromUtf8("玩家 one"));
    // The field still holds the first text, so an exact "bob" shows that "replace" removed it.
    answer = run(R"({"cmd":"type","name":"name_txt","text":"bob","replace":true})");
    EXPECT_EQ(view->name->text(), "bob");
    EXPECT_EQ(answer["text"].toString(), "bob");
}

TEST_F(AppDriverTest, TypeIntoAnInactiveWindowActivatesItFirst)
{
    // As with no window manager, where nothing else makes the window active.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // Without this precondition the test could pass with no activation by the driver at all.
    ASSERT_FALSE(stage.view().isActiveWindow());

    const QJsonObject answer = run(R"({"cmd":"type","name":"name_txt","text":"demo001"})");
    EXPECT_TRUE(answer["ok"].toBool()) << answer["error"].toString().toStdString();
    EXPECT_EQ(view->name->text(), QStringLiteral("demo001"));
    EXPECT_TRUE(stage.view().isActiveWindow());
}

TEST_F(AppDriverTest, AWindowThatStaysInactiveFailsTheTypeAndLaterLinesAreAnswered)
{
    const QtWarnings warnings; // Qt warns of the refused activation
    stage.view().setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    // Changing a window flag hides a widget in Qt, so it has to be shown again.
    stage.view().show();
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

    QString error;
    // Port 0 lets the system choose a free port, which port() then reports.
    ASSERT_TRUE(driver->listen(0, &error)) << error.toStdString();
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, driver->port());
    ASSERT_TRUE(client.waitForConnected(2000));
    client.write("{\"cmd\":\"type\",\"name\":\"name_txt\",\"text\":\"a\"}\n");
    // Arrives while the driver still waits for the activation.
    constexpr int kWhileWaitingMs = 300;
    QTimer::singleShot(kWhileWaitingMs, &client, [&client] { client.write("{\"cmd\":\"state\"}\n"); });
    QList<QJsonObject> answers;
    // Waiting this way keeps the event loop turning, which the socket reads and the timer above
    // depend on.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            while (client.canReadLine())
                answers << QJsonDocument::fromJson(client.readLine()).object();
            return answers.size() >= 2;
        },
        5000))
        << answers.size() << " answers";
    // Answers keep the order of the requests: the failed type comes first, although the state line
    // arrived before it was finished.
    EXPECT_TRUE(answers[0]["error"].toString().contains("did not take the focus"))
        << answers[0]["error"].toString().toStdString();
    EXPECT_TRUE(answers[1].contains("items"));
    EXPECT_TRUE(view->name->text().isEmpty());
}

TEST_F(AppDriverTest, RequestsForMissingOrHiddenItemsAreRefused)
{
    EXPECT_TRUE(run(R"({"cmd":"tap","name":"nothing"})")["error"].toString().contains("no item"));
    view->ok->setVisible(false);
    EXPECT_TRUE(run(R"({"cmd":"tap","name":"okButton"})")["error"].toString().contains("not visible"));
    // Made visible again so that the position is the only reason left for the next refusal.
    view->ok->setVisible(true);
    // Far to the left of a stage that is 480 wide.
    view->ok->setPos(-5000, 0);
    EXPECT_TRUE(run(R"({"cmd":"tap","name":"okButton"})")["error"].toString().contains("not on the stage"));
}

TEST_F(AppDriverTest, PngSoundsAndQuit)
{
    QTemporaryDir dir;
    // Neither "a" nor "b" exists in the fresh directory, so the driver has to create both to save
    // the file.
    const QString file = dir.filePath("a/b/shot.png");
    EXPECT_TRUE(run(QStringLiteral(R"({"cmd":"png","file":"%1"})").arg(file).toUtf8())["ok"].toBool());
    EXPECT_EQ(QImage(file).size(), QSize(480, 800));

    SoundFactory::soundlang = "en";
    SoundFactory::playSound("button");
    SoundFactory::playSound("w1");
    QJsonArray names;
    // The silent backend loads on the next turn of the loop; each sound plays then.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // Asking for the sounds also empties the record, as the check after the wait shows.
            // Each poll therefore appends to the names instead of replacing them.
            for (const QJsonValue& n : run(R"({"cmd":"sounds"})")["sounds"].toArray())
                names.append(n);
            return names.size() >= 1;
        },
        2000));
    EXPECT_EQ(names, QJsonArray({"w1"})) << "a sound asked for before the last one loaded stays silent";
    EXPECT_TRUE(run(R"({"cmd":"sounds"})")["sounds"].toArray().isEmpty());
    // SoundFactory is used through statics, which the fixture does not tear down.
    SoundFactory::reset();

    EXPECT_TRUE(run(R"({"cmd":"quit"})")["ok"].toBool());
    EXPECT_EQ(quits, 0) << "after the answer";
    // The quit callback waits for a turn of the event loop, so that the answer is returned before
    // the application goes.
    QTest::qWait(1);
    EXPECT_EQ(quits, 1);
}

TEST_F(AppDriverTest, ServesLoopbackLinesAndSurvivesBadOnes)
{
    QString error;
    ASSERT_TRUE(driver->listen(0, &error)) << error.toStdString();
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, driver->port());
    ASSERT_TRUE(client.waitForConnected(2000));
    // Five requests in a single write: no JSON, a good one, one 10 bytes or more over the limit,
    // an unknown command and a good one. Each must get exactly one answer, or the indexes below
    // would shift.
    client.write("garbage\n{\"cmd\":\"state\"}\n" + QByteArray(DriverProtocol::kMaxLineBytes + 10, 'x') +
                 "\n{\"cmd\":\"nope\"}\n{\"cmd\":\"tap\",\"name\":\"okButton\"}\n");
    QList<QJsonObject> answers;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            while (client.canReadLine())
                answers << QJsonDocument::fromJson(client.readLine()).object();
            return answers.size() >= 5;
        },
        5000));
    EXPECT_TRUE(answers[0].contains("error"));
    EXPECT_TRUE(answers[1].contains("items"));
    EXPECT_TRUE(answers[2]["error"].toString().contains("too long"));
    EXPECT_TRUE(answers[3]["error"].toString().contains("unknown cmd"));
    EXPECT_TRUE(answers[4]["ok"].toBool());
}

} // namespace
