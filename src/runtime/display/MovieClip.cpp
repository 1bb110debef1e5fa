/*
 * Moves a playhead over numbered frames and paints the current one, from SVG art or from a
 * subclass's paintFrame. The gotos, single steps and the clock listener all go through setFrame,
 * which wraps the number, asks for a repaint, then runs the hook and the frame's scripts. Playing
 * and being connected are separate states: play() without a clock only records the wish, and
 * itemChange connects once the clip is in a stage's scene. A script may delete the clip, so code
 * that runs after setFrame must check before touching it.
 */
#include "MovieClip.h"

#include "ColorMatrixFilter.h"
#include "Stage.h"
#include "SymbolCache.h"

#include "runtime/core/ErrorGuard.h"
#include "runtime/core/FrameClock.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <cmath>

namespace rt {

MovieClip::MovieClip(QGraphicsItem* parent) : Sprite(parent) {}

MovieClip::MovieClip(const QString& file, const QString& symbol, QGraphicsItem* parent) : Sprite(parent)
{
    setArt(file, symbol);
}

// The clock's listener captures this, so it is taken off before the members go.
MovieClip::~MovieClip()
{
    disconnectClock();
}

void MovieClip::setArt(const QString& file, const QString& symbol)
{
    // Has to precede the change of m_naturalSize: ownBounds() reads that field, and the scene must
    // learn of the old box before it is replaced.
    prepareGeometryChange();
    m_file = file;
    m_symbol = symbol;
    SymbolCache& cache = SymbolCache::current();
    m_totalFrames = std::max(1, cache.frameCount(file, symbol));
    // Width and height grow separately: frames of 30x10 and 20x40 give a box of 30x40, which stays
    // the same while the clip plays.
    QSizeF size;
    for (int f = 1; f <= m_totalFrames; ++f)
        size = size.expandedTo(cache.elementBounds(file, SymbolCache::frameId(symbol, f)).size());
    if (size.isEmpty())
        size = QSizeF(20, 20); // missing art: the placeholder shows at a visible size
    m_naturalSize = size;
    m_frame = wrap(m_frame);
    redraw();
}

void MovieClip::setTotalFrames(int n)
{
    m_totalFrames = std::max(1, n);
    m_frame = wrap(m_frame);
    redraw();
}

void MovieClip::setNaturalSize(const QSizeF& size)
{
    prepareGeometryChange();
    m_naturalSize = size;
    redraw();
}

// Searches the hash by value. When several labels name the current frame, which one is returned is
// unspecified, since QHash keeps no order.
QString MovieClip::currentLabel() const
{
    for (auto it = m_labels.cbegin(); it != m_labels.cend(); ++it)
        if (it.value() == m_frame)
            return it.key();
    return {};
}

// Adding n before the second % handles negative remainders. With 5 frames, 6 becomes 5 % 5 + 1 =
// 1, and 0 becomes (-1 + 5) % 5 + 1 = 5.
int MovieClip::wrap(int frame) const
{
    const int n = m_totalFrames;
    return ((frame - 1) % n + n) % n + 1;
}

void MovieClip::setFrame(int frame)
{
    frame = wrap(frame);
    if (frame != m_frame) {
        m_frame = frame;
        redraw();
    }
    // Reached even when the number stayed the same, so a playing one-frame clip runs its hook and
    // scripts on each beat.
    frameChanged(m_frame);
    // Copy: a script may add scripts or delete us; QPointer tells us the latter.
    std::vector<std::function<void()>> scripts;
    auto range = m_scripts.equal_range(m_frame);
    for (auto it = range.first; it != range.second; ++it)
        scripts.push_back(it->second);
    QPointer<MovieClip> self(this);
    for (auto& fn : scripts) {
        guardCall("frame script", fn);
        if (!self)
            return;
    }
}

void MovieClip::gotoAndStop(int frame)
{
    stop();
    setFrame(frame);
}

void MovieClip::gotoAndStop(const QString& label)
{
    if (m_labels.contains(label))
        gotoAndStop(m_labels.value(label));
}

void MovieClip::gotoAndPlay(int frame)
{
    // Playing before the move: a script on that frame may stop the clip, or delete it.
    play();
    setFrame(frame);
}

void MovieClip::gotoAndPlay(const QString& label)
{
    if (m_labels.contains(label))
        gotoAndPlay(m_labels.value(label));
}

void MovieClip::play()
{
    if (m_playing)
        return;
    m_playing = true;
    connectClock();
}

void MovieClip::stop()
{
    m_playing = false;
    disconnectClock();
}

void MovieClip::nextFrame()
{
    setFrame(m_frame + 1);
}

void MovieClip::prevFrame()
{
    setFrame(m_frame - 1);
}

void MovieClip::addFrameLabel(const QString& label, int frame)
{
    m_labels.insert(label, frame);
}

// Scripts on the same frame run in the order they were added, because a multimap keeps equal keys
// in insertion order. The number is stored unwrapped and compared with the wrapped playhead, so it
// has to lie within 1..totalFrames to match.
void MovieClip::addFrameScript(int frame, std::function<void()> fn)
{
    m_scripts.emplace(frame, std::move(fn));
}

void MovieClip::setColorMatrix(const ColorMatrix20& m)
{
    m_hasMatrix = true;
    m_matrix = m;
    // The key names the frame and pixel size but not the matrix. Without clearing it, paint()
    // would keep showing art tinted with the previous matrix.
    m_tintKey.clear();
    redraw();
}

void MovieClip::clearColorMatrix()
{
    m_hasMatrix = false;
    m_tintKey.clear();
    m_tinted = {};
    redraw();
}

// Null hands the clip back to its stage's clock. A playing clip moves its listener at once; a
// stopped one picks up the new clock at the next play(). The pointer is not owned.
void MovieClip::setFrameClock(FrameClock* clock)
{
    m_explicitClock = clock;
    if (m_playing) {
        disconnectClock();
        connectClock();
    }
}

FrameClock* MovieClip::clock() const
{
    if (m_explicitClock)
        return m_explicitClock;
    Stage* stage = Stage::of(this);
    return stage ? &stage->frameClock() : nullptr;
}

void MovieClip::connectClock()
{
    if (m_connected)
        return;
    FrameClock* fc = clock();
    if (!fc)
        return; // starts when the clip reaches a stage
    m_connected = fc;
    // nextFrame() runs scripts that may stop or delete the clip, so both are checked before
    // enterFrame goes out.
    m_listener = fc->onFrame(this, [this] {
        if (!m_playing)
            return;
        QPointer<MovieClip> self(this);
        nextFrame();
        if (self && m_playing)
            dispatchEvent(ENTER_FRAME);
    });
}

void MovieClip::disconnectClock()
{
    if (m_connected)
        m_connected->removeEventListener(m_listener);
    m_connected = nullptr;
    m_listener = 0;
}

QVariant MovieClip::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // A clip that follows its stage's clock must leave the old stage's and join the new one's.
    // This happens before the base class dispatches addedToStage, so those listeners find the clip
    // already connected.
    if (change == ItemSceneHasChanged && !m_explicitClock) {
        disconnectClock();
        if (m_playing)
            connectClock();
    }
    return Sprite::itemChange(change, value);
}

void MovieClip::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (m_file.isEmpty()) {
        paintFrame(painter, m_frame);
        return;
    }
    const QRectF box(QPointF(0, 0), m_naturalSize);
    // Render at the size the clip covers on the device, so scaled art stays crisp.
    const QRectF dev = painter->worldTransform().mapRect(box);
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // A 40x20 box scaled by 1.5 on a device with pixel ratio 2 maps to 60x30 and is rendered at
    // 120x60. The minimum of 1 keeps a clip scaled almost to nothing from asking for an empty
    // pixmap.
    const QSize px(std::max(1, int(std::lround(dev.width() * dpr))),
                   std::max(1, int(std::lround(dev.height() * dpr))));
    const QString id = SymbolCache::frameId(m_symbol, m_frame);
    QPixmap pm = SymbolCache::current().pixmap(m_file, id, px);
    if (m_hasMatrix) {
        const QString key = id + QLatin1Char('@') + QString::number(px.width()) + QLatin1Char('x') +
                            QString::number(px.height());
        // Tinting goes through an image and touches each pixel, so the result is kept for repaints
        // of the same frame at the same size. Only one result is held; a different frame or size
        // replaces it.
        if (key != m_tintKey) {
            QImage img = pm.toImage();
            ColorMatrixFilter::apply(img, m_matrix);
            m_tinted = QPixmap::fromImage(std::move(img));
            m_tintKey = key;
        }
        pm = m_tinted;
    }
    painter->drawPixmap(box, pm, QRectF(pm.rect()));
}

void MovieClip::paintFrame(QPainter*, int) {}

void MovieClip::redraw()
{
    // A cached clip keeps one picture per device (each view, each render into an image),
    // but update() marks them stale only for the first of them that paints: the others
    // would keep showing the old frame. Setting the mode again drops every picture.
    if (cacheMode() == DeviceCoordinateCache)
        setCacheMode(DeviceCoordinateCache);
    update();
}

} // namespace rt
