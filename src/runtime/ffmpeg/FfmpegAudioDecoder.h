#pragma once
// The sounds' decoder over FFmpeg (libavformat's MP3 demuxer, libavcodec,
// libswresample), reading the file from memory. Built into the tavrino-ffmpeg
// module only; the program reaches it through AudioDecoder::instance().
// Stateless: one instance serves every thread.

#include "runtime/media/AudioDecoder.h"

namespace rt {

class FfmpegAudioDecoder : public AudioDecoder
{
public:
    FfmpegAudioDecoder();

    std::vector<qint16> decode(const QByteArray& file, QString* error) override;
};

} // namespace rt
