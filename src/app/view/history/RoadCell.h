#pragma once
// One mark placed on a road: its grid column and row and the frame its cell shows.

struct RoadCell
{
    int column = 0;
    int row = 0;
    int frame = 1;
    // Index of the hand it stands for in the board's records; -1 on the derived roads.
    int hand = -1;

    bool operator==(const RoadCell&) const = default;
};

// Where a new hand's cell went on a scrolling board.
struct RoadPlacement
{
    RoadCell cell;
    // The column dropped to make room, or -1.
    int droppedColumn = -1;
};
