// The device as the program sees it: a touch screen only when one is there, and
// overrides that stand in for another device.

#include "runtime/system/Capabilities.h"

#include <QGuiApplication>
#include <QInputDevice>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Type = QInputDevice::DeviceType;

// Feeds made-up device lists to the detection function. Touch pads and pens do not count, while
// one touch screen among other devices is enough.
TEST(CapabilitiesTest, OnlyATouchScreenMakesAFingerDevice)
{
    const struct
    {
        const char* name;
        std::vector<Type> devices;
        QString want;
    } cases[] = {
        {"nothing", {}, rt::Capabilities::TOUCHSCREEN_NONE},
        {"desktop", {Type::Mouse, Type::Keyboard}, rt::Capabilities::TOUCHSCREEN_NONE},
        {"laptop", {Type::Keyboard, Type::TouchPad}, rt::Capabilities::TOUCHSCREEN_NONE},
        {"graphics tablet", {Type::Mouse, Type::Stylus}, rt::Capabilities::TOUCHSCREEN_NONE},
        {"touch laptop",
         {Type::Keyboard, Type::TouchPad, Type::TouchScreen},
         rt::Capabilities::TOUCHSCREEN_FINGER},
        {"phone", {Type::TouchScreen}, rt::Capabilities::TOUCHSCREEN_FINGER},
    };
    for (const auto& c : cases) {
        // The list below holds bare pointers, so this vector keeps the devices alive until the
        // check. Its growth moves the owners, not the devices, and the pointers stay valid.
        std::vector<std::unique_ptr<QInputDevice>> owned;
        QList<const QInputDevice*> devices;
        for (Type type : c.devices) {
            owned.push_back(
                std::make_unique<QInputDevice>(QStringLiteral("dev"), qint64(owned.size() + 1), type));
            devices << owned.back().get();
        }
        EXPECT_EQ(rt::Capabilities::touchscreenTypeOf(devices), c.want) << c.name;
    }
}

TEST(CapabilitiesTest, TheDeviceAsItIsUnlessOverridden)
{
    // Overrides are shared by the whole process, so one left by an earlier test would hide the
    // real device.
    rt::Capabilities::resetOverrides();
    const QString detected = rt::Capabilities::touchscreenTypeOf(QInputDevice::devices());
    EXPECT_EQ(rt::Capabilities::touchscreenType(), detected);
    // The answer is known in advance just for this platform; elsewhere it depends on the machine.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        EXPECT_EQ(detected, rt::Capabilities::TOUCHSCREEN_NONE) << "no touch screen without a screen";
    }
    rt::Capabilities::setTouchscreenType(rt::Capabilities::TOUCHSCREEN_FINGER);
    EXPECT_EQ(rt::Capabilities::touchscreenType(), rt::Capabilities::TOUCHSCREEN_FINGER);
    // Checks that detection returns, and leaves no override behind for later tests.
    rt::Capabilities::resetOverrides();
    EXPECT_EQ(rt::Capabilities::touchscreenType(), detected);
}

} // namespace
