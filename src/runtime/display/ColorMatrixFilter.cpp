/*
 * Recolours an item as it is drawn: the item's rendered pixels are fetched as an image, run
 * through a matrix of four rows by five columns, and painted back in the same place.
 */
#include "ColorMatrixFilter.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace rt {

ColorMatrixFilter::ColorMatrixFilter(const Matrix& matrix, QObject* parent)
    : QGraphicsEffect(parent), m_matrix(matrix)
{}

ColorMatrixFilter::~ColorMatrixFilter() = default;

void ColorMatrixFilter::setMatrix(const Matrix& matrix)
{
    m_matrix = matrix;
    update();
}

void ColorMatrixFilter::apply(QImage& image, const Matrix& m)
{
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    // Clamping before adding the half keeps the result within 0..255: 300 gives 255, -20 gives 0
    // and 99.6 gives 100.
    auto clamp = [](qreal v) { return int(std::clamp(v, 0.0, 255.0) + 0.5); };
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The weights apply to plain colour values; left premultiplied, a half-transparent
            // pure red would read as about 128 instead of 255.
            const QRgb px = qUnpremultiply(line[x]);
            const qreal in[4] = {qreal(qRed(px)), qreal(qGreen(px)), qreal(qBlue(px)), qreal(qAlpha(px))};
            int out[4];
            for (int row = 0; row < 4; ++row) {
                const qreal* w = &m[size_t(row) * 5];
                // The fifth weight is an offset on the 0..255 scale: 0.5 times a red of 200 plus
                // an offset of 20 gives 120.
                out[row] = clamp(w[0] * in[0] + w[1] * in[1] + w[2] * in[2] + w[3] * in[3] + w[4]);
            }
            line[x] = qPremultiply(qRgba(out[0], out[1], out[2], out[3]));
        }
    }
}

void ColorMatrixFilter::draw(QPainter* painter)
{
    QPoint offset;
    const QPixmap src = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::NoPad);
    if (src.isNull())
        return;
    QImage img = src.toImage();
    apply(img, m_matrix);
    const QTransform saved = painter->worldTransform();
    // The pixels and offset are already in device coordinates, so leaving the world transform on
    // would apply it twice.
    painter->setWorldTransform(QTransform());
    painter->drawImage(offset, img);
    painter->setWorldTransform(saved);
}

} // namespace rt
