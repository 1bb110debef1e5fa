#pragma once
// Pop-ups over the whole stage, on the stage's pop-up layer, newest on top.
// A modal pop-up gets its own overlay right beneath it: black at the theme's
// "modalTransparency" (default 0.5), faded in and out over
// "modalTransparencyDuration" ms (default 100), covering the whole stage and
// taking every touch and the keyboard focus, so only the pop-ups above it can
// be used. The topmost pop-up gets the device keys first (a "keyDown"
// KeyboardEvent dispatched on it); while a modal pop-up is open no key reaches
// the layers below.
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
    static constexpr qreal kDefaultModalAlpha = 0.5;
    static constexpr qint64 kDefaultFadeMs = 100;

    explicit PopUpManager(Stage& stage);
    ~PopUpManager() override;

    void addPopUp(QGraphicsObject* popUp, bool modal = false);
    // Centres the pop-up on the stage (a component is validated first so its size is known).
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
    };
    void restack();
    bool handleKey(quint32 keyCode);
    // Drops entries whose pop-up is gone (or is gone, being destroyed) with their overlays.
    void prune(const QObject* gone = nullptr);

    Stage& m_stage;
    QList<Entry> m_entries;
};

} // namespace rt
