#pragma once
// A colour matrix that accumulates brightness, contrast, saturation and hue
// adjustments: 25 numbers, a 5 x 5 matrix in row-major order (rows: red, green,
// blue, alpha outputs and [0 0 0 0 1]; columns: red, green, blue, alpha inputs
// and an offset in 0..255 units). Each adjustment multiplies on the right.
// toFilter() gives the 4 x 5 form rt::ColorMatrixFilter takes.

#include "runtime/display/ColorMatrixFilter.h"

#include <QList>
#include <QString>

class ColorMatrix
{
public:
    static const QList<double> IDENTITY_MATRIX;
    static constexpr double LENGTH = 25;
    static const QList<double> DELTA_INDEX;

    // A list of another length is cut or padded with the identity's entries.
    explicit ColorMatrix(const QList<double>& matrix = {});
    ColorMatrix(const ColorMatrix&) = default;
    ColorMatrix& operator=(const ColorMatrix&) = default;

    double operator[](int i) const { return m_m[i]; }
    int length() const { return int(m_m.size()); }

    void reset();
    void adjustColor(double brightness, double contrast, double saturation, double hue);
    void adjustBrightness(double value);
    void adjustContrast(double value);
    void adjustSaturation(double value);
    void adjustHue(double degrees);
    void concat(const QList<double>& matrix);
    ColorMatrix clone() const { return *this; }
    QString toString() const;
    // The first 20 entries.
    QList<double> toArray() const;
    QList<double> entries() const { return m_m; }
    rt::ColorMatrixFilter::Matrix toFilter() const;

private:
    void copyMatrix(const QList<double>& matrix);
    void multiplyMatrix(const QList<double>& matrix);
    static double cleanValue(double value, double limit);
    static QList<double> fixMatrix(const QList<double>& matrix);

    QList<double> m_m;
};
