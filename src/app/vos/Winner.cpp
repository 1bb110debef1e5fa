#include "Winner.h"

#include <cmath>

Winner::Winner(double winFlag) : _winFlag(winFlag)
{
    // The result byte is signed; a negative one decodes like the unsigned 32-bit
    // reading of its quotient, which no winner code matches.
    _winner = double(quint32(qint64(std::trunc(winFlag / 10))));
    const double p = std::fmod(winFlag, 10);
    _xdw = (p == 2 || p == 3) ? 1 : 0;
    _zdw = std::fmod(p, 2);
}
