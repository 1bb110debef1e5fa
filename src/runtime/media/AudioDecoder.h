#pragma once
// Decodes a whole sound file (MP3) once, in the program's FFmpeg module
// (FfmpegModule), to the one format the sound output plays: signed 16-bit mono
// samples at kSampleRate. A sound replayed every second then costs a copy of
// samples, not a decoder.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace rt {

class AudioDecoder
{
public:
    static constexpr int kSampleRate = 44100;
    // Sound effects and spoken words: anything longer is no file of ours.
    static constexpr qsizetype kMaxFileBytes = 4 * 1024 * 1024;
    static constexpr int kMaxSeconds = 60;

    virtual ~AudioDecoder() = default;

    // The samples of file; empty, with the reason in error, when it holds no MP3
    // sound, is larger than kMaxFileBytes or plays longer than kMaxSeconds. Blocks;
    // any thread.
    virtual std::vector<qint16> decode(const QByteArray& file, QString* error) = 0;

    // The decoder of the module in places, loaded by the first call on whichever
    // thread makes it; null with the reason in error when the module cannot be loaded.
    static AudioDecoder* instance(const QStringList& places, QString* error);
};

} // namespace rt

// The module's entry point: the decoder, which lives as long as the process.
using TavrinoAudioDecoderEntry = rt::AudioDecoder* (*)();
inline constexpr const char* kTavrinoAudioDecoderEntry = "tavrino_audio_decoder_1";
