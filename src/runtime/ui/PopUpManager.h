#pragma once
// Pop-ups over the whole stage, on the stage's pop-up layer, newest on top.
// A modal pop-up gets its own overlay right beneath it, covering the whole
// stage and taking every touch and the keyboard focus, so only the pop-ups
// above it can be used. The overlay's colour, alpha and fade time are the
// pop-up's "modalTransparencyColor", "modalTransparency" and
// "modalTransparencyDuration" styles (the global rule's, or a rule for the
// dialog's type); a pop-up that is not a component takes the global rule's.
// The topmost pop-up gets the device keys first (a "keyDown" KeyboardEvent
// dispatched on it); while a modal pop-up is open no key reaches the layers
// below.
// A pop-up that was centred stays centred: when its size changes (a language
// switch rewraps its texts) and when the stage is resized.
// The pop-up layer owns its pop-ups: removePopUp takes one off and destroys it
// (later, so a pop-up may close itself from its own handler). A pop-up destroyed
// without removePopUp takes its overlay along. Owned by the Stage.

#include <QList>
#include <QObject>
#include <QPointer>

class QGraphicsObject;

namespace rt {

class Stage;

class PopUpManager : public QObject
{
    Q_OBJECT
public:
    explicit PopUpManager(Stage& stage);
    ~PopUpManager() override;

    void addPopUp(QGraphicsObject* popUp, bool modal = false);
    // Centres the pop-up on the stage (a component is validated first so its size is known),
    // now and whenever its size or the stage's changes.
    void centerPopUp(QGraphicsObject* popUp);
    // Does nothing for an item that is not a pop-up.
    void removePopUp(QGraphicsObject* popUp);

    bool isPopUp(const QGraphicsObject* popUp) const;
    QGraphicsObject* topPopUp() const;
    int count() const;
    bool hasModal() const;

private:
    struct Entry
    {
        QPointer<QGraphicsObject> popUp;
        QPointer<QGraphicsObject> overlay;
        bool centred = false;
    };
    Entry* find(const QGraphicsObject* popUp);
    void restack();
    void centre(QGraphicsObject* popUp);
    void stageResized();
    bool handleKey(quint32 keyCode);
    // Drops entries whose pop-up is gone (or is gone, being destroyed) with their overlays.
    void prune(const QObject* gone = nullptr);

    Stage& m_stage;
    QList<Entry> m_entries;
};

} // namespace rt
