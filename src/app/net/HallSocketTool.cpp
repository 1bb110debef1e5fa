#include "HallSocketTool.h"

#include "GameSocket.h"
#include "utils/Logger.h"
#include "utils/ResourceUtil.h"

#include "runtime/net/ByteArray.h"

#include <QCoreApplication>

#include <stdexcept>

HallSocketTool* HallSocketTool::instance()
{
    if (!_instance)
        new HallSocketTool(QCoreApplication::instance());
    return _instance;
}

HallSocketTool::HallSocketTool(QObject* parent) : BaseSocketTool(parent)
{
    if (_instance)
        throw std::logic_error("重复实例化单例类");
    _instance = this;
}

HallSocketTool::~HallSocketTool()
{
    if (_instance == this)
        _instance = nullptr;
}

void HallSocketTool::socketDataHandler(rt::Event& event)
{
    BaseSocketTool::socketDataHandler(event);
    if (!_socket || _socket->bytesAvailable() < 1)
        return;
    if (logined) {
        rt::ByteArray dropped;
        _socket->readBytes(dropped, 0, 0);
        return;
    }
    const int c = _socket->readByte();
    logined = true;
    if (c == 1) {
        onLoginSecuss();
        return;
    }
    QString fault;
    if (c >= -6 && c <= -1) {
        fault = ResourceUtil::text(QStringLiteral("msg11")) + QLatin1Char(':') +
                ResourceUtil::text(LOGINRET_INFO[-1 - c]);
    } else {
        fault = ResourceUtil::text(QStringLiteral("msg11")) + QStringLiteral("：flag=") + QString::number(c) +
                QLatin1Char(':') + ResourceUtil::text(QStringLiteral("msg12"));
    }
    onLoginFault(fault);
    Logger::warn(fault);
}
