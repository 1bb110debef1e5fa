/*
 * Draws one symbol in nine slices into a cached image and paints that image. Changing the size or
 * the grid scale drops the cache, and painting renders again when the cached pixel size differs
 * from the device pixels the item now covers. Rendering gets the slice edges of each axis from
 * sliceEdges, then draws the whole symbol once per slice, scaled and clipped so that one slice
 * shows.
 */
#include "ScaledSymbol.h"

#include "runtime/display/SymbolCache.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

ScaledSymbol::ScaledSymbol(const QString& file, const QString& symbol, const QRectF& grid,
                           QGraphicsItem* parent)
    : QGraphicsObject(parent), m_file(file), m_symbol(symbol), m_grid(grid)
{
    setAcceptedMouseButtons(Qt::NoButton);
    m_natural =
        rt::SymbolCache::current().elementBounds(m_file, rt::SymbolCache::frameId(m_symbol, 1)).size();
    m_size = m_natural;
}

ScaledSymbol::~ScaledSymbol() = default;

void ScaledSymbol::setSize(const QSizeF& size)
{
    if (size == m_size)
        return;
    // Must come before the size changes, because boundingRect reads m_size and the scene still has
    // to find the old area.
    prepareGeometryChange();
    m_size = size;
    m_picture = {};
}

void ScaledSymbol::setGridScale(qreal k)
{
    if (k == m_gridScale)
        return;
    m_gridScale = k;
    // The pixel size stays the same here, so paint would keep the old picture if it were not
    // dropped.
    m_picture = {};
    update();
}

ScaledSymbol::Edges ScaledSymbol::sliceEdges(qreal natural, qreal from, qreal to, qreal target, qreal k)
{
    // Natural 100, grid 10 to 90, target 50 and k 2 give edges 0, 20, 30, 50. With target 20 the
    // two ends of 20 are halved, giving 0, 10, 10, 20.
    qreal head = std::max<qreal>(0, from) * k;
    qreal tail = std::max<qreal>(0, natural - to) * k;
    // Edges that do not fit shrink together, so the middle never runs backwards.
    if (head + tail > target && head + tail > 0) {
        const qreal f = std::max<qreal>(0, target) / (head + tail);
        head *= f;
        tail *= f;
    }
    return {0, head, std::max(head, target - tail), std::max<qreal>(0, target)};
}

QRectF ScaledSymbol::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_size);
}

QImage ScaledSymbol::render(QSize devicePx, qreal deviceScaleX, qreal deviceScaleY) const
{
    QImage img(devicePx, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    rt::SymbolCache& art = rt::SymbolCache::current();
    const QString id = rt::SymbolCache::frameId(m_symbol, 1);
    if (m_grid.isEmpty() || m_natural.isEmpty()) {
        art.render(p, m_file, id, QRectF(QPointF(0, 0), devicePx));
        return img;
    }
    const Edges src[2] = {{0, m_grid.left(), m_grid.right(), m_natural.width()},
                          {0, m_grid.top(), m_grid.bottom(), m_natural.height()}};
    Edges dst[2] = {
        sliceEdges(m_natural.width(), m_grid.left(), m_grid.right(), m_size.width(), m_gridScale),
        sliceEdges(m_natural.height(), m_grid.top(), m_grid.bottom(), m_size.height(), m_gridScale)};
    // Whole device pixels at every edge, so neighbouring slices meet without a seam.
    for (qreal& e : dst[0])
        e = std::round(e * deviceScaleX);
    for (qreal& e : dst[1])
        e = std::round(e * deviceScaleY);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const QRectF s(src[0][i], src[1][j], src[0][i + 1] - src[0][i], src[1][j + 1] - src[1][j]);
            const QRectF d(dst[0][i], dst[1][j], dst[0][i + 1] - dst[0][i], dst[1][j + 1] - dst[1][j]);
            // Skipping a collapsed slice also keeps the divisions below from dividing by 0.
            if (s.width() <= 0 || s.height() <= 0 || d.width() <= 0 || d.height() <= 0)
                continue;
            // The whole symbol drawn so that slice s lands on d, seen through d alone.
            const qreal a = d.width() / s.width();
            const qreal b = d.height() / s.height();
            p.setClipRect(d);
            // If s starts at 10 and is 80 wide, and d starts at 20 and is 160 wide, a is 2 and the
            // symbol starts at 20 - 10 * 2 = 0.
            art.render(
                p, m_file, id,
                QRectF(d.x() - s.x() * a, d.y() - s.y() * b, m_natural.width() * a, m_natural.height() * b));
        }
    }
    return img;
}

void ScaledSymbol::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (m_size.isEmpty())
        return;
    const QTransform& t = painter->worldTransform();
    // The length of each transformed axis gives the true scale under rotation too, where m11 alone
    // would shrink.
    const qreal sx = std::hypot(t.m11(), t.m12());
    const qreal sy = std::hypot(t.m21(), t.m22());
    const QSize px(std::max(1, int(std::lround(m_size.width() * sx))),
                   std::max(1, int(std::lround(m_size.height() * sy))));
    // A dropped picture is 0 x 0 and px is at least 1 x 1, so it never matches. The scale is taken
    // from the rounded px, which puts the last slice edge exactly on the image's edge.
    if (m_picture.size() != px)
        m_picture = render(px, px.width() / m_size.width(), px.height() / m_size.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(boundingRect(), m_picture);
}
