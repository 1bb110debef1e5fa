/*
 * Reads video addresses from XML into a list of lines and picks one by line, quality and camera.
 * Each line is a two by two table, indexed by quality first and camera second. The constructor
 * fills the list; getVideoURLs() limits the request to what exists, records the choice and returns
 * the address.
 */
#include "VideoConfig.h"

#include "utils/Logger.h"
#include "utils/NumberText.h"

#include <QDomDocument>

#include <cmath>

namespace {
// The url attributes of an element and of everything nested in it, in document order.
QString urlText(const QDomElement& element)
{
    QString text = element.attribute(QStringLiteral("url"));
    for (QDomNode n = element.firstChild(); !n.isNull(); n = n.nextSibling()) {
        // Nested addresses are joined with nothing between them.
        if (n.isElement())
            text += urlText(n.toElement());
    }
    return text;
}

QVector<QDomElement> childrenNamed(const QDomElement& parent, const QString& name)
{
    QVector<QDomElement> out;
    for (QDomElement e = parent.firstChildElement(name); !e.isNull(); e = e.nextSiblingElement(name))
        out.push_back(e);
    return out;
}
} // namespace

VideoConfig::VideoConfig(const QDomDocument& xml)
{
    // The configuration's root may be the document element itself or hold it.
    QDomElement root = xml.documentElement();
    QDomElement config = root.tagName() == QLatin1String("vdeioConfig")
                             ? root
                             : root.firstChildElement(QStringLiteral("vdeioConfig"));
    if (config.isNull())
        return;
    const auto video = childrenNamed(config, QStringLiteral("video"));
    const auto video2 = childrenNamed(config, QStringLiteral("video2"));
    const auto videoL1 = childrenNamed(config, QStringLiteral("videoL1"));
    const auto videoL2 = childrenNamed(config, QStringLiteral("videoL2"));
    if (video2.size() < video.size() || videoL1.size() < video.size() || videoL2.size() < video.size())
        Logger::warn(QStringLiteral("视讯配置不完整: video2/videoL1/videoL2 少于 video, 缺少的地址留空"));
    auto urlAt = [](const QVector<QDomElement>& list, qsizetype i) {
        return i < list.size() ? urlText(list[i]) : QString(QLatin1String(""));
    };
    // The video elements set the number of lines; surplus elements of the other three kinds are
    // ignored.
    for (qsizetype i = 0; i < video.size(); ++i) {
        Line line;
        // The first index is 0 for high quality and 1 for the lower one, the second is the camera,
        // so video2 is high quality from camera 1.
        line[0][0] = urlText(video[i]);
        line[0][1] = urlAt(video2, i);
        line[1][0] = urlAt(videoL1, i);
        line[1][1] = urlAt(videoL2, i);
        list.push_back(line);
    }
}

QString VideoConfig::getVideoURLs(double line, bool hq, double camera)
{
    const int quality = hq ? 0 : 1;
    if (line >= getLineSize()) {
        Logger::error(
            [&] { return QStringLiteral("视讯线路索引超出长度:") + numberText(getLineSize() - 1); });
        // With a line count of 0 this gives -1, which the check below turns into an empty result.
        line = getLineSize() - 1;
    }
    if (camera < 0)
        camera = 0;
    else if (camera > 1)
        camera = 1;
    selectedLineIndex = line;
    selectedQualityIndex = quality;
    selectedCameraIndex = camera;
    // The form !(line >= 0) refuses NaN together with negative numbers; a fraction such as 1.5 is
    // refused as well, since both values serve as indices.
    if (!(line >= 0) || line != std::floor(line) || camera != std::floor(camera))
        return {};
    return list[qsizetype(line)][quality][int(camera)];
}
