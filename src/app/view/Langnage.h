#pragma once
// The language clips: every live clip shows the frame of the current language
// (1 traditional Chinese, 2 simplified Chinese, 3 English, 4 Thai).
//
// Skeleton: the clips themselves arrive with the display helpers.

class Langnage
{
public:
    // Moves every language clip to frame.
    static void setLangnage(double frame);
    static double currentFrame() { return s_frame; }

private:
    static inline double s_frame = 2;
};
