#pragma once
// A 4x5 colour matrix applied to an item as a QGraphicsEffect: each output
// channel (red, green, blue, alpha rows) is a weighted sum of the un-premultiplied
// input channels plus an offset in 0..255 units, clamped to 0..255.
// Set it on an item with item->setGraphicsEffect(new ColorMatrixFilter(m)); the
// item owns the effect.

#include <QGraphicsEffect>

#include <array>

class QImage;

namespace rt {

class ColorMatrixFilter : public QGraphicsEffect
{
    Q_OBJECT
public:
    using Matrix = std::array<qreal, 20>;
    static constexpr Matrix kIdentity = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    explicit ColorMatrixFilter(const Matrix& matrix = kIdentity, QObject* parent = nullptr);
    ~ColorMatrixFilter() override;

    const Matrix& matrix() const { return m_matrix; }
    void setMatrix(const Matrix& matrix);

    // Applies m to every pixel of image in place (converted to premultiplied ARGB32).
    static void apply(QImage& image, const Matrix& m);

protected:
    void draw(QPainter* painter) override;

private:
    Matrix m_matrix;
};

} // namespace rt
