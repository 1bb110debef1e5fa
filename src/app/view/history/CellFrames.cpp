/*
 * Packs winner and point, or winner and pairs, into one frame number, and unpacks big road frames
 * again for drawing. The offsets in dalu must match the ranges in daluWinner and daluPoint, or a
 * cell would show another hand's colour or numeral.
 */
#include "CellFrames.h"

#include "Record.h"

#include <cmath>

namespace {
constexpr int kPlayer = 1;
constexpr int kBanker = 2;
constexpr int kTie = 3;
constexpr int kPointsPerWinner = 10;
constexpr int kBeadFramesPerWinner = 4;
} // namespace

bool CellFrames::isValidPoint(double point)
{
    return std::isfinite(point) && point >= 0 && point <= 9 && point == std::floor(point);
}

int CellFrames::dalu(const Record& record)
{
    const double p = record.winIndex();
    if (!isValidPoint(p)) {
        if (record.winner() == kPlayer)
            return DALU_PLAIN_PLAYER;
        if (record.winner() == kBanker)
            return DALU_PLAIN_BANKER;
        return DALU_PLAIN_TIE;
    }
    const int point = int(p);
    // A player win with 7 gives frame 18, which daluPoint turns back into (18 - 1) % 10 = 7.
    if (record.winner() == kPlayer)
        return point + 11;
    if (record.winner() == kBanker)
        return point + 1;
    return point + 21;
}

int CellFrames::zhuzai(const Record& record)
{
    int base = 8;
    if (record.winner() == kPlayer)
        base = 0;
    else if (record.winner() == kBanker)
        base = kBeadFramesPerWinner;
    // Both pairs are tested before a single one; a tie with both gives 8 + 4 = 12, the last frame.
    if (record.isBothDD())
        return base + 4;
    if (record.isZDD())
        return base + 2;
    if (record.isXDD())
        return base + 3;
    return base + 1;
}

int CellFrames::daluWinner(int frame)
{
    // The plain frames go first, because the range tests below would take 31 and 32 for ties.
    switch (frame) {
    case DALU_PLAIN_BANKER:
        return kBanker;
    case DALU_PLAIN_PLAYER:
        return kPlayer;
    case DALU_PLAIN_TIE:
        return kTie;
    default:
        break;
    }
    if (frame <= kPointsPerWinner)
        return kBanker;
    if (frame <= 2 * kPointsPerWinner)
        return kPlayer;
    return kTie;
}

int CellFrames::daluPoint(int frame)
{
    if (frame < 1 || frame > DALU_NUMERAL_FRAMES)
        return -1;
    return (frame - 1) % kPointsPerWinner;
}
