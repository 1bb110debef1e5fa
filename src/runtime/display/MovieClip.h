#pragma once
// A timeline symbol: frames numbered from 1, `gotoAndStop`/`gotoAndPlay`/`play`/
// `stop`, frame labels and frame callbacks. While playing it moves one frame per
// beat of the stage's FrameClock, wraps from the last frame to the first and
// dispatches "enterFrame" after each move (a watcher of a stopped clip listens to
// the stage's FrameClock instead).
//
// Art comes either from an SVG symbol (setArt: frame n is the element
// "<symbol>_<n>", drawn through the SymbolCache at the pixel size it covers on
// screen, so it stays sharp at any scale) or from code (override paintFrame and
// give setTotalFrames / setNaturalSize). Every frame is drawn in the box
// (0, 0, naturalSize): the largest frame's size. A colour matrix, when set, is
// applied to the art (not to children).

#include "Sprite.h"

#include <QHash>
#include <QPixmap>

#include <array>
#include <functional>
#include <map>

namespace rt {

class FrameClock;

class MovieClip : public Sprite
{
    Q_OBJECT
    Q_PROPERTY(int frame READ currentFrame WRITE gotoAndStop)
public:
    enum { Type = UserType + 2 };
    static inline const QString ENTER_FRAME = QStringLiteral("enterFrame");
    using ColorMatrix20 = std::array<qreal, 20>;

    explicit MovieClip(QGraphicsItem* parent = nullptr);
    // A clip drawn from the SVG symbol family file (":/art/cards.svg"), symbol "num".
    MovieClip(const QString& file, const QString& symbol, QGraphicsItem* parent = nullptr);
    ~MovieClip() override;
    int type() const override { return Type; }

    void setArt(const QString& file, const QString& symbol);
    const QString& artFile() const { return m_file; }
    const QString& symbol() const { return m_symbol; }

    int currentFrame() const { return m_frame; }
    int totalFrames() const { return m_totalFrames; }
    // For code-drawn clips.
    void setTotalFrames(int n);
    QSizeF naturalSize() const { return m_naturalSize; }
    void setNaturalSize(const QSizeF& size);
    // The current frame's label, empty when it has none.
    QString currentLabel() const;
    bool isPlaying() const { return m_playing; }

    // Frame numbers outside 1..totalFrames wrap around the count.
    void gotoAndStop(int frame);
    void gotoAndStop(const QString& label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(const QString& label);
    void play();
    void stop();
    void nextFrame();
    void prevFrame();

    void addFrameLabel(const QString& label, int frame);
    // fn runs each time the playhead enters frame (by play or goto).
    void addFrameScript(int frame, std::function<void()> fn);

    // Offsets and multipliers applied to the art's colours (4 rows of 5; offsets in 0..255 units).
    void setColorMatrix(const ColorMatrix20& m);
    void clearColorMatrix();

    // The beat source; by default the one of the stage the clip is on.
    void setFrameClock(FrameClock* clock);

protected:
    QRectF ownBounds() const override { return QRectF(QPointF(0, 0), m_naturalSize); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // Code-drawn art for a frame, in (0, 0, naturalSize).
    virtual void paintFrame(QPainter* painter, int frame);
    // Runs after the frame changed (art redrawn, scripts run).
    virtual void frameChanged(int /*frame*/) {}
    // Schedules a repaint of the art: what a subclass calls when its drawing changed. Unlike
    // update() alone, it also refreshes the pictures a cached clip keeps for every view and
    // every render into an image.
    void redraw();
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    int wrap(int frame) const;
    void setFrame(int frame);
    void connectClock();
    void disconnectClock();
    FrameClock* clock() const;

    QString m_file;
    QString m_symbol;
    int m_frame = 1;
    int m_totalFrames = 1;
    QSizeF m_naturalSize;
    bool m_playing = false;
    FrameClock* m_explicitClock = nullptr;
    QPointer<FrameClock> m_connected;
    quint64 m_listener = 0;
    QHash<QString, int> m_labels;
    std::multimap<int, std::function<void()>> m_scripts;
    bool m_hasMatrix = false;
    ColorMatrix20 m_matrix{};
    // The tinted art of the last frame and size drawn.
    QString m_tintKey;
    QPixmap m_tinted;
};

} // namespace rt
