#pragma once
// A table's live-video URLs, indexed by line, quality (0 high, 1 low) and camera (0, 1).
// Built from the table configuration document's vdeioConfig element.

#include <QString>
#include <QVector>

#include <array>

class QDomDocument;

class VideoConfig
{
public:
    // [quality][camera]
    using Line = std::array<std::array<QString, 2>, 2>;

    VideoConfig() = default;
    explicit VideoConfig(const QDomDocument& xml);

    QVector<Line> list;
    double selectedLineIndex = 0;
    double selectedQualityIndex = 0;
    double selectedCameraIndex = 0;

    double getLineSize() const { return double(list.size()); }
    // The URL of a line, quality and camera; a line past the end is clamped to the
    // last one (error log), the camera to 0..1. Null when the table has no such entry.
    QString getVideoURLs(double line, bool hq, double camera);
};
