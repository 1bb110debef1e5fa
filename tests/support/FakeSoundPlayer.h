#pragma once
// A sound backend that plays nothing: a test loads, finishes and fails it by hand
// and reads what the sound asked of it.

#include "runtime/media/SoundPlayer.h"

#include <QUrl>

class FakeSoundPlayer : public rt::SoundPlayer
{
public:
    void load(const QUrl& s) override { source = s; }
    void start() override
    {
        ++starts;
        playing = true;
    }
    void stop() override
    {
        ++stops;
        playing = false;
    }

    void completeLoad() { emit loaded(); }
    void failLoad(const QString& text) { emit failed(text); }
    void playToEnd()
    {
        playing = false;
        emit finished();
    }

    QUrl source;
    // How many other players were playing when the backend made this one.
    int playingWhenMade = 0;
    int starts = 0;
    int stops = 0;
    bool playing = false;
};
