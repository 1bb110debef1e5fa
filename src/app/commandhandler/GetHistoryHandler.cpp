/*
 * Reads a history snapshot in two stages, the count and then the hands, and turns it into a list
 * of records plus static counters. The count survives in length between calls, so a retry does not
 * read it twice. The hands are decoded only once all their bytes are there.
 */
#include "GetHistoryHandler.h"

#include "events/SocketEvent.h"
#include "net/BaseSocketTool.h"
#include "net/GameSocket.h"
#include "utils/Logger.h"
#include "view/history/Record.h"

#include <QStringList>

bool GetHistoryHandler::handleCommand(BaseSocketTool& skt)
{
    GameSocket* socket = skt.socket();
    if (!socket)
        return false;
    if (length == -1) {
        if (socket->bytesAvailable() < 1)
            return false;
        length = socket->readByte();
        if (length < 0) {
            // A count with the top bit set: the snapshot cannot be framed, so the
            // rest of the stream cannot be trusted either.
            const double count = length;
            // Back to the idle value, so the bad count is not taken for a stored one.
            length = -1;
            skt.protocolError(QStringLiteral("history: negative count ") + QString::number(count));
            return true;
        }
    }
    // Two bytes a hand: a count of 60 waits for 120 bytes, and the largest signed count, 127, for
    // 254.
    const qsizetype bytes = qsizetype(length) * 2;
    if (socket->bytesAvailable() < bytes)
        return false;
    rt::ByteArray hands;
    // readBytes with length 0 would take every waiting byte, the next commands too.
    if (bytes > 0)
        socket->readBytes(hands, 0, bytes);
    const QVariantList records = getRecord(hands);
    // Cleared before the dispatch, so the next snapshot begins with its own count.
    length = -1;
    SocketEvent event(SocketEvent::GET_HISTORY, records);
    skt.dispatchEvent(event);
    return true;
}

QVariantList GetHistoryHandler::getRecord(rt::ByteArray& bytes)
{
    // The counters describe one snapshot only; without this reset they would add up over
    // snapshots.
    xzhCount = {};
    dxCount = {};
    xzdCount = {};
    QVariantList list;
    bytes.setPosition(0);
    while (bytes.bytesAvailable() >= 2) {
        const int b0 = bytes.readUnsignedByte();
        const int b1 = bytes.readUnsignedByte();
        Record record;
        // A first byte of 21 splits into winner code 2 and pair flag 1.
        record.setWinner(b0 / 10);
        record.setDDFlag(b0 % 10);
        record.setWinIndex(b1);
        list.append(QVariant::fromValue(record));
        // A cancelled hand stays in the list but adds to no counter.
        if (record.isCancel() != 0)
            continue;
        // Server bytes index the counters: codes outside the tables count nowhere.
        const int winIndex = record.winner() - 1;
        if (winIndex >= 0 && winIndex < int(xzhCount.size()))
            xzhCount[size_t(winIndex)] += 1;
        const double dx = record.DXFlag();
        if (dx >= 0 && dx < double(dxCount.size()))
            dxCount[size_t(dx)] += 1;
        if (record.isXDD())
            xzdCount[0] += 1;
        if (record.isZDD())
            xzdCount[1] += 1;
    }
    Logger::debug(QStringLiteral("获取历史记录成功"), CLASS_NAME);
    Logger::debug(
        [&list] {
            QStringList texts;
            for (const QVariant& record : std::as_const(list))
                texts << record.value<Record>().toString();
            return QStringLiteral("history:") + texts.join(QLatin1Char(','));
        },
        CLASS_NAME);
    return list;
}
