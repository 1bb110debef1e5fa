#include "UpdateMessageHandler.h"

#include "events/SocketEvent.h"
#include "net/BaseSocketTool.h"
#include "net/GameSocket.h"

bool UpdateMessageHandler::handleCommand(BaseSocketTool& skt)
{
    GameSocket* socket = skt.socket();
    if (!socket)
        return false;
    curMessageReader.read(*socket);
    if (curMessageReader.failed()) {
        // The notice can never complete; drop it and end the room.
        reset();
        skt.protocolError(QStringLiteral("notice: string count out of range"));
        return true;
    }
    if (!curMessageReader.success())
        return false;
    const QVariantList parts = splitMessage(curMessageReader.str());
    reset();
    SocketEvent event(SocketEvent::UPDATE_MESSAGE, parts);
    skt.dispatchEvent(event);
    return true;
}

QVariantList UpdateMessageHandler::splitMessage(const QString& text)
{
    const QStringList parts = text.split(QStringLiteral("|||"), Qt::KeepEmptyParts);
    const auto part = [&parts](qsizetype i) { return i < parts.size() ? parts[i] : QStringLiteral(""); };
    // The server sends Chinese, Thai, English; listeners index Chinese, English, Thai.
    return {part(0), part(2), part(1)};
}
