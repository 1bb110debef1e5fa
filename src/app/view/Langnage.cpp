#include "Langnage.h"

void Langnage::setLangnage(double frame)
{
    s_frame = frame;
}
