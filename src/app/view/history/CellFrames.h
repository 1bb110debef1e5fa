#pragma once
// Which frame a big road cell and a bead cell show for a hand.
//
// Big road (30 frames with numerals): banker 1-10, player 11-20, tie 21-30, each
// group ordered by the winning point 0-9. A point outside 0-9 (or not a whole
// number) would land in another winner's group, so such a hand shows its own
// winner's colour without a numeral instead: frames 31 banker, 32 player, 33 tie.
//
// Bead plate (12 frames): player 1-4, banker 5-8, tie 9-12; within a group no
// pair, banker pair, player pair, both pairs.

class Record;

class CellFrames
{
public:
    static constexpr int DALU_NUMERAL_FRAMES = 30;
    static constexpr int DALU_FRAMES = 33;
    static constexpr int DALU_PLAIN_BANKER = 31;
    static constexpr int DALU_PLAIN_PLAYER = 32;
    static constexpr int DALU_PLAIN_TIE = 33;
    static constexpr int ZHUZAI_FRAMES = 12;
    static constexpr int DERIVED_FRAMES = 2;

    static bool isValidPoint(double point);
    static int dalu(const Record& record);
    static int zhuzai(const Record& record);

    // For drawing a big road frame: winner code (1 player, 2 banker, 3 tie) and
    // point, or -1 when the frame has no numeral.
    static int daluWinner(int frame);
    static int daluPoint(int frame);

    CellFrames() = delete;
};
