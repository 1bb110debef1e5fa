#pragma once
// The server's confirmation of the table the client entered.

#include <QMetaType>
#include <QString>

struct ClientLoginDeskData
{
    Q_GADGET
    Q_PROPERTY(QString gameID MEMBER gameID)
    Q_PROPERTY(QString serverID MEMBER serverID)
    Q_PROPERTY(QString deskID MEMBER deskID)
public:
    QString gameID;
    QString serverID;
    QString deskID;
};
Q_DECLARE_METATYPE(ClientLoginDeskData)
