#include "Langnage.h"

#include <cmath>

Langnage::Langnage(const QString& symbol, QGraphicsItem* parent) : rt::MovieClip(ART, symbol, parent)
{
    s_index += 1;
    s_list.insert(this, s_index);
    gotoAndStop(int(s_current));
    setMouseEnabled(false);
    setMouseChildren(false);
}

Langnage::~Langnage()
{
    s_list.remove(this);
}

void Langnage::setLangnage(double frame)
{
    // Only the four language frames exist; anything else would show a wrapped, wrong language.
    if (!std::isfinite(frame) || frame < 1 || frame > kLanguageFrames)
        return;
    s_current = frame;
    const QList<Langnage*> clips = s_list.keys();
    for (Langnage* clip : clips)
        clip->gotoAndStop(int(frame));
}
