#pragma once
// Which of the sounds a client started reached the speaker: each start is looked
// for in a recording of the speaker by the first 100 ms of its file, by
// normalised cross-correlation, from just before the moment it was started to a
// little after (the client and the recording share the system clock). The files
// are decoded by the ffmpeg program, independently of the client's own decoder.
// A start followed by another within the 100 ms is cut by rule (one sound at a
// time) and is not expected to be heard.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

class HeardSounds
{
public:
    static constexpr int kTemplateMs = 100;

    struct Start
    {
        QString name;
        qint64 atMs; // when the client started it, milliseconds since the epoch
    };

    struct Found
    {
        Start start;
        bool cut = false;   // another start followed within kTemplateMs
        bool heard = false; // found where it was expected
        double score = -1;  // the best correlation near where it was expected, -1..1
        double delayMs = 0; // from the start to where the best match lies
    };

    // folder holds <name>.mp3 for every name that will be looked for.
    explicit HeardSounds(const QString& folder);

    // Decodes what is needed of each file; false with the reason in error.
    bool load(const QStringList& names, QString* error);

    // recording: signed 16-bit mono samples at rate per second, started at
    // recordingStartMs (milliseconds since the epoch, roughly).
    std::vector<Found> find(const std::vector<Start>& starts, const QByteArray& recording, int rate,
                            qint64 recordingStartMs) const;

    // The median delay from a start to the speaker of what the last find() heard, in ms.
    double usualDelayMs() const { return m_usualDelayMs; }

    // Where in the recording (a sample index) the found start's file begins.
    static qsizetype position(const Found& found, int rate, qint64 recordingStartMs);

    // The whole file of name as signed 16-bit mono samples at rate; false with the
    // reason in error.
    bool decodeFile(const QString& name, int rate, QByteArray* samples, QString* error) const;

    // The level of samples [from, from + count) of a recording, in dB of full scale
    // (-200 for digital silence or an empty range).
    static double levelDb(const QByteArray& s16, qsizetype from, qsizetype count);
    static double levelDb(const qint16* samples, qsizetype count);
    // How long in all something is heard in a recording, by 10 ms slices above kAudibleDb.
    static constexpr double kAudibleDb = -45;
    static int audibleMs(const QByteArray& s16, int rate);

private:
    QString m_folder;
    QHash<QString, std::vector<float>> m_templates; // decimated, kTemplateMs long
    mutable double m_usualDelayMs = 0;
};

// "dindin 20/21, button 18/18, ..." of the starts not cut, and the totals.
struct HeardCount
{
    int expected = 0;
    int heard = 0;
    QString byName;
};
HeardCount countHeard(const std::vector<HeardSounds::Found>& found);
