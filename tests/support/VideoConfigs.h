#pragma once
// A table's video configuration for tests: `lines` lines, two qualities and
// two cameras each, stream rtmp://127.0.0.1:9/live/T-line-quality-camera
// (quality 0 being the high-quality one).

#include "vos/VideoConfig.h"

#include <QString>

#include <memory>

inline std::shared_ptr<VideoConfig> videoLines(int lines)
{
    auto cfg = std::make_shared<VideoConfig>();
    for (int line = 0; line < lines; ++line) {
        VideoConfig::Line l;
        for (int q = 0; q < 2; ++q)
            for (int c = 0; c < 2; ++c)
                l[size_t(q)][size_t(c)] =
                    QStringLiteral("rtmp://127.0.0.1:9/live/T-%1-%2-%3").arg(line).arg(q).arg(c);
        cfg->list.push_back(l);
    }
    return cfg;
}
