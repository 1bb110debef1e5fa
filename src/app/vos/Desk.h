#pragma once
// Which table the player enters; the first three fields go to the server.

#include <QMetaType>
#include <QString>

struct Desk
{
    Q_GADGET
    Q_PROPERTY(QString gameID MEMBER gameID)
    Q_PROPERTY(QString serverID MEMBER serverID)
    Q_PROPERTY(QString deskID MEMBER deskID)
    Q_PROPERTY(QString deskIndex MEMBER deskIndex)
public:
    Desk() = default;
    Desk(QString gameID, QString serverID, QString deskID, QString deskIndex)
        : gameID(std::move(gameID)), serverID(std::move(serverID)), deskID(std::move(deskID)),
          deskIndex(std::move(deskIndex))
    {
    }

    QString gameID;
    QString serverID;
    QString deskID;
    QString deskIndex; // the chosen table's label; not sent to the server
};
Q_DECLARE_METATYPE(Desk)
