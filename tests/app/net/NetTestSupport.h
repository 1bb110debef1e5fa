#pragma once
// Byte builders for the game protocol, a string service with known texts, and a
// connection object whose socket is driven through the socket's test seams.

#include "net/BaseSocketTool.h"
#include "net/GameSocket.h"
#include "utils/ResourceUtil.h"

#include "runtime/net/ByteArray.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <initializer_list>

namespace nettest {

inline QByteArray u16(int v)
{
    rt::ByteArray b;
    b.writeShort(v);
    return b.data();
}

inline QByteArray i32(qint64 v)
{
    rt::ByteArray b;
    b.writeInt(v);
    return b.data();
}

inline QByteArray f32(float v)
{
    rt::ByteArray b;
    b.writeFloat(v);
    return b.data();
}

inline QByteArray byte(int v)
{
    return QByteArray(1, char(v & 0xFF));
}

inline QByteArray str(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return u16(int(utf8.size())) + utf8;
}

inline QByteArray loginPacket(const QString& user, const QString& digestUpper)
{
    return str(user) + str(digestUpper);
}

// Reply code 1 and an account block: club "c1", balance, franchiser "f1",
// stakes 10..5000, currency "RMB"/"人民币", VIP, points 7, rate 2.5.
inline QByteArray acceptedReply(qint64 balance = 12345)
{
    return byte(1) + str(QStringLiteral("c1")) + i32(balance) + str(QStringLiteral("f1")) + i32(10) +
           i32(5000) + str(QStringLiteral("RMB")) + str(QStringLiteral("人民币")) + byte(1) + i32(7) +
           f32(2.5f);
}

// The body of a room data block up to and including allMaxDDStake.
inline QByteArray roomBlockHead()
{
    return str(QStringLiteral("Vrell")) + str(QStringLiteral("Baccarat")) + byte(1) + u16(0) +
           str(QStringLiteral("S1")) + u16(2) + QByteArray("\xA4\xA4\xA4\xE5", 2) +
           str(QStringLiteral("dealer")) + str(QStringLiteral("v1")) + str(QStringLiteral("v2")) + byte(1) +
           byte(1) + u16(0) + str(QStringLiteral("D1")) + str(QStringLiteral("Desk 1")) + i32(1) + i32(2) +
           i32(3);
}

inline QByteArray roomBlockBody(const QString& chips)
{
    return roomBlockHead() + str(chips);
}

// Length-prefixed block.
inline QByteArray roomBlock(const QByteArray& body)
{
    return u16(int(body.size())) + body;
}

// Known texts: the key in angle brackets.
class KnownTexts : public ResourceUtil
{
public:
    KnownTexts() { setInstance(this); }
    ~KnownTexts() override { setInstance(nullptr); }
    QString getString(const QString& key) const override { return QLatin1Char('<') + key + QLatin1Char('>'); }
};

// A connection whose socket is fed through the test seams, without listeners:
// tests call the readers and the pump themselves.
class SeamTool : public BaseSocketTool
{
public:
    SeamTool()
    {
        _socket = new GameSocket(this);
        _socket->setConnectedForTesting(true);
        manualClose = false;
    }
};

} // namespace nettest
