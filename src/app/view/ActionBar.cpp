/*
 * Builds the title bar from a backdrop, three text fields and a setup button, and passes the texts
 * it is given straight to the fields. The bar filters its children's events only to switch the
 * button between its up and down frames; it consumes none of them, so the button still handles its
 * own click.
 */
#include "ActionBar.h"

#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

#include <QEvent>

namespace {
constexpr qreal kTextPx = 12;
// A long name or balance is drawn smaller to stay whole in its box, down to this size.
constexpr qreal kLeastTextPx = 8;
constexpr qreal kUserPaddingPx = 2;
const QColor kUserColour(0xff, 0xff, 0x00);
const QColor kTextColour(0xff, 0xff, 0xff);

// Top-left corner and size of a text box, in the bar's own units.
struct TextPlace
{
    QPointF pos;
    QSizeF box;
};
// The text boxes sit beside the icons the backdrop draws.
constexpr TextPlace kUserPlace{{26.25, 2.5}, {58.75, 19}};
// The boxes leave gaps along the 320 units: the name ends at 85, the balance runs from 109.2 to
// 195.2, the round from 217.9 to 275.9, and the button is placed at 294.3.
constexpr TextPlace kPointPlace{{109.2, 4.5}, {86, 15}};
constexpr TextPlace kRoundPlace{{217.9, 5.25}, {58, 15}};
constexpr QPointF kSetupPos{294.3, 4.35};
constexpr int kUpFrame = 1;
constexpr int kDownFrame = 2;

// Gives the three fields their common look; only name, place and colour differ. The constructor
// adds the padding of the user name itself.
rt::TextField* makeText(QGraphicsItem* parent, const QString& name, const TextPlace& place,
                        const QColor& colour)
{
    auto* t = new rt::TextField(parent);
    t->setObjectName(name);
    t->setPos(place.pos);
    t->setBox(place.box);
    t->setFontSize(kTextPx);
    t->setMinFontSize(kLeastTextPx);
    t->setColor(colour);
    t->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    t->setMouseEnabled(false);
    return t;
}
} // namespace

ActionBar::ActionBar(QGraphicsItem* parent) : rt::Sprite(parent)
{
    // Created first, because siblings of equal z are stacked in the order they are added, and the
    // texts and the button must lie over it.
    auto* backdrop = new rt::MovieClip(ART, QStringLiteral("ActionBar"), this);
    backdrop->setMouseEnabled(false);
    user_txt = makeText(this, QStringLiteral("user_txt"), kUserPlace, kUserColour);
    user_txt->setPadding(kUserPaddingPx);
    point_txt = makeText(this, QStringLiteral("point_txt"), kPointPlace, kTextColour);
    round_txt = makeText(this, QStringLiteral("round_txt"), kRoundPlace, kTextColour);
    setup_btn = new rt::MovieClip(ART, QStringLiteral("ActionBarSetup"), this);
    setup_btn->setObjectName(QStringLiteral("setup_btn"));
    setup_btn->setPos(kSetupPos);
    setup_btn->gotoAndStop(kUpFrame);
    // Routes the children's events through sceneEventFilter first; without it the button would
    // never show its down frame.
    setFiltersChildEvents(true);
}

ActionBar::~ActionBar() = default;

void ActionBar::setUserName(const QString& text)
{
    user_txt->setText(text);
}

void ActionBar::setPoint(const QString& text)
{
    point_txt->setText(text);
}

void ActionBar::setRound(const QString& text)
{
    round_txt->setText(text);
}

bool ActionBar::sceneEventFilter(QGraphicsItem* watched, QEvent* event)
{
    // The button shows itself pressed while a finger is on it; the click itself is its own.
    if (watched == setup_btn) {
        switch (event->type()) {
        case QEvent::GraphicsSceneMousePress:
            setup_btn->gotoAndStop(kDownFrame);
            break;
        // A press can end without a release when the mouse grab is taken away; without the ungrab
        // case the button would then stay down. When both arrive, the second call just sets the
        // same frame.
        case QEvent::GraphicsSceneMouseRelease:
        case QEvent::UngrabMouse:
            setup_btn->gotoAndStop(kUpFrame);
            break;
        default:
            break;
        }
    }
    // False lets the event go on to the child, whatever was done with it here.
    return false;
}
