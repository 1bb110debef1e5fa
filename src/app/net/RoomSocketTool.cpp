#include "RoomSocketTool.h"

#include "GameSocket.h"
#include "InCommandManager.h"
#include "Param.h"
#include "VrellByteArray.h"
#include "VrellCommandSet.h"
#include "commandhandler/RegetGameRoomDataHandler.h"
#include "utils/Logger.h"
#include "utils/NumberText.h"
#include "utils/ResourceUtil.h"
#include "vos/Desk.h"
#include "vos/Stake.h"

#include <QCoreApplication>

#include <cmath>
#include <stdexcept>

namespace {
constexpr double kMaxBetAmount = 2147483647;

// The account block that follows an accepted reply code, in wire order.
enum ReplyField {
    kReplyCode,
    kClubId,
    kBalance,
    kFranchiserId,
    kMinStake,
    kMaxStake,
    kHuiLv,
    kHuiLvName,
    kVipFlag,
    kShengDian,
    kSdRate,
    kReplyDone
};
} // namespace

RoomSocketTool* RoomSocketTool::instance()
{
    if (!_instance)
        new RoomSocketTool(QCoreApplication::instance());
    return _instance;
}

RoomSocketTool::RoomSocketTool(QObject* parent) : BaseSocketTool(parent)
{
    if (_instance)
        throw std::logic_error("重复实例化单例类");
    _instance = this;
    icm = std::make_unique<InCommandManager>(*this);
    rgrdh = std::make_unique<RegetGameRoomDataHandler>();
    reconnetAble = false;
}

RoomSocketTool::~RoomSocketTool()
{
    if (_instance == this)
        _instance = nullptr;
}

void RoomSocketTool::connectHandler(rt::Event& event)
{
    // A new connection starts again with a login reply and a room data block.
    resetLoginReply();
    icm->reset();
    rgrdh->reset();
    VrellByteArray opening;
    opening.writeShort(kOpeningCommand);
    sendData(opening);
    BaseSocketTool::connectHandler(event);
}

void RoomSocketTool::socketDataHandler(rt::Event& event)
{
    BaseSocketTool::socketDataHandler(event);
    if (!_socket)
        return;
    const quint64 started = session();
    if (!logined) {
        if (!readLoginReply() || !logined || session() != started)
            return;
    }
    if (rgrdh->sucess()) {
        icm->update();
        return;
    }
    if (!rgrdh->handleCommand(*this) || session() != started)
        return;
    icm->update();
    // The pump, or a listener of its events, may have ended the connection.
    if (session() != started || !_socket->connected())
        return;
    onLoginSecuss();
}

bool RoomSocketTool::readLoginReply()
{
    GameSocket& s = *_socket;
    while (m_replyField != kReplyDone) {
        switch (m_replyField) {
        case kReplyCode: {
            if (s.bytesAvailable() < 1)
                return false;
            const int code = s.readByte();
            if (code == 1) {
                Logger::debug(QStringLiteral("开始获取登录信息"));
                break;
            }
            QString fault;
            if (code == -3)
                fault = TEXT_NOT_ENOUGH_POINTS;
            else if (code >= -6 && code <= -1)
                fault = ResourceUtil::text(QStringLiteral("msg11")) + QLatin1Char(':') +
                        ResourceUtil::text(LOGINRET_INFO[-1 - code]);
            else
                fault = QStringLiteral("flag=") + QString::number(code) + QLatin1Char(':') +
                        ResourceUtil::text(QStringLiteral("msg12"));
            onLoginFault(fault);
            return true;
        }
        case kClubId:
        case kFranchiserId:
        case kHuiLv:
        case kHuiLvName: {
            m_replyString.read(s);
            if (m_replyString.failed()) {
                protocolError(QStringLiteral("登录信息字符串长度错误"));
                return false;
            }
            if (!m_replyString.success())
                return false;
            const QString value = m_replyString.str();
            m_replyString = SocketStringReader();
            if (m_replyField == kClubId)
                Param::club_id = value;
            else if (m_replyField == kFranchiserId)
                Param::franchiser_id = value;
            else if (m_replyField == kHuiLv)
                Param::huiLv = value;
            else
                Param::huiLvName = value;
            break;
        }
        case kVipFlag:
            if (s.bytesAvailable() < 1)
                return false;
            Param::vipFlag = s.readBoolean();
            break;
        case kSdRate:
            if (s.bytesAvailable() < 4)
                return false;
            Param::sdRate = 100 - double(s.readFloat());
            break;
        default: { // the 32-bit integers
            if (s.bytesAvailable() < 4)
                return false;
            const double value = s.readInt();
            if (m_replyField == kBalance)
                Param::balance = value;
            else if (m_replyField == kMinStake)
                Param::minStake = value;
            else if (m_replyField == kMaxStake)
                Param::maxStake = value;
            else
                Param::shengDian = value;
            break;
        }
        }
        ++m_replyField;
    }
    logined = true;
    Logger::debug([] {
        return QStringLiteral("登录成功,club_id=") + Param::club_id + QStringLiteral(" ;balance=") +
               numberText(Param::balance) + QStringLiteral(" franchiser_id:") + Param::franchiser_id;
    });
    return true;
}

void RoomSocketTool::resetLoginReply()
{
    m_replyField = kReplyCode;
    m_replyString = SocketStringReader();
}

void RoomSocketTool::onLoginSecuss()
{
    if (reconnecting)
        loginDesk(Desk(Param::GAME_ID, Param::SERVER_ID, Param::DESK_ID, Param::DESK_NAME));
    BaseSocketTool::onLoginSecuss();
}

void RoomSocketTool::onSilenceCut()
{
    endWithConnectError();
}

void RoomSocketTool::loginDesk(const Desk& desk)
{
    Logger::debug([&] { return desk.deskID + desk.gameID + desk.serverID; });
    VrellByteArray packet;
    packet.writeShort(kEnterTableCommand);
    if (!packet.writeString(desk.gameID) || !packet.writeString(desk.serverID) ||
        !packet.writeString(desk.deskID))
        return;
    sendData(packet);
    Logger::debug([&] { return QStringLiteral("准备进入房间:DeskID=") + desk.deskID; });
}

void RoomSocketTool::bet(const Stake* stake, double amount)
{
    if (!stake)
        return;
    if (!isValidBetAmount(amount)) {
        Logger::warn([&] { return QStringLiteral("下注金额无效:") + numberText(amount); });
        return;
    }
    const int code = VrellCommandSet::getMAHAO_ID(stake->maHao);
    if (code < 0)
        return;
    Logger::debug([&] {
        return QStringLiteral("下注:") + stake->toString() + QStringLiteral(" bet:") + numberText(amount) +
               QStringLiteral(" mahaoID:") + QString::number(code);
    });
    VrellByteArray packet;
    packet.writeShort(kBetCommand);
    packet.writeByte(code);
    packet.writeInt(qint64(amount));
    sendData(packet);
}

bool RoomSocketTool::isValidBetAmount(double amount)
{
    return amount >= 1 && amount <= kMaxBetAmount && std::floor(amount) == amount;
}

void RoomSocketTool::clearAllBet()
{
    Logger::debug(QStringLiteral("清除所有下注"));
    sendCommand(kClearAllBetCommand);
}

void RoomSocketTool::returnGameRoom()
{
    Logger::debug(QStringLiteral("退出游戏"));
    sendCommand(kLeaveCommand);
}

void RoomSocketTool::sendCommand(int command)
{
    VrellByteArray packet;
    packet.writeShort(command);
    sendData(packet);
}

void RoomSocketTool::disconnectAndExit()
{
    BaseSocketTool::disconnectAndExit();
    icm->reset();
    rgrdh->reset();
    resetLoginReply();
}

void RoomSocketTool::delayReconnect()
{
    BaseSocketTool::delayReconnect();
    icm->reset();
    rgrdh->reset();
    resetLoginReply();
}
