#pragma once
// The video backend over FFmpeg (libavformat, libavcodec, libswscale): the RTMP
// handshake of a connect attempt, and the reading and decoding of a play. Built
// into the tavrino-ffmpeg module only; the program reaches it through
// VideoBackend::instance(). Stateless: one instance serves every worker thread.

#include "runtime/net/VideoBackend.h"

namespace rt {

class FfmpegVideoBackend : public VideoBackend
{
public:
    FfmpegVideoBackend();

    QString handshake(const HandshakeRequest& request, Interrupt interrupt) override;
    void play(const PlayRequest& request, PlaySink& sink, Interrupt interrupt) override;
};

} // namespace rt
