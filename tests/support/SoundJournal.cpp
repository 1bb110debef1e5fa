/*
 * Replaces the sound backend with silent players that write the name of each sound started into
 * one shared list. The constructor installs their factory, requests each mp3 of the two language
 * folders and then runs the clock, so that the loaded signals arrive before a test begins. The
 * destructor takes the factory out again.
 */
#include "SoundJournal.h"

#include "sound/SoundFactory.h"

#include "runtime/core/ManualClock.h"
#include "runtime/core/Timing.h"
#include "runtime/media/SoundPlayer.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

class JournalPlayer : public rt::SoundPlayer
{
public:
    explicit JournalPlayer(QStringList& journal) : m_journal(journal) {}
    void load(const QUrl& source) override
    {
        m_name = QFileInfo(source.path()).baseName();
        // Emitted from a zero timeout and not inside load(), so it needs a run of the clock to
        // arrive.
        rt::setTimeout(0, this, [this] { emit loaded(); });
    }
    void start() override { m_journal << m_name; }
    void stop() override {}

private:
    // Belongs to the SoundJournal, which therefore has to outlive its players.
    QStringList& m_journal;
    QString m_name;
};

} // namespace

SoundJournal::SoundJournal(rt::ManualClock& clock)
{
    SoundFactory::reset();
    SoundFactory::soundlang = QStringLiteral("zh");
    rt::SoundPlayer::setFactory([this] { return std::make_unique<JournalPlayer>(m_played); });
    for (const QString& folder : {QStringLiteral("zh"), QStringLiteral("en")}) {
        const QStringList files =
            QDir(QStringLiteral(":/sound/") + folder).entryList({QStringLiteral("*.mp3")});
        for (const QString& file : files)
            SoundFactory::getSound(folder, QFileInfo(file).baseName());
    }
    clock.runDue();
}

SoundJournal::~SoundJournal()
{
    SoundFactory::reset();
    rt::SoundPlayer::setFactory({});
}
