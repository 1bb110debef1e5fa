/*
 * Drives the dealer's face, hand and cards. A hand gesture parks the hand on a frame, looks up a
 * gesture clip by name and listens to its ENTER_FRAME, acting at chosen frames until the last one
 * ends the watch. There is at most one hand watch and one face watch at a time. A hand watch can
 * carry an owed action, such as showing a card, which runs if another gesture cuts it short, so
 * the result is not lost. While the dealer is shown, a timer starts the blinks and laughs.
 */
#include "DealerAction.h"

#include "DealerArt.h"
#include "DealerFace.h"
#include "DealerGesture.h"
#include "DealerHands.h"
#include "DealerMC.h"
#include "DealerTimeline.h"

#include "utils/Logger.h"
#include "view/PaiMC.h"
#include "view/gamestage/PaiFactory.h"
#include "vos/PaiValue.h"

#include <QGraphicsScene>
#include <QPointer>

using T = DealerTimeline;

// One listener on a clip, with the action still due if the gesture is cut short. The clip is held
// weakly, so one destroyed earlier is simply skipped when the listener is removed.
struct DealerAction::Watcher
{
    QPointer<rt::MovieClip> clip;
    rt::EventDispatcher::ListenerId id = 0;
    std::function<void()> owed;
};

namespace {

// Takes the place's cards off at once; they are freed once the current event is done
// (the call may come from inside a frame of the dealer's own clips).
void removeCards(rt::MovieClip* place)
{
    // childItems returns its own list, so detaching children does not disturb the loop.
    for (QGraphicsItem* child : place->childItems()) {
        child->setParentItem(nullptr);
        // Without a parent the card would stay in the scene as a top-level item, so it has to be
        // removed from there too.
        if (child->scene())
            child->scene()->removeItem(child);
        child->toGraphicsObject()->deleteLater();
    }
}

bool hasCards(const DealerMC& mc, bool banker)
{
    // Counts cards by child items, not by visibility, so a card still waiting to be shown counts
    // as well.
    for (int n = 1; n <= 3; ++n)
        if (!mc.slot(banker, n)->childItems().isEmpty())
            return true;
    return false;
}

void setSideVisible(const DealerMC& mc, bool banker, bool visible)
{
    // Visibility belongs to the place: a card put into a hidden place stays unseen until the place
    // is shown.
    for (int n = 1; n <= 3; ++n)
        mc.slot(banker, n)->setVisible(visible);
}

} // namespace

DealerAction::DealerAction(QGraphicsItem* parent) : rt::MovieClip(parent), _blinkTimer(kBlinkMs, 0)
{
    setObjectName(QStringLiteral("dealer_mc"));
    init();
}

DealerAction::~DealerAction()
{
    // The watchers' clips go with _mc; only the listeners' records are left to drop.
    m_handWatch.reset();
    m_faceWatch.reset();
}

void DealerAction::init()
{
    setVisible(false);
    setMouseEnabled(false);
    setNaturalSize(DealerArt::kSize);
    _mc = new DealerMC(this);
    _mc->face_mc->gotoAndStop(1);
    _mc->hand_mc->gotoAndStop(T::kHandRest);
    for (bool banker : {false, true})
        setSideVisible(*_mc, banker, false);
    _blinkTimer.addEventListener(rt::Timer::TIMER, this, [this](rt::Event&) { onBlinkTimer(); });
}

void DealerAction::show()
{
    // On a hidden dealer this only removes cards. On a visible one it also starts the recover
    // gesture, which parkHand ends at once, and the owed action then hides both sides.
    clearPoker();
    parkHand(T::kHandRest);
    setVisible(true);
    _blinkTimer.start();
}

void DealerAction::hide()
{
    // Hidden first, so that clearPoker starts no recover gesture. The cards go before parkHand, so
    // a showCard still owed finds its card detached and shows nothing.
    setVisible(false);
    _blinkTimer.stop();
    faceAction(0);
    clearPoker();
    parkHand(T::kHandRest);
}

void DealerAction::onBlinkTimer()
{
    faceAction(_blinkTimer.currentCount() % kLaughEvery == 0 ? 2 : 1);
}

void DealerAction::faceAction(int kind)
{
    // Kind 0 rests the face on frame 1, 1 plays the blink and any other value the laugh. The old
    // watch must end first, or its listener would still react to its own last frame during the new
    // motion.
    endFaceWatch();
    rt::MovieClip* face = _mc->face_mc;
    if (kind == 0) {
        face->gotoAndStop(1);
        return;
    }
    const int first = kind == 1 ? T::kBlinkFirst : T::kJoyFirst;
    const int last = kind == 1 ? T::kBlinkLast : T::kFaceFrames;
    m_faceWatch = std::make_unique<Watcher>();
    m_faceWatch->clip = face;
    m_faceWatch->id =
        face->addEventListener(rt::MovieClip::ENTER_FRAME, this, [this, face, last](rt::Event&) {
            if (face->currentFrame() != last)
                return;
            endFaceWatch();
            face->gotoAndStop(1);
        });
    face->gotoAndPlay(first);
}

void DealerAction::prepareSendPoker()
{
    parkHand(T::kHandPrepare);
    DealerGesture* g = _mc->hand_mc->gestureClip(QStringLiteral("prepare_mc"));
    if (!g)
        return;
    watchHand(g, [this, g](int frame) {
        if (frame != T::kPrepareFrames)
            return;
        g->stop();
        endHandWatch(false);
        parkHand(T::kHandRest);
    });
    g->play();
}

PaiMC* DealerAction::placeCard(int type, int index, int id)
{
    // Type 0 is the player and any other value the banker. The place becomes the card's owner
    // through the parent link; whether the place is visible is left to the caller.
    rt::MovieClip* place = _mc->slot(type != 0, index);
    if (!place) {
        Logger::warn(QStringLiteral("error:") + QString::number(index), CLASS_NAME);
        return nullptr;
    }
    // A card dealt again to a place replaces the one there.
    removeCards(place);
    PaiMC* card = PaiFactory::getPai(id).release();
    card->setParentItem(place);
    card->setScaleY(kCardScaleY);
    return card;
}

void DealerAction::sendPoker(int type, int index, int id)
{
    PaiMC* card = placeCard(type, index, id);
    if (!card)
        return;
    auto* place = static_cast<rt::MovieClip*>(card->parentObject());
    // The card shows when the hand lays it down, also in a place left showing.
    place->setVisible(false);
    // Ends a gesture still running, so a card it had yet to show appears now. If that card lay in
    // this same place, placeCard has already detached it, and the parent check in showCard keeps
    // the new card hidden.
    parkHand(T::kHandSend);
    DealerGesture* g = _mc->hand_mc->gestureClip(QStringLiteral("send_mc"));
    if (!g) {
        // With no gesture there is no frame to wait for, so the card shows at once.
        place->setVisible(true);
        return;
    }
    const bool banker = type != 0;
    DealerGestureParams params;
    params.banker = banker;
    params.target = DealerArt::slotRect(banker, index).center();
    g->setParams(params);
    // Shows the card unless it has been taken away or replaced meanwhile.
    auto showCard = [place = QPointer<rt::MovieClip>(place), card = QPointer<PaiMC>(card)] {
        if (place && card && card->parentObject() == place)
            place->setVisible(true);
    };
    watchHand(
        g,
        [this, g, banker, showCard](int frame) {
            // Both sides use one timeline. The player's motion jumps from kSendPlayerLast to
            // kSendSettle, the banker's from kSendBankerJump to kSendBankerFirst, and both end at
            // kSendFrames.
            if (!banker && frame == T::kSendPlayerShow)
                showCard();
            else if (!banker && frame == T::kSendPlayerLast)
                g->gotoAndPlay(T::kSendSettle);
            else if (banker && frame == T::kSendBankerJump)
                g->gotoAndPlay(T::kSendBankerFirst);
            else if (banker && frame == T::kSendBankerShow)
                showCard();
            else if (frame == T::kSendFrames) {
                g->stop();
                // The card has been shown by now, so the owed action is dropped rather than run.
                endHandWatch(false);
            }
        },
        showCard);
    g->gotoAndPlay(1);
}

void DealerAction::showPoker(int type, int index, int id)
{
    // No hand motion here: the place is shown as soon as the card is in it.
    if (PaiMC* card = placeCard(type, index, id))
        card->parentItem()->setVisible(true);
}

void DealerAction::clearPoker()
{
    if (isVisible()) {
        DealerGestureParams params;
        // Asked before the loop at the end empties the places, because afterwards both sides would
        // report no cards.
        params.playerCards = hasCards(*_mc, false);
        params.bankerCards = hasCards(*_mc, true);
        parkHand(T::kHandRecover);
        if (DealerGesture* g = _mc->hand_mc->gestureClip(QStringLiteral("recover_mc"))) {
            g->setParams(params);
            DealerMC* mc = _mc;
            watchHand(
                g,
                [this, g, mc](int frame) {
                    if (frame == T::kRecoverPlayer) {
                        setSideVisible(*mc, false, false);
                    } else if (frame == T::kRecoverBanker) {
                        setSideVisible(*mc, true, false);
                    } else if (frame == T::kRecoverFrames) {
                        g->stop();
                        endHandWatch(false);
                        parkHand(T::kHandRest);
                    }
                },
                [this] {
                    // A recover gesture cut short still leaves both sides hidden, as its own
                    // frames would have done.
                    setSideVisible(*_mc, false, false);
                    setSideVisible(*_mc, true, false);
                });
            g->gotoAndPlay(1);
        }
    }
    for (bool banker : {false, true})
        for (int n = 1; n <= 3; ++n)
            removeCards(_mc->slot(banker, n));
}

void DealerAction::showWin(int win)
{
    // 1 is a player win and 2 a banker win; any other value is shown as a tie.
    int frame = T::kHandTie;
    QString name = QStringLiteral("hWin_mc");
    if (win == 1) {
        frame = T::kHandPlayerWin;
        name = QStringLiteral("xWin_mc");
    } else if (win == 2) {
        frame = T::kHandBankerWin;
        name = QStringLiteral("zWin_mc");
    }
    parkHand(frame);
    DealerGesture* g = _mc->hand_mc->gestureClip(name);
    if (!g)
        return;
    watchHand(g, [this, g](int f) {
        if (f != T::kWinFrames)
            return;
        g->stop();
        endHandWatch(false);
        parkHand(T::kHandRest);
    });
    g->gotoAndPlay(1);
}

int DealerAction::getHuase(int id)
{
    return PaiValue::findPokerColor(id);
}

void DealerAction::parkHand(int frame)
{
    // Ended with true, so whatever the last gesture still owed happens before the hand takes its
    // new pose.
    endHandWatch(true);
    _mc->hand_mc->gotoAndStop(frame);
}

void DealerAction::watchHand(rt::MovieClip* clip, std::function<void(int)> onFrame,
                             std::function<void()> owed)
{
    // The callers here have already ended the old watch through parkHand; this keeps the rule of
    // one watch for a caller that has not.
    endHandWatch(true);
    m_handWatch = std::make_unique<Watcher>();
    m_handWatch->clip = clip;
    m_handWatch->owed = std::move(owed);
    m_handWatch->id = clip->addEventListener(
        rt::MovieClip::ENTER_FRAME, this,
        [clip, onFrame = std::move(onFrame)](rt::Event&) { onFrame(clip->currentFrame()); });
}

void DealerAction::endHandWatch(bool runOwed)
{
    // runOwed is true when a gesture is cut short and false when it has reached its last frame.
    if (!m_handWatch)
        return;
    // Detach first: what it owes may start nothing that finds it still attached.
    std::unique_ptr<Watcher> w = std::move(m_handWatch);
    if (w->clip)
        w->clip->removeEventListener(w->id);
    if (runOwed && w->owed)
        w->owed();
}

void DealerAction::endFaceWatch()
{
    // Nothing is owed for the face, because faceAction and its listener set the next frame
    // themselves right after this.
    if (!m_faceWatch)
        return;
    if (m_faceWatch->clip)
        m_faceWatch->clip->removeEventListener(m_faceWatch->id);
    m_faceWatch.reset();
}
