#pragma once
// A live-video view for tests of the video-settings dialog: holds a choice,
// records every call ("setClose|true", "selectVideo|1|true|0") and installs
// itself for its lifetime.

#include "view/popwin/VideoSettingsTarget.h"

#include <QString>
#include <QStringList>

class FakeVideoView : public VideoSettingsTarget
{
public:
    FakeVideoView() { install(this); }

    bool close() const override { return closed; }
    void setClose(bool off) override
    {
        calls << QStringLiteral("setClose|") + (off ? QStringLiteral("true") : QStringLiteral("false"));
        closed = off;
    }
    qreal videoLineIndex() const override { return lineIndex; }
    bool videoHighQuality() const override { return highQuality; }
    qreal videoCameraIndex() const override { return cameraIndex; }
    void selectVideo(qreal line, bool high, qreal camera) override
    {
        calls << QStringLiteral("selectVideo|%1|%2|%3")
                     .arg(line)
                     .arg(high ? QStringLiteral("true") : QStringLiteral("false"))
                     .arg(camera);
        closed = false;
        lineIndex = line;
        highQuality = high;
        cameraIndex = camera;
    }

    // The game screen's first choice.
    bool closed = false;
    qreal lineIndex = 0;
    bool highQuality = false;
    qreal cameraIndex = 0;
    QStringList calls;
};
