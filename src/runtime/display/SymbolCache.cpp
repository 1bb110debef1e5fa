#include "SymbolCache.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPainter>
#include <QSvgRenderer>

namespace rt {

namespace {
SymbolCache* s_installed = nullptr;
// Above this many pixels a request is drawn but not kept: it is a one-off, not a symbol.
constexpr qint64 kMaxCachedPixels = 2048LL * 2048LL;
} // namespace

SymbolCache::SymbolCache() = default;
SymbolCache::~SymbolCache()
{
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
    while (hasElement(file, frameId(symbol, n + 1)))
        ++n;
    m_frameCounts.insert(key, n);
    return n;
}

QPixmap SymbolCache::placeholder(QSize sizePx)
{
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
    const QString key = file + QLatin1Char('#') + id + QLatin1Char('@') + QString::number(sizePx.width()) +
                        QLatin1Char('x') + QString::number(sizePx.height());
    auto it = m_pixmaps.constFind(key);
    if (it != m_pixmaps.constEnd())
        return *it;
    QSvgRenderer* r = renderer(file);
    if (!r || !r->elementExists(id)) {
        if (!m_warned.contains(key.section(QLatin1Char('@'), 0, 0))) {
            m_warned.insert(key.section(QLatin1Char('@'), 0, 0), true);
            qWarning() << "art element missing:" << file << id;
        }
        return placeholder(sizePx);
    }
    QImage img(sizePx, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        r->render(&p, id, QRectF(QPointF(0, 0), sizePx));
    }
    ++m_renders;
    QPixmap pm = QPixmap::fromImage(std::move(img));
    if (qint64(sizePx.width()) * sizePx.height() <= kMaxCachedPixels)
        m_pixmaps.insert(key, pm);
    return pm;
}

void SymbolCache::render(QPainter& painter, const QString& file, const QString& id, const QRectF& target)
{
    QSvgRenderer* r = renderer(file);
    if (!r || !r->elementExists(id)) {
        painter.drawPixmap(target, placeholder(target.size().toSize()), QRectF());
        return;
    }
    r->render(&painter, id, target);
}

void SymbolCache::clear()
{
    m_pixmaps.clear();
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
    s_installed = cache;
}

} // namespace rt
