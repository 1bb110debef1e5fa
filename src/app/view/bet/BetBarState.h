#pragma once
// The betting bar's rules, without any drawing: the five areas with their totals
// and full flags, the stake list, the client stake limits, whether the bar takes
// taps, the clear-all throttle, and what a tap on an area sends.
//
// Areas come in three orders that are never mixed: the stake-list order, which
// is also the wire order (Area's value; wire code = value + 1), the full-flag
// order (player, banker, player pair, banker pair, tie) and the art's left-to-right
// order (player, player pair, tie, banker pair, banker).
//
// Money rules: a tap sends only a whole amount from 1 to what the bet's signed
// 32-bit field carries, on the tapped area's own stake record; everything else is
// refused here and nothing leaves the client. Before the limits arrive nothing is
// checked or cut. Only ret 1 is an accepted bet. Main thread only.

#include "vos/Stake.h"
#include "vos/StakeLimitData.h"

#include <QList>

#include <array>
#include <optional>

struct BetResultData;
class Winner;

class BetBarState
{
public:
    enum class Area { Player, Banker, Tie, PlayerPair, BankerPair };
    static constexpr int kAreas = 5;
    static constexpr std::array<Area, kAreas> kArtOrder = {Area::Player, Area::PlayerPair, Area::Tie,
                                                           Area::BankerPair, Area::Banker};
    // Open: takes taps. Cut: a bet cut to the area's maximum has gone out. Full: taps are refused.
    enum class Flag { Open = 0, Cut = 1, Full = 2 };
    static constexpr qint64 kClearIntervalMs = 2000;

    enum class TapOutcome {
        Send,      // amount goes out with the area's stake record
        Closed,    // the bar is switched off
        Full,      // the area's flag is Full
        NoStake,   // the stake list has not given this area its record
        NoChip,    // the selected chip carries no valid value
        NotEnough, // player or banker, empty area, balance below the minimum stake
        AtMaximum, // nothing left under the area's maximum; the area is now Full
        Invalid,   // the raised or cut amount is not a whole number the wire can carry
    };
    struct Tap
    {
        TapOutcome outcome;
        qint64 amount = 0; // for Send only
        bool cut = false;  // for Send: cut to the area's maximum
    };
    struct ResultEffect
    {
        bool accepted = false;
        qint32 failID = 0;   // for a refusal: ret as an integer
        bool reopen = false; // switch the bar on again: only while betting is open
    };

    static int stakeIndex(Area area) { return int(area); }
    static int wireCode(Area area) { return int(area) + 1; }
    static int flagIndex(Area area);
    // The area of a wire code 1..5; none for anything else.
    static std::optional<Area> areaOfWireCode(double code);
    // Player and banker: the balance check and the raise to the minimum stake apply.
    static bool hasEmptyAreaRules(Area area) { return area == Area::Player || area == Area::Banker; }
    // The totals that blink for a hand result: the winner's (tie for any code but 1
    // and 2), then the player pair, then the banker pair.
    static QList<Area> winningAreas(const Winner& winner);

    // The stake list in stake-list order, replaced whole.
    void setStakes(const QList<Stake>& stakes) { m_stakes = stakes; }
    // The area's own stake record; none before the list, or when its record names another area.
    const Stake* stake(Area area) const;
    void setLimits(const StakeLimitData& limits) { m_limits = limits; }
    const std::optional<StakeLimitData>& limits() const { return m_limits; }
    // The area's maximum once the limits have arrived.
    std::optional<double> maximum(Area area) const;

    bool betAble() const { return m_betAble; }
    void setBetAble(bool on) { m_betAble = on; }

    // A tap with the selected chip's value and the balance now. Changes the area's
    // flag when the amount is cut (Cut) or nothing is left (Full).
    Tap tap(Area area, double chip, double balance);
    // Takes a bet result into the totals and flags.
    ResultEffect onBetResult(const BetResultData& result);
    // A clear-all tap: true when it may go out (bar on, 2000 ms since the last one
    // let through); stamps nowMs. The stamp survives resets.
    bool takeClear(qint64 nowMs);
    // Flags Open and totals 0; the bar's on/off state and the clear stamp stay.
    void reset();

    qint64 total(Area area) const { return m_totals[size_t(stakeIndex(area))]; }
    Flag flag(Area area) const { return m_flags[size_t(flagIndex(area))]; }
    // Puts an area into a state a hand can reach, for tests.
    void setForTesting(Area area, qint64 total, Flag flag);

private:
    Flag& flagRef(Area area) { return m_flags[size_t(flagIndex(area))]; }

    QList<Stake> m_stakes;
    std::optional<StakeLimitData> m_limits;
    std::array<Flag, kAreas> m_flags{};    // full-flag order
    std::array<qint64, kAreas> m_totals{}; // stake-list order
    bool m_betAble = false;
    std::optional<qint64> m_lastClearMs;
};
