#pragma once
// Shared pieces of the command-handler tests: a connection object over a socket in
// test mode, a byte builder for payloads, a stable text form of event data, and
// fakes of the application and text services.

#include "commandhandler/BaseCommandHandler.h"
#include "commandhandler/CommandManager.h"
#include "events/SocketEvent.h"
#include "net/BaseSocketTool.h"
#include "net/GameSocket.h"
#include "support/EventRecorder.h"
#include "support/FakeApplication.h"
#include "support/GTestPrinters.h"
#include "utils/NumberText.h"
#include "utils/ResourceUtil.h"

#include <QHash>
#include <QMetaProperty>
#include <QStringList>

#include <memory>
#include <ostream>
#include <utility>
#include <vector>

// Every event type the handlers dispatch.
inline const QStringList kHandlerEventTypes = {
    SocketEvent::COUNT_DOWN,       SocketEvent::UPDATE_MESSAGE,    SocketEvent::FAPAI,
    SocketEvent::REFAPAI,          SocketEvent::BET_RESULT,        SocketEvent::CLEAR_ALL_BET_RESULT,
    SocketEvent::STAKE_RETURN,     SocketEvent::NEW_ROUND,         SocketEvent::NEW_RUN,
    SocketEvent::BEGIN_OPEN_PAI,   SocketEvent::TONG_JI,           SocketEvent::GET_CLIENT_STAKE_LIMIT,
    SocketEvent::GAME_INFO_RETURN, SocketEvent::CLIENT_LOGIN_DESK, SocketEvent::GET_HISTORY,
    SocketEvent::TIME_OUT,
};

// A room-side connection object whose socket is fed by the test. It records how
// the handlers ended it.
class TestSocketTool : public BaseSocketTool
{
public:
    TestSocketTool()
    {
        _socket = new GameSocket(this);
        _socket->setConnectedForTesting(true);
        recorder.listen(*this, kHandlerEventTypes);
    }

    GameSocket& sock() { return *_socket; }
    // Received bytes; they stay unread until a handler takes them.
    void feed(const QByteArray& bytes) { _socket->feedForTesting(bytes); }

    void disconnectAndExit() override
    {
        ++exits;
        BaseSocketTool::disconnectAndExit();
    }
    void protocolError(const QString& reason) override
    {
        protocolErrors << reason;
        BaseSocketTool::protocolError(reason);
    }

    EventRecorder recorder;
    int exits = 0;
    QStringList protocolErrors;
};

// Builds payloads big-endian, as the server sends them.
class Bytes
{
public:
    Bytes& i8(int v)
    {
        m_bytes.append(char(v & 0xFF));
        return *this;
    }
    Bytes& i16(int v) { return i8(v >> 8).i8(v); }
    Bytes& i32(qint64 v) { return i16(int(v >> 16)).i16(int(v)); }
    Bytes& i64(qint64 v) { return i32(v >> 32).i32(v); }
    Bytes& raw(const QByteArray& b)
    {
        m_bytes.append(b);
        return *this;
    }
    Bytes& str(const QString& s)
    {
        const QByteArray utf8 = s.toUtf8();
        return i16(int(utf8.size())).raw(utf8);
    }
    operator QByteArray() const { return m_bytes; }
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// A stable text of event data: records as {field=value;...} in declaration order,
// lists as [a,b], texts quoted, numbers in their shortest decimal form.
inline QString render(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return QStringLiteral("null");
    const QMetaType type = value.metaType();
    if (const QMetaObject* mo = type.metaObject()) {
        QStringList fields;
        for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
            const QMetaProperty p = mo->property(i);
            fields << QString::fromLatin1(p.name()) + QLatin1Char('=') +
                          render(p.readOnGadget(value.constData()));
        }
        return QLatin1Char('{') + fields.join(QLatin1Char(';')) + QLatin1Char('}');
    }
    switch (value.typeId()) {
    case QMetaType::QVariantList: {
        QStringList items;
        for (const QVariant& v : value.toList())
            items << render(v);
        return QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    case QMetaType::QString:
        return QLatin1Char('"') + value.toString() + QLatin1Char('"');
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return numberText(value.toDouble());
    }
}

// "type:data" for every recorded event.
inline QStringList renderEvents(const EventRecorder& recorder)
{
    QStringList out;
    for (const auto& e : recorder.entries())
        out << e.type + QLatin1Char(':') + render(e.data);
    return out;
}

// Runs the registry on the waiting bytes the way the room's pump does: a pending
// handler first, then id after id until the bytes run out or a handler waits.
class RegistryDriver
{
public:
    void run(TestSocketTool& skt)
    {
        while (true) {
            if (pending) {
                if (!pending->handleCommand(skt))
                    return;
                pending.reset();
                continue;
            }
            if (!skt.sock().connected() || skt.sock().bytesAvailable() < 2)
                return;
            const HandlerParam result = CommandManager::handleCommand(skt.sock().readShort(), skt);
            if (!result.sucess) {
                pending = result.cmdHandler;
                return;
            }
        }
    }

    std::shared_ptr<BaseCommandHandler> pending;
};

// A text service with a fixed table, installed for the test's lifetime.
class FakeTexts : public ResourceUtil
{
public:
    explicit FakeTexts(QHash<QString, QString> texts) : m_texts(std::move(texts))
    {
        ResourceUtil::setInstance(this);
    }
    ~FakeTexts() override { ResourceUtil::setInstance(nullptr); }

    QString getString(const QString& key) const override { return m_texts.value(key); }

private:
    QHash<QString, QString> m_texts;
};
