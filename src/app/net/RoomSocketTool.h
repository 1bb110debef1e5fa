#pragma once
// The table connection: opening packet, room login reply with the account block,
// then the room data block and from then on the command pump; the client's
// commands enter table, bet, clear all bets and leave. Never reconnects. Every
// server command's event is dispatched from this object. One object for the life
// of the process.

#include "BaseSocketTool.h"
#include "SocketStringReader.h"

#include <memory>

class InCommandManager;
class RegetGameRoomDataHandler;
struct Desk;
struct Stake;

class RoomSocketTool : public BaseSocketTool
{
    Q_OBJECT
public:
    static inline const QString TEXT_NOT_ENOUGH_POINTS = QStringLiteral("点数不足，禁止登录!");

    static constexpr int kOpeningCommand = 1;
    static constexpr int kEnterTableCommand = 5;
    static constexpr int kBetCommand = 6;
    static constexpr int kClearAllBetCommand = 45;
    static constexpr int kLeaveCommand = 0;

    // The one room object, created on first use and owned by the application.
    static RoomSocketTool* instance();

    // Throws std::logic_error("重复实例化单例类") while another room object exists.
    explicit RoomSocketTool(QObject* parent = nullptr);
    ~RoomSocketTool() override;

    void loginDesk(const Desk& desk);
    // Sends nothing for a missing stake, an unknown area, or an amount that is not
    // a whole number in 1..2147483647.
    void bet(const Stake* stake, double amount);
    // A whole number in 1..2147483647: what the bet's signed 32-bit field can carry.
    static bool isValidBetAmount(double amount);
    void clearAllBet();
    void returnGameRoom();

    void disconnectAndExit() override;

protected:
    void delayReconnect() override;
    void connectHandler(rt::Event& event) override;
    void socketDataHandler(rt::Event& event) override;
    void onLoginSecuss() override;
    void onSilenceCut() override;

private:
    // Reads the reply code and, when accepted, the account block as far as the
    // bytes allow; true once the whole reply has been read (or refused).
    bool readLoginReply();
    void resetLoginReply();
    void sendCommand(int command);

    std::unique_ptr<InCommandManager> icm;
    std::unique_ptr<RegetGameRoomDataHandler> rgrdh;

    // Progress through the login reply, kept between data events.
    int m_replyField = 0;
    SocketStringReader m_replyString;

    static inline RoomSocketTool* _instance = nullptr;
};
