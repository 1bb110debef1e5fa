#pragma once
// A status report of a NetConnection or NetStream: "netStatus" with an info
// record holding "code" (e.g. "NetConnection.Connect.Success"), "level"
// ("status" or "error") and, for failures, "description".

#include "runtime/core/Event.h"

#include <QVariantMap>

namespace rt {

class NetStatusEvent : public Event
{
public:
    static inline const QString NET_STATUS = QStringLiteral("netStatus");

    explicit NetStatusEvent(QVariantMap info) : Event(NET_STATUS, info), info(std::move(info)) {}

    QString code() const { return info.value(QStringLiteral("code")).toString(); }

    QVariantMap info;
};

} // namespace rt
