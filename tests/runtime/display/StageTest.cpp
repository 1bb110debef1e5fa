/*
 * Builds stages without a real device and checks how they choose a size and density, order their
 * layers and route device keys. A key starts at the topmost layer and walks down, and within a
 * layer from the newest handler to the oldest, until a handler returns true. Handlers are tied to
 * an owner object and go away with it. The last tests feed keys in from the window system and
 * through the application object, where a key counts as consumed once a listener prevents its
 * default.
 */
#include "runtime/display/Stage.h"
#include "runtime/core/ManualClock.h"
#include "runtime/display/Sprite.h"
#include "runtime/system/NativeApplication.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

TEST(StageTest, DpiClassFromDensity)
{
    // The pairs sit on both sides of each limit: 199 still gives 160 while 200 gives 240, and 279
    // gives 240 while 280 gives 320. Densities under 160 or over 320 stay at the lowest and
    // highest class.
    const std::pair<qreal, int> cases[] = {{96, 160},  {160, 160}, {199, 160}, {200, 240},
                                           {240, 240}, {279, 240}, {280, 320}, {480, 320}};
    for (auto [dpi, cls] : cases)
        EXPECT_EQ(rt::Stage::dpiClassFor(dpi), cls) << dpi;
}

TEST(StageTest, SettingsOverrideSizeAndDpiAndBadTextsAreIgnored)
{
    struct Case
    {
        const char* size;
        const char* dpi;
        QSize wantSize;
        int wantDpi;
    };
    // Spaces and a capital X are accepted in a size. A zero, negative or oversized side drops the
    // whole size, not just that side. The density text is not rounded to a class as a measured
    // density is: "200" falls back to 160, although dpiClassFor(200) gives 240.
    const Case cases[] = {
        {"480x800", "240", {480, 800}, 240},
        {" 320 X 480 ", "320", {320, 480}, 320},
        {"", "", rt::Stage::kDefaultSizePx, 160},
        {"0x800", "200", rt::Stage::kDefaultSizePx, 160},
        {"99999x5", "abc", rt::Stage::kDefaultSizePx, 160},
        {"-480x800", "160", rt::Stage::kDefaultSizePx, 160},
    };
    for (const Case& c : cases) {
        // With a null first argument the fallback does not depend on the machine that runs the
        // test.
        const auto m = rt::Stage::metricsFor(nullptr, c.size, c.dpi);
        EXPECT_EQ(m.sizePx, c.wantSize) << c.size;
        EXPECT_EQ(m.dpiClass, c.wantDpi) << c.dpi;
    }
}

TEST(StageTest, LayersStackScreenMenuPopUpAndItemsFindTheirStage)
{
    rt::Stage stage({QSize(320, 480), 240});
    EXPECT_EQ(stage.scene().sceneRect(), QRectF(0, 0, 320, 480));
    EXPECT_LT(stage.layer(rt::Stage::Layer::Screen).zValue(), stage.layer(rt::Stage::Layer::Menu).zValue());
    EXPECT_LT(stage.layer(rt::Stage::Layer::Menu).zValue(), stage.layer(rt::Stage::Layer::PopUp).zValue());
    auto* item = new rt::Sprite(&stage.layer(rt::Stage::Layer::Screen));
    EXPECT_EQ(rt::Stage::of(item), &stage);
    // This sprite has no parent and is in no scene, so the lookup has to end in null.
    rt::Sprite loose;
    EXPECT_EQ(rt::Stage::of(&loose), nullptr);
}

TEST(StageTest, DeviceKeysGoToTheTopmostLayerThatTakesThem)
{
    rt::Stage stage;
    QObject owner;
    std::vector<std::string> calls;
    // The handlers capture this flag by reference, so one set of handlers serves both deliveries.
    bool popUpTakes = false;
    stage.pushKeyHandler(rt::Stage::Layer::Screen, &owner, [&](quint32) {
        calls.push_back("screen");
        return true;
    });
    stage.pushKeyHandler(rt::Stage::Layer::Menu, &owner, [&](quint32) {
        calls.push_back("menu");
        return false;
    });
    stage.pushKeyHandler(rt::Stage::Layer::PopUp, &owner, [&](quint32) {
        calls.push_back("popup");
        return popUpTakes;
    });
    // The pop-up and the menu both decline, so the true comes from the screen's handler, the last
    // one asked.
    EXPECT_TRUE(stage.deliverKey(rt::NativeApplication::BACK));
    EXPECT_EQ(calls, (std::vector<std::string>{"popup", "menu", "screen"}));
    calls.clear();
    popUpTakes = true;
    stage.deliverKey(rt::NativeApplication::BACK);
    EXPECT_EQ(calls, (std::vector<std::string>{"popup"}));
}

TEST(StageTest, APopUpMayHandAKeyOnToTheLayersUnderItsOwn)
{
    rt::Stage stage;
    QObject owner;
    std::vector<std::string> calls;
    bool menuTakes = false;
    stage.pushKeyHandler(rt::Stage::Layer::Screen, &owner, [&](quint32) {
        calls.push_back("screen");
        return true;
    });
    stage.pushKeyHandler(rt::Stage::Layer::Menu, &owner, [&](quint32) {
        calls.push_back("menu");
        return menuTakes;
    });
    // A pop-up that keeps the key for itself, but lets the layers below answer it first.
    stage.pushKeyHandler(rt::Stage::Layer::PopUp, &owner, [&](quint32 key) {
        calls.push_back("popup");
        // This call runs inside the outer deliverKey. The handler then returns true whatever the
        // lower layers answered, which ends the outer walk. If it returned false after the lower
        // layers had declined, they would be asked a second time.
        stage.deliverKeyBelow(rt::Stage::Layer::PopUp, key);
        return true;
    });
    EXPECT_TRUE(stage.deliverKey(rt::NativeApplication::BACK));
    EXPECT_EQ(calls, (std::vector<std::string>{"popup", "menu", "screen"})) << "each once";
    calls.clear();
    menuTakes = true;
    stage.deliverKey(rt::NativeApplication::BACK);
    EXPECT_EQ(calls, (std::vector<std::string>{"popup", "menu"}));
    calls.clear();
    // The layer named is itself left out: the menu would still take the key here, yet only the
    // screen is called.
    EXPECT_TRUE(stage.deliverKeyBelow(rt::Stage::Layer::Menu, rt::NativeApplication::BACK));
    EXPECT_EQ(calls, (std::vector<std::string>{"screen"}));
    calls.clear();
    // Nothing lies under the screen layer, so the key comes back unhandled and no handler runs.
    EXPECT_FALSE(stage.deliverKeyBelow(rt::Stage::Layer::Screen, rt::NativeApplication::BACK));
    EXPECT_TRUE(calls.empty());
}

TEST(StageTest, EachLayerKeepsAStackOfKeyHandlersNewestFirst)
{
    rt::Stage stage;
    std::vector<std::string> calls;
    QObject first;
    // Held by pointer so that this owner can be destroyed midway while the stage lives on.
    auto second = std::make_unique<QObject>();
    bool secondTakes = false;
    stage.pushKeyHandler(rt::Stage::Layer::Screen, &first, [&](quint32) {
        calls.push_back("first");
        return true;
    });
    stage.pushKeyHandler(rt::Stage::Layer::Screen, second.get(), [&](quint32) {
        calls.push_back("second");
        return secondTakes;
    });
    stage.deliverKey(rt::NativeApplication::BACK);
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "first"})) << "unhandled: passed on";
    calls.clear();
    secondTakes = true;
    stage.deliverKey(rt::NativeApplication::BACK);
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
    calls.clear();
    second.reset(); // its owner is gone: the first is back on top
    stage.deliverKey(rt::NativeApplication::BACK);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    // Removal goes by owner, not by layer or handler. With the last handler gone, delivery reports
    // false.
    stage.removeKeyHandler(&first);
    EXPECT_FALSE(stage.deliverKey(rt::NativeApplication::BACK));
    EXPECT_TRUE(calls.empty());
}

TEST(StageTest, AResizeMovesTheSceneAndTellsListeners)
{
    rt::ManualClock clock;
    // The scope refers to the clock, so the clock is declared first and destroyed last.
    rt::ClockScope scope(clock);
    rt::Stage stage({QSize(480, 800), 160});
    QObject owner;
    int resizes = 0;
    stage.addEventListener(rt::Stage::RESIZE, &owner, [&](rt::Event&) { ++resizes; });
    stage.setSize(QSize(800, 480));
    EXPECT_EQ(stage.scene().sceneRect(), QRectF(0, 0, 800, 480));
    EXPECT_EQ(stage.stageWidth(), 800);
    // Setting the size it already has raises no second event. The clock is never advanced, so the
    // one event counted came without waiting for a tick.
    stage.setSize(QSize(800, 480));
    EXPECT_EQ(resizes, 1);
}

TEST(NativeApplicationTest, EscapeIsBackAndF1IsMenuOnTheDesktop)
{
    rt::Stage stage;
    rt::NativeApplication app;
    stage.listenTo(app);
    std::vector<quint32> got;
    QObject owner;
    stage.pushKeyHandler(rt::Stage::Layer::Screen, &owner, [&](quint32 key) {
        got.push_back(key);
        return true;
    });
    // The native window exists only once the view has been shown; before that windowHandle()
    // returns null.
    stage.show();
    QWindow* window = stage.view().windowHandle();
    ASSERT_NE(window, nullptr);
    // Escape and F1 arrive as BACK and MENU, in the order pressed; the A key reaches no handler.
    for (int key : {int(Qt::Key_Escape), int(Qt::Key_F1), int(Qt::Key_A)}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(window, &press);
    }
    EXPECT_EQ(got, (std::vector<quint32>{rt::NativeApplication::BACK, rt::NativeApplication::MENU}));
}

TEST(NativeApplicationTest, AnUnhandledKeyIsNotConsumed)
{
    rt::NativeApplication app;
    EXPECT_FALSE(app.deliverKey(rt::NativeApplication::BACK));
    QObject owner;
    // No stage is attached here. A listener alone decides the result: without one deliverKey
    // returns false, and after preventDefault it returns true.
    app.addEventListener(rt::NativeApplication::KEY_DOWN, &owner,
                         [](rt::Event& e) { e.as<rt::KeyboardEvent>()->preventDefault(); });
    EXPECT_TRUE(app.deliverKey(rt::NativeApplication::BACK));
}

} // namespace
