#pragma once
// Notes the name of every sound the program starts ("button" for
// "sound/zh/button.mp3"), for the driver's "sounds" answer. Installed as the
// sound backend factory for its lifetime: with audible true each sound still
// plays through Qt Multimedia, otherwise it plays silently (a headless run has
// no sound card). Main thread only.

#include <QStringList>

class SoundRecorder
{
public:
    explicit SoundRecorder(bool audible);
    ~SoundRecorder();
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;

    // The names since the last call, oldest first.
    QStringList take();
    void played(const QString& name) { m_names << name; }

private:
    QStringList m_names;
};
