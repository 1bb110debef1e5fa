#include "SoundRecorder.h"

#include "runtime/media/MediaSoundPlayer.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

// Loads at once and plays nothing; or passes everything on to a real player.
class RecordingPlayer : public rt::SoundPlayer
{
public:
    RecordingPlayer(SoundRecorder& recorder, std::unique_ptr<rt::SoundPlayer> inner)
        : m_recorder(recorder), m_inner(std::move(inner))
    {
        if (m_inner) {
            connect(m_inner.get(), &SoundPlayer::loaded, this, &SoundPlayer::loaded);
            connect(m_inner.get(), &SoundPlayer::failed, this, &SoundPlayer::failed);
            connect(m_inner.get(), &SoundPlayer::finished, this, &SoundPlayer::finished);
        }
    }

    void load(const QUrl& source) override
    {
        m_name = QFileInfo(source.path()).completeBaseName();
        if (m_inner)
            m_inner->load(source);
        else // never from inside load(), as the contract says
            QTimer::singleShot(0, this, [this] { emit loaded(); });
    }
    void start() override
    {
        m_recorder.played(m_name);
        if (m_inner)
            m_inner->start();
    }
    void stop() override
    {
        if (m_inner)
            m_inner->stop();
    }

private:
    SoundRecorder& m_recorder;
    std::unique_ptr<rt::SoundPlayer> m_inner;
    QString m_name;
};

} // namespace

SoundRecorder::SoundRecorder(bool audible)
{
    rt::SoundPlayer::setFactory(
        [this, audible]() -> std::unique_ptr<rt::SoundPlayer> {
            return std::make_unique<RecordingPlayer>(*this, audible ? std::make_unique<rt::MediaSoundPlayer>()
                                                                    : std::unique_ptr<rt::SoundPlayer>());
        },
        audible ? rt::SoundPlayer::Prefetch(&rt::MediaSoundPlayer::prefetch) : rt::SoundPlayer::Prefetch());
}

SoundRecorder::~SoundRecorder()
{
    rt::SoundPlayer::setFactory({});
}

void SoundRecorder::played(const QString& name)
{
    m_starts.push_back({name, QDateTime::currentMSecsSinceEpoch()});
}

std::vector<SoundRecorder::Start> SoundRecorder::take()
{
    return std::exchange(m_starts, {});
}
