#pragma once
// The animated dealer shown in the video band while the live video is off. It
// deals the hand's cards into the places of the dealer symbol (x1-x3 for the
// player, z1-z3 for the banker) with the dealing gesture or at once, takes them
// in at a new round, plays the preparation and the winner's gesture, and makes
// the face blink every 4000 ms (every ninth time a laugh instead) while shown.
//
// Every gesture runs on the 24 fps frame clock, one frame per beat, and its
// effects (a card showing, the places emptying) happen on fixed frames of its
// clip, so they come in the same order at any speed. A gesture that starts
// while another is still running ends the earlier one first and completes what
// it still owed (a card it was carrying shows in its place).
// Main thread only.

#include "runtime/core/Timer.h"
#include "runtime/display/MovieClip.h"

#include <functional>
#include <memory>

class DealerMC;
class PaiMC;

class DealerAction : public rt::MovieClip
{
    Q_OBJECT
public:
    static constexpr const char* CLASS_NAME = "com.zorvane.vrell.view.video::DealerAction";
    static constexpr qint64 kBlinkMs = 4000;
    // Every ninth blink is a laugh.
    static constexpr int kLaughEvery = 9;
    // A dealt card is drawn this much taller than wide, as the table shows it.
    static constexpr qreal kCardScaleY = 1.2;

    explicit DealerAction(QGraphicsItem* parent = nullptr);
    ~DealerAction() override;

    void show();
    void hide();
    void prepareSendPoker();
    // type 0 the player, any other the banker; index 1..3; id the card (0..51).
    void sendPoker(int type, int index, int id);
    void showPoker(int type, int index, int id);
    void clearPoker();
    // win 1 player, 2 banker, any other a tie.
    void showWin(int win);
    // 0 the resting face, 1 a blink, 2 a laugh.
    void faceAction(int kind);
    // The suit frame of a card id (2 hearts 0-12, 1 spades 13-25, 4 diamonds 26-38, 3 otherwise).
    static int getHuase(int id);

    DealerMC* mc() const { return _mc; }
    const rt::Timer& blinkTimer() const { return _blinkTimer; }

private:
    struct Watcher;

    void init();
    void onBlinkTimer();
    // Puts a new card in its place, replacing one already there; null for a place outside 1..3.
    PaiMC* placeCard(int type, int index, int id);
    // Moves hand_mc to frame, ending the gesture that was running.
    void parkHand(int frame);
    // Watches clip frame by frame; onFrame gets the frame, owed runs when a later gesture cuts it short.
    void watchHand(rt::MovieClip* clip, std::function<void(int)> onFrame, std::function<void()> owed = {});
    void endHandWatch(bool runOwed);
    void endFaceWatch();

    DealerMC* _mc = nullptr;
    rt::Timer _blinkTimer;
    std::unique_ptr<Watcher> m_handWatch;
    std::unique_ptr<Watcher> m_faceWatch;
};
