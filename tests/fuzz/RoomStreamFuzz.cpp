// Feeds arbitrary bytes to the room connection after a valid login, in chunks
// whose sizes come from the input, through the socket's test seams (no network).
// A read past the waiting bytes, an exception escaping a data event, or a
// sanitizer report is a crash.

#include "ApplicationServices.h"
#include "Param.h"
#include "commandhandler/CommandManager.h"
#include "net/GameSocket.h"
#include "net/RoomSocketTool.h"
#include "utils/Logger.h"
#include "utils/ResourceUtil.h"

#include "runtime/core/ErrorGuard.h"
#include "runtime/core/ManualClock.h"
#include "runtime/net/ByteArray.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Written by the pump when a handler read past the waiting bytes or threw.
const QString kOverreadLine = QStringLiteral("指令读取越界");
const QString kHandlerErrorLine = QStringLiteral("指令处理异常");

class FuzzTexts : public ResourceUtil
{
public:
    QString getString(const QString& key) const override { return key; }
};

class FuzzApplication : public ApplicationServices
{
public:
    void showExitMsg(const QString&, const QString&) override {}
    void showAskExitMsg(const QString&, const QString&) override {}
    void showAbout() override {}
    void gobackLogin() override {}
    void gobackDeskList() override {}
    void exitGame() override {}
};

QByteArray u16(int v)
{
    rt::ByteArray b;
    b.writeShort(v);
    return b.data();
}

QByteArray str(const QByteArray& utf8)
{
    return u16(int(utf8.size())) + utf8;
}

// Reply code 1, the account block and a room data block with three chips.
QByteArray validLogin()
{
    rt::ByteArray b;
    b.writeByte(1);
    b.writeRaw(str("club"));
    b.writeInt(100000);
    b.writeRaw(str("fr"));
    b.writeInt(10);
    b.writeInt(5000);
    b.writeRaw(str("RMB"));
    b.writeRaw(str("rmb"));
    b.writeBoolean(false);
    b.writeInt(0);
    b.writeFloat(0);
    rt::ByteArray body;
    body.writeRaw(str("g") + str("n"));
    body.writeByte(1);
    body.writeShort(0);
    body.writeRaw(str("s") + u16(0) + str("d") + str("") + str(""));
    body.writeByte(1);
    body.writeByte(1);
    body.writeShort(0);
    body.writeRaw(str("D") + str("N"));
    body.writeInt(1);
    body.writeInt(2);
    body.writeInt(3);
    body.writeRaw(str("5,10,20"));
    b.writeShort(int(body.length()));
    b.writeRaw(body.data());
    return b.data();
}

rt::ManualClock* g_clock = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    static rt::ManualClock clock;
    static FuzzTexts texts;
    static FuzzApplication application;
    g_clock = &clock;
    rt::Clock::install(&clock);
    ResourceUtil::setInstance(&texts);
    ApplicationServices::setInstance(&application);
    rt::setErrorReporter([](const QString& message) {
        std::fprintf(stderr, "uncaught error in a data event: %s\n", message.toUtf8().constData());
        std::abort();
    });
    Logger::setSink([](const QString& line) {
        if (line.contains(kOverreadLine) || line.contains(kHandlerErrorLine)) {
            std::fprintf(stderr, "%s\n", line.toUtf8().constData());
            std::abort();
        }
    });
    Param::userName = QStringLiteral("fuzz");
    Param::passWord = QStringLiteral("fuzz");
    CommandManager::initCommands();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RoomSocketTool room;
    room.connectForTesting();
    room.login(Param::userName, Param::passWord);
    GameSocket& socket = *room.socket();
    socket.feedForTesting(validLogin());
    if (!room.isLogined())
        std::abort();

    // The first byte seeds the chunk sizes; the rest is the stream.
    if (size == 0)
        return 0;
    uint32_t state = 0x9E3779B9u ^ data[0];
    size_t at = 1;
    while (at < size && socket.connected()) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const size_t chunk = 1 + state % 64;
        const size_t n = chunk < size - at ? chunk : size - at;
        socket.feedForTesting(QByteArray(reinterpret_cast<const char*>(data + at), qsizetype(n)));
        at += n;
        // Heartbeat ticks and the silence limit run too.
        g_clock->advance(state % 4 == 0 ? 5000 : 0);
    }
    room.disconnectAndExit();
    return 0;
}
