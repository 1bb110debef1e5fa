#pragma once
// Notes the name of every sound the program starts ("button" for
// "sound/zh/button.mp3") and when, for the driver's "sounds" answer. Installed
// as the sound backend factory for its lifetime: with audible true each sound
// still plays through the sound output, otherwise it plays silently (a headless
// run has no sound card). Main thread only.

#include <QString>

#include <vector>

class SoundRecorder
{
public:
    explicit SoundRecorder(bool audible);
    ~SoundRecorder();
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;

    struct Start
    {
        QString name;
        qint64 atMs; // milliseconds since the epoch
    };

    // The starts since the last call, oldest first.
    std::vector<Start> take();
    void played(const QString& name);

private:
    std::vector<Start> m_starts;
};
