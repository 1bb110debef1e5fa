#pragma once
// The grid art the road boards are drawn on: a light board with light grey
// lines 1 pixel wide.

#include <QRectF>

class QPainter;

class RoadGrid
{
public:
    // The box a grid of columns x rows cells of step pixels covers, lines included.
    static QRectF bounds(int columns, int rows, int step);
    static void paint(QPainter* painter, int columns, int rows, int step);

    RoadGrid() = delete;
};
