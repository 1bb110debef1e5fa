/*
 * Builds a tile from a two-picture button with a name field and a letter clip on top. The button
 * works out its look from two flags, pressed and hovered, which its mouse and hover handlers keep
 * up to date. The letter is chosen by frame number and read back as the frame's label, so the clip
 * itself holds the tile's letter.
 */
#include "DeskListTileMC.h"

#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

#include <QGraphicsSceneMouseEvent>

#include <cmath>

namespace {
constexpr qreal kPictureScaleX = 0.7017;
constexpr qreal kPictureScaleY = 0.7015;
constexpr QPointF kNamePos{10, 88.95};
constexpr QSizeF kNameBox{94, 21.85};
constexpr qreal kNameFontPx = 16;
constexpr qreal kNamePaddingPx = 2;
constexpr QPointF kLabelPos{121.55, 78.8};
} // namespace

// The tile's picture button: up when idle, the pressed picture while a finger or
// the pointer is on it. A press that someone else takes over (a scroll) ends
// the pressed look too.
class DeskListTileMC::Button : public rt::Sprite
{
public:
    explicit Button(QGraphicsItem* parent) : rt::Sprite(parent)
    {
        m_up = new rt::MovieClip(ART, QStringLiteral("deskTileUp"), this);
        m_down = new rt::MovieClip(ART, QStringLiteral("deskTileDown"), this);
        for (rt::MovieClip* picture : {m_up, m_down}) {
            picture->gotoAndStop(1);
            picture->setScaleX(kPictureScaleX);
            picture->setScaleY(kPictureScaleY);
        }
        // Graphics items get no hover events unless they ask for them, and m_hovered depends on
        // those events.
        setAcceptHoverEvents(true);
        // Sets the first look; until this call both pictures are visible.
        show(false);
    }
    bool pressedLook() const { return m_down->isVisible(); }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override
    {
        m_pressed = true;
        rt::Sprite::mousePressEvent(event);
        show(true);
    }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override
    {
        m_pressed = false;
        // With a mouse the pointer is usually still over the tile after a release, so the pressed
        // picture stays until it leaves.
        show(m_hovered);
        rt::Sprite::mouseReleaseEvent(event);
    }
    bool sceneEvent(QEvent* event) override
    {
        // Qt sends this when the item loses the mouse grab, also when no release reaches it.
        // Without it m_pressed would stay true and the tile would look stuck after a scroll takes
        // the press over.
        if (event->type() == QEvent::UngrabMouse) {
            m_pressed = false;
            show(m_hovered);
        }
        return rt::Sprite::sceneEvent(event);
    }
    void hoverEnterEvent(QGraphicsSceneHoverEvent*) override
    {
        m_hovered = true;
        show(true);
    }
    void hoverLeaveEvent(QGraphicsSceneHoverEvent*) override
    {
        m_hovered = false;
        // Leaving the tile while the press is still held keeps the pressed picture.
        show(m_pressed);
    }

private:
    void show(bool down)
    {
        // Both pictures are set together from one flag, so exactly one of them is visible after
        // each call.
        m_down->setVisible(down);
        m_up->setVisible(!down);
    }
    rt::MovieClip* m_up;
    rt::MovieClip* m_down;
    bool m_pressed = false;
    bool m_hovered = false;
};

DeskListTileMC::DeskListTileMC(QGraphicsItem* parent) : rt::Sprite(parent)
{
    // Created first, because sibling items are painted in the order they were added and the name
    // and letter must lie over the picture.
    m_button = new Button(this);
    name_txt = new rt::TextField(this);
    name_txt->setObjectName(QStringLiteral("name_txt"));
    name_txt->setPos(kNamePos);
    name_txt->setBox(kNameBox);
    name_txt->setFontSize(kNameFontPx);
    name_txt->setPadding(kNamePaddingPx);
    name_txt->setColor(Qt::black);
    name_txt->setAlignment(Qt::AlignCenter);
    // A long name stays on one line instead of wrapping within the low name box.
    name_txt->setWordWrap(false);
    name_txt->setText(QStringLiteral("百家乐"));
    label_mc = new rt::MovieClip(ART, QStringLiteral("deskLabel"), this);
    label_mc->setObjectName(QStringLiteral("label_mc"));
    label_mc->setPos(kLabelPos);
    // Frame numbers start at 1, so frame 1 gets "A", frame 2 "B" and frame 16 "P". label() relies
    // on these names.
    for (int n = 1; n <= kLetters; ++n)
        label_mc->addFrameLabel(QString(QChar(u'A' + n - 1)), n);
    label_mc->gotoAndStop(1);
}

DeskListTileMC::~DeskListTileMC() = default;

void DeskListTileMC::setLabelIndex(double n)
{
    // A fraction is rounded down: 2.7 selects frame 2, letter "B".
    label_mc->gotoAndStop(int(std::floor(n)));
}

void DeskListTileMC::setGameName(const QString& name)
{
    name_txt->setText(name);
}

QString DeskListTileMC::label() const
{
    return label_mc->currentLabel();
}

bool DeskListTileMC::isPressedLook() const
{
    return m_button->pressedLook();
}
