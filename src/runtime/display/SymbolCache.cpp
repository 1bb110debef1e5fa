/*
 * Turns elements of SVG files into pixmaps and serves them again from memory. Lookups go through
 * renderer(), which parses a file on first use and keeps the result, so existence checks, bounds,
 * frame counts and drawing share one parse per file. pixmap() tries its key first, then renders
 * the element or falls back to the placeholder, and hands the result to keep(), which decides
 * whether it is stored. clear() empties the pixmaps alone: renderers, frame counts and the record
 * of warnings stay.
 */
#include "SymbolCache.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

namespace rt {

namespace {
SymbolCache* s_installed = nullptr;
// A picture above this share of the bound is a one-off (a backdrop at a size
// seen once), not a symbol: it is drawn but not kept, so it cannot flush the cache.
constexpr qint64 kMaxShareDivisor = 4;

qint64 bytesOf(const QPixmap& pm)
{
    // Width is widened to qint64 first so the product is not computed in int; a 100 x 50 pixmap at
    // depth 32 counts 20000 bytes.
    return qint64(pm.width()) * pm.height() * std::max(1, pm.depth() / 8);
}
} // namespace

SymbolCache::SymbolCache(qint64 maxBytes) : m_pixmaps(maxBytes) {}
SymbolCache::~SymbolCache()
{
    // Only the installed cache clears the pointer, so destroying an older one leaves its successor
    // in place.
    if (s_installed == this)
        s_installed = nullptr;
}

QString SymbolCache::frameId(const QString& symbol, int frame)
{
    return symbol + QLatin1Char('_') + QString::number(frame);
}

QSvgRenderer* SymbolCache::renderer(const QString& file)
{
    auto it = m_renderers.find(file);
    if (it == m_renderers.end()) {
        auto r = std::make_unique<QSvgRenderer>(file);
        if (!r->isValid())
            qWarning() << "art file cannot be read:" << file;
        // An unreadable file stays in the map too, so it is opened and warned about once and later
        // calls just get null.
        it = m_renderers.emplace(file, std::move(r)).first;
    }
    return it->second->isValid() ? it->second.get() : nullptr;
}

bool SymbolCache::hasElement(const QString& file, const QString& id)
{
    QSvgRenderer* r = renderer(file);
    return r && r->elementExists(id);
}

QRectF SymbolCache::elementBounds(const QString& file, const QString& id)
{
    QSvgRenderer* r = renderer(file);
    if (!r || !r->elementExists(id))
        return {};
    return r->transformForElement(id).mapRect(r->boundsOnElement(id));
}

int SymbolCache::frameCount(const QString& file, const QString& symbol)
{
    const QString key = file + QLatin1Char('#') + symbol;
    auto it = m_frameCounts.constFind(key);
    if (it != m_frameCounts.constEnd())
        return *it;
    int n = 0;
    // Probing stops at the first gap: with _1, _2 and _4 present the count is 2.
    while (hasElement(file, frameId(symbol, n + 1)))
        ++n;
    m_frameCounts.insert(key, n);
    return n;
}

QPixmap SymbolCache::placeholder(QSize sizePx)
{
    // An empty size would make a null pixmap, which a painter cannot draw on.
    QPixmap pm(sizePx.expandedTo(QSize(1, 1)));
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(QPen(Qt::red, 2));
    p.drawLine(0, 0, pm.width(), pm.height());
    p.drawLine(pm.width(), 0, 0, pm.height());
    return pm;
}

QPixmap SymbolCache::pixmap(const QString& file, const QString& id, QSize sizePx)
{
    if (sizePx.isEmpty())
        return {};
    const QString element = file + QLatin1Char('#') + id;
    const QString key = element + QLatin1Char('@') + QString::number(sizePx.width()) + QLatin1Char('x') +
                        QString::number(sizePx.height());
    if (const QPixmap* cached = m_pixmaps.object(key))
        return *cached;
    QSvgRenderer* r = renderer(file);
    if (!r || !r->elementExists(id)) {
        // The warning key leaves out the size, so an element missing at ten sizes logs one line.
        if (!m_warned.contains(element)) {
            m_warned.insert(element);
            qWarning() << "art element missing:" << file << id;
        }
        QPixmap pm = placeholder(sizePx);
        keep(key, pm);
        return pm;
    }
    QImage img(sizePx, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        // The painter must end before img is moved from below, hence the inner scope.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        r->render(&p, id, QRectF(QPointF(0, 0), sizePx));
    }
    ++m_renders;
    QPixmap pm = QPixmap::fromImage(std::move(img));
    keep(key, pm);
    return pm;
}

void SymbolCache::keep(const QString& key, const QPixmap& pm)
{
    const qint64 bytes = bytesOf(pm);
    // The cache owns this copy and deletes it on eviction. With the default 64 MiB bound, a
    // picture of exactly 16 MiB is still kept.
    if (bytes <= maxBytes() / kMaxShareDivisor)
        m_pixmaps.insert(key, new QPixmap(pm), bytes);
}

void SymbolCache::render(QPainter& painter, const QString& file, const QString& id, const QRectF& target)
{
    QSvgRenderer* r = renderer(file);
    if (!r || !r->elementExists(id)) {
        // An empty source rectangle stands for the whole pixmap.
        painter.drawPixmap(target, placeholder(target.size().toSize()), QRectF());
        return;
    }
    r->render(&painter, id, target);
}

void SymbolCache::clear()
{
    m_pixmaps.clear();
}

void SymbolCache::setMaxBytes(qint64 bytes)
{
    m_pixmaps.setMaxCost(std::max<qint64>(0, bytes));
}

SymbolCache& SymbolCache::current()
{
    if (s_installed)
        return *s_installed;
    static SymbolCache fallback;
    static const bool cleanup = [] {
        // Pixmaps must go while the GUI application still exists, not at static destruction.
        qAddPostRoutine([] { fallback.clear(); });
        return true;
    }();
    (void)cleanup;
    return fallback;
}

void SymbolCache::install(SymbolCache* cache)
{
    // The caller keeps cache alive while it is installed; its destructor uninstalls it.
    s_installed = cache;
}

} // namespace rt
