#pragma once
// A timeline symbol that fills the width of a box and keeps its proportions,
// placed vertically by `align`: "bottom" (the default) puts its bottom edge on
// the box's bottom edge, "top" on the top edge, "middle" rounds the full
// difference up to a whole pixel (so it also sits at the bottom). A clip taller
// than the box is put at the top and overflows at the bottom. x is never
// touched. Until a box has been given, or while the box or the clip has no
// size, resize leaves the clip as it is.

#include "runtime/display/MovieClip.h"

class ZoomMC : public rt::MovieClip
{
    Q_OBJECT
public:
    static inline const QString ALIGN_TOP = QStringLiteral("top");
    static inline const QString ALIGN_BOTTOM = QStringLiteral("bottom");
    static inline const QString ALIGN_MIDDLE = QStringLiteral("middle");

    explicit ZoomMC(QGraphicsItem* parent = nullptr);
    ZoomMC(const QString& file, const QString& symbol, QGraphicsItem* parent = nullptr);
    ~ZoomMC() override;

    const QString& align() const { return _align; }
    void setAlign(const QString& align);
    void scale(double w, double h);
    void resize();

private:
    QString _align = ALIGN_BOTTOM;
    double _w;
    double _h;
};
