#include "ZoomMC.h"

#include <cmath>
#include <limits>

ZoomMC::ZoomMC(QGraphicsItem* parent)
    : rt::MovieClip(parent), _w(std::numeric_limits<double>::quiet_NaN()),
      _h(std::numeric_limits<double>::quiet_NaN())
{}

ZoomMC::ZoomMC(const QString& file, const QString& symbol, QGraphicsItem* parent) : ZoomMC(parent)
{
    setArt(file, symbol);
}

ZoomMC::~ZoomMC() = default;

void ZoomMC::setAlign(const QString& align)
{
    _align = align;
    resize();
}

void ZoomMC::scale(double w, double h)
{
    _w = w;
    _h = h;
    resize();
}

void ZoomMC::resize()
{
    const QRectF bounds = unscaledBounds();
    // No box yet, or nothing to scale: a zero factor would make the clip vanish for good.
    if (!std::isfinite(_w) || !std::isfinite(_h) || _w <= 0 || bounds.width() <= 0 || bounds.height() <= 0)
        return;
    setWidth(_w);
    setScaleY(scaleX());
    const double h = height();
    if (_h < h)
        setY(0);
    else if (_align == ALIGN_BOTTOM)
        setY(_h - h);
    else if (_align == ALIGN_TOP)
        setY(0);
    else
        setY(std::ceil(_h - h));
}
