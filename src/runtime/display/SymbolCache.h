#pragma once
// Vector art drawn by element id. One SVG file per symbol family; frame n of a
// symbol is the element "<symbol>_<n>". Pixmaps are cached in memory keyed by
// file, element id (which carries the frame) and pixel size, so each picture is
// rendered once per size shown. The cache holds at most maxBytes() of pixels and
// drops the least recently drawn first, so a clip zoomed through many sizes
// does not keep every one; a single picture above a quarter of the bound is
// drawn but not kept. Frame counts are found once by probing which ids exist. A
// missing id or a broken file logs one warning and gives a white box with a red
// cross. Main thread only.
//
// The program installs the stage's cache; code that runs without a stage (tests,
// benchmarks) gets a default one on first use, like Clock::current().

#include <QCache>
#include <QHash>
#include <QPixmap>
#include <QRectF>
#include <QSet>
#include <QString>

#include <map>
#include <memory>

class QPainter;
class QSvgRenderer;

namespace rt {

class SymbolCache
{
public:
    static constexpr qint64 kDefaultMaxBytes = 64LL * 1024 * 1024;

    explicit SymbolCache(qint64 maxBytes = kDefaultMaxBytes);
    ~SymbolCache();
    SymbolCache(const SymbolCache&) = delete;
    SymbolCache& operator=(const SymbolCache&) = delete;

    // The element id of a frame (frames count from 1).
    static QString frameId(const QString& symbol, int frame);

    bool hasElement(const QString& file, const QString& id);
    // The element's box in the file's own units, transforms included; empty when missing.
    QRectF elementBounds(const QString& file, const QString& id);
    // How many frames symbol_1, symbol_2, ... exist; cached per symbol.
    int frameCount(const QString& file, const QString& symbol);
    // The element rendered to exactly sizePx pixels (a placeholder when missing).
    QPixmap pixmap(const QString& file, const QString& id, QSize sizePx);
    // Draws the element straight into painter at target (for one-off output, no caching).
    void render(QPainter& painter, const QString& file, const QString& id, const QRectF& target);

    // Drops every cached pixmap (a theme or art change).
    void clear();
    int renderCount() const { return m_renders; }
    qint64 maxBytes() const { return m_pixmaps.maxCost(); }
    // Lowering the bound drops the least recently drawn pixmaps at once.
    void setMaxBytes(qint64 bytes);
    qint64 cachedBytes() const { return m_pixmaps.totalCost(); }

    static SymbolCache& current();
    // Installs cache (not owned); null returns to the default one.
    static void install(SymbolCache* cache);

    static QPixmap placeholder(QSize sizePx);

private:
    QSvgRenderer* renderer(const QString& file);
    void keep(const QString& key, const QPixmap& pm);

    std::map<QString, std::unique_ptr<QSvgRenderer>> m_renderers;
    QHash<QString, int> m_frameCounts;
    QCache<QString, QPixmap> m_pixmaps;
    QSet<QString> m_warned;
    int m_renders = 0;
};

} // namespace rt
