/*
 * Plays the mixer through PulseAudio's threaded main loop. open() starts the loop and a context;
 * once the context is ready its callback opens the stream, whose write callback then pulls samples
 * from the mixer. write() corks the stream after a long silence and wake() uncorks it. The
 * callbacks run on the loop's thread with its lock held, and open(), wake() and the destructor
 * take the same lock, which guards the stream and the corked flag.
 */
#include "PulseAudioOutput.h"

#include "AudioDecoder.h"
#include "PcmMixer.h"

#include <QCoreApplication>

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

namespace rt {

struct PulseAudioOutput::Pulse
{
    explicit Pulse(PulseAudioOutput* owner, PcmMixer& m) : q(owner), mixer(m) {}

    // On PulseAudio's thread, with its lock held.
    static void contextChanged(pa_context* context, void* self);
    static void streamChanged(pa_stream* stream, void* self);
    static void writable(pa_stream* stream, size_t bytes, void* self);
    void write(size_t bytes);
    void cork(bool on);
    void openStream();
    void fail(const QString& reason);
    QString serverError() const;

    PulseAudioOutput* q;
    PcmMixer& mixer;
    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;
    bool connected = false; // the server answered once
    bool failedOnce = false;
    bool corked = false;
};

namespace {
const pa_sample_spec kSpec{PA_SAMPLE_S16NE, AudioDecoder::kSampleRate, 1};

uint32_t bytesFor(int ms)
{
    // PulseAudio counts in microseconds, hence the factor: 50 ms is passed as 50000.
    return uint32_t(pa_usec_to_bytes(pa_usec_t(ms) * 1000, &kSpec));
}
} // namespace

QString PulseAudioOutput::Pulse::serverError() const
{
    return QString::fromUtf8(pa_strerror(pa_context_errno(context)));
}

void PulseAudioOutput::Pulse::fail(const QString& reason)
{
    // One breakdown can fail both the stream and the context; only the first reason is passed on.
    if (std::exchange(failedOnce, true))
        return;
    // Runs on PulseAudio's thread, so the signal is queued to the owner's thread. Qt drops the
    // queued call if the owner is destroyed first.
    QMetaObject::invokeMethod(
        q, [q = q, reason] { emit q->failed(reason); }, Qt::QueuedConnection);
}

void PulseAudioOutput::Pulse::contextChanged(pa_context* context, void* self)
{
    auto* d = static_cast<Pulse*>(self);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        d->connected = true;
        d->openStream();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        d->fail(d->connected ? QStringLiteral("the audio server went away (%1)").arg(d->serverError())
                             : QStringLiteral("no audio output device (%1)").arg(d->serverError()));
        break;
    default:
        break;
    }
}

void PulseAudioOutput::Pulse::openStream()
{
    stream = pa_stream_new(context, "sounds", &kSpec, nullptr);
    if (!stream) {
        fail(QStringLiteral("the audio output cannot be opened (%1)").arg(serverError()));
        return;
    }
    pa_stream_set_state_callback(stream, &Pulse::streamChanged, this);
    pa_stream_set_write_callback(stream, &Pulse::writable, this);
    pa_buffer_attr buffer;
    // The value uint32_t(-1) leaves a field to the server's default; fragsize matters only for
    // recording.
    buffer.maxlength = uint32_t(-1);
    buffer.tlength = bytesFor(kLatencyMs);
    buffer.prebuf = uint32_t(-1);
    buffer.minreq = bytesFor(kRequestMs);
    buffer.fragsize = uint32_t(-1);
    // With this flag the server fits the device's own buffering to tlength, so the target covers
    // the whole delay and not just this stream's buffer.
    if (pa_stream_connect_playback(stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0)
        fail(QStringLiteral("the audio output cannot be opened (%1)").arg(serverError()));
}

void PulseAudioOutput::Pulse::streamChanged(pa_stream* stream, void* self)
{
    auto* d = static_cast<Pulse*>(self);
    if (pa_stream_get_state(stream) == PA_STREAM_FAILED)
        d->fail(QStringLiteral("the audio output failed (%1)").arg(d->serverError()));
}

void PulseAudioOutput::Pulse::writable(pa_stream*, size_t bytes, void* self)
{
    auto* d = static_cast<Pulse*>(self);
    // A corked stream's request waits: the sound that wakes it answers it.
    if (!d->corked)
        d->write(bytes);
}

void PulseAudioOutput::Pulse::write(size_t bytes)
{
    void* data = nullptr;
    // On return, bytes holds the room actually granted, which may differ from what was asked, so
    // everything below uses the new value.
    if (pa_stream_begin_write(stream, &data, &bytes) < 0 || !data)
        return;
    // Whole samples only: 4097 bytes become 4096, which is 2048 samples.
    bytes -= bytes % sizeof(qint16);
    mixer.mix(static_cast<qint16*>(data), bytes / sizeof(qint16));
    pa_stream_write(stream, data, bytes, nullptr, 0, PA_SEEK_RELATIVE);
    // Asked after the mix: a sound started since is seen here, or its wake() comes
    // after this, as it needs the lock held now.
    if (mixer.silentNs() >= qint64(kCorkAfterSilenceMs) * 1000000)
        cork(true);
}

void PulseAudioOutput::Pulse::cork(bool on)
{
    // Set at once, without waiting for the server's answer, so that writable() and wake() act on
    // the state last asked for. Releasing the operation only gives up our handle to it; the
    // request still goes out.
    corked = on;
    if (pa_operation* op = pa_stream_cork(stream, on ? 1 : 0, nullptr, nullptr))
        pa_operation_unref(op);
}

PulseAudioOutput::PulseAudioOutput(PcmMixer& mixer, QObject* parent)
    : QObject(parent), d(std::make_unique<Pulse>(this, mixer))
{}

PulseAudioOutput::~PulseAudioOutput()
{
    if (!d->loop)
        return;
    // Only asks the server to let go; waits for nothing it would have to answer.
    pa_threaded_mainloop_lock(d->loop);
    if (d->stream) {
        pa_stream_set_state_callback(d->stream, nullptr, nullptr);
        pa_stream_set_write_callback(d->stream, nullptr, nullptr);
        pa_stream_disconnect(d->stream);
        pa_stream_unref(d->stream);
    }
    if (d->context) {
        // Cleared before the disconnect, which moves the context to TERMINATED; contextChanged()
        // would report that as a lost server.
        pa_context_set_state_callback(d->context, nullptr, nullptr);
        pa_context_disconnect(d->context);
        pa_context_unref(d->context);
    }
    // Stopping the loop waits for its thread to end, and that thread needs the lock to finish, so
    // the lock must be released first.
    pa_threaded_mainloop_unlock(d->loop);
    pa_threaded_mainloop_stop(d->loop);
    pa_threaded_mainloop_free(d->loop);
}

void PulseAudioOutput::wake()
{
    if (!d->loop)
        return;
    pa_threaded_mainloop_lock(d->loop);
    // An uncorked stream needs no help here: its next write request picks up the new sound.
    if (d->corked && d->stream && pa_stream_get_state(d->stream) == PA_STREAM_READY) {
        // The sound goes in first, so the server has it the moment it runs the stream.
        const size_t free = pa_stream_writable_size(d->stream);
        if (free != size_t(-1) && free > 0)
            d->write(free);
        d->cork(false);
    }
    pa_threaded_mainloop_unlock(d->loop);
}

bool PulseAudioOutput::open(QString* error)
{
    if (d->loop)
        return true;
    d->loop = pa_threaded_mainloop_new();
    if (!d->loop || pa_threaded_mainloop_start(d->loop) < 0) {
        // The pointer is cleared as well, so wake() and the destructor see no loop and a later
        // open() can try again.
        if (d->loop)
            pa_threaded_mainloop_free(std::exchange(d->loop, nullptr));
        *error = QStringLiteral("no audio output device (the audio thread cannot start)");
        return false;
    }
    // The loop's thread is already running. Holding its lock keeps contextChanged() from running
    // before d->context is set, which openStream() needs.
    pa_threaded_mainloop_lock(d->loop);
    const QByteArray name = QCoreApplication::applicationName().toUtf8();
    d->context =
        pa_context_new(pa_threaded_mainloop_get_api(d->loop), name.isEmpty() ? "sounds" : name.constData());
    bool started = false;
    if (d->context) {
        pa_context_set_state_callback(d->context, &Pulse::contextChanged, d.get());
        // Never starts a server: without one there is no output.
        started = pa_context_connect(d->context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0;
        if (!started)
            *error = QStringLiteral("no audio output device (%1)").arg(d->serverError());
    } else {
        *error = QStringLiteral("no audio output device (no audio client)");
    }
    pa_threaded_mainloop_unlock(d->loop);
    return started;
}

} // namespace rt
