/*
 * Builds a colour transform by multiplying adjustment matrices into one stored 5 x 5 matrix. Every
 * adjustment first limits its input and returns early when there is nothing to change, then builds
 * its own matrix and multiplies it in. Because the new matrix goes on the right, it acts on a
 * pixel before the adjustments already stored, so the order of calls matters. Input lists are
 * brought to 25 entries first, which the multiplication relies on.
 */
#include "ColorMatrix.h"

#include <QLocale>

#include <cmath>

const QList<double> ColorMatrix::IDENTITY_MATRIX = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1,
                                                    0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1};

// Indexed by whole contrast values 0 to 100, hence 101 entries. Each is the amount added to a
// scale of 1: entry 50 is 1, which doubles a channel, and entry 100 is 10, which makes it eleven
// times as large.
const QList<double> ColorMatrix::DELTA_INDEX = {
    0,    0.01, 0.02, 0.04, 0.05, 0.06, 0.07, 0.08, 0.1,  0.11, 0.12, 0.14, 0.15, 0.16, 0.17, 0.18, 0.2,
    0.21, 0.22, 0.24, 0.25, 0.27, 0.28, 0.3,  0.32, 0.34, 0.36, 0.38, 0.4,  0.42, 0.44, 0.46, 0.48, 0.5,
    0.53, 0.56, 0.59, 0.62, 0.65, 0.68, 0.71, 0.74, 0.77, 0.8,  0.83, 0.86, 0.89, 0.92, 0.95, 0.98, 1,
    1.06, 1.12, 1.18, 1.24, 1.3,  1.36, 1.42, 1.48, 1.54, 1.6,  1.66, 1.72, 1.78, 1.84, 1.9,  1.96, 2,
    2.12, 2.25, 2.37, 2.5,  2.62, 2.75, 2.87, 3,    3.2,  3.4,  3.6,  3.8,  4,    4.3,  4.7,  4.9,  5,
    5.5,  6,    6.5,  6.8,  7,    7.3,  7.5,  7.8,  8,    8.4,  8.7,  9,    9.4,  9.6,  9.8,  10};

ColorMatrix::ColorMatrix(const QList<double>& matrix)
{
    const QList<double> fixed = fixMatrix(matrix);
    copyMatrix(fixed.size() == int(LENGTH) ? fixed : IDENTITY_MATRIX);
}

QList<double> ColorMatrix::fixMatrix(const QList<double>& matrix)
{
    if (matrix.isEmpty())
        return IDENTITY_MATRIX;
    // A 20-entry list, such as toArray() returns, gains the row 0 0 0 0 1 and becomes a full
    // matrix.
    QList<double> out = matrix.mid(0, int(LENGTH));
    for (int i = int(out.size()); i < int(LENGTH); ++i)
        out.append(IDENTITY_MATRIX[i]);
    return out;
}

void ColorMatrix::copyMatrix(const QList<double>& matrix)
{
    m_m = matrix.mid(0, int(LENGTH));
}

void ColorMatrix::reset()
{
    copyMatrix(IDENTITY_MATRIX);
}

double ColorMatrix::cleanValue(double value, double limit)
{
    // NaN must leave early: the min and max below would turn it into -limit, a full negative
    // adjustment, whereas callers skip NaN.
    if (std::isnan(value))
        return value;
    return std::min(limit, std::max(-limit, value));
}

void ColorMatrix::multiplyMatrix(const QList<double>& a)
{
    for (int i = 0; i < 5; ++i) {
        double row[5];
        // The row is copied because its entries are overwritten one by one while later columns
        // still need the old values.
        for (int k = 0; k < 5; ++k)
            row[k] = m_m[i * 5 + k];
        for (int j = 0; j < 5; ++j) {
            double sum = 0;
            for (int k = 0; k < 5; ++k)
                sum += a[k * 5 + j] * row[k];
            m_m[i * 5 + j] = sum;
        }
    }
}

void ColorMatrix::adjustColor(double brightness, double contrast, double saturation, double hue)
{
    // Each later step acts earlier on the pixel: saturation is applied to the input first, then
    // brightness, contrast and hue.
    adjustHue(hue);
    adjustContrast(contrast);
    adjustBrightness(brightness);
    adjustSaturation(saturation);
}

void ColorMatrix::adjustBrightness(double value)
{
    const double v = cleanValue(value, 100);
    if (v == 0 || std::isnan(v))
        return;
    // The offset passes through the scales already stored. After contrast 50 (scale 2, offset
    // -63.5), brightness 20 adds 2 * 20 and leaves the offset at -23.5.
    multiplyMatrix({1, 0, 0, 0, v, 0, 1, 0, 0, v, 0, 0, 1, 0, v, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1});
}

void ColorMatrix::adjustContrast(double value)
{
    const double v = cleanValue(value, 100);
    if (v == 0 || std::isnan(v))
        return;
    double e;
    if (v < 0) {
        // Negative values are linear: -100 gives a scale of 0 and an offset of 63.5, so all
        // colours become the same grey.
        e = v / 100;
    } else {
        const double f = std::fmod(v, 1.0);
        const int n = int(v);
        // Fractions blend two neighbouring entries: 50.5 gives (1 + 1.06) / 2 = 1.03. A whole
        // value reads one entry, so 100 does not reach past the table's end.
        e = f == 0 ? DELTA_INDEX[n] : DELTA_INDEX[n] * (1 - f) + DELTA_INDEX[n + 1] * f;
    }
    const double x = e * 127 + 127;
    const double s = x / 127;
    // This offset keeps the level 63.5 fixed at any scale: contrast 50 gives s = 2 and o = -63.5,
    // and 2 * 63.5 - 63.5 = 63.5.
    const double o = 0.5 * (127 - x);
    multiplyMatrix({s, 0, 0, 0, o, 0, s, 0, 0, o, 0, 0, s, 0, o, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1});
}

void ColorMatrix::adjustSaturation(double value)
{
    const double v = cleanValue(value, 100);
    if (v == 0 || std::isnan(v))
        return;
    // Maps -100 to 0, where all three rows hold just the weights and the result is grey, and 100
    // to 4.
    const double x = v > 0 ? 1 + 3 * v / 100 : 1 + v / 100;
    // The weights add up to 1, so each colour row does too, and greys keep their level at any
    // saturation.
    const double lr = 0.3086, lg = 0.6094, lb = 0.082;
    multiplyMatrix({lr * (1 - x) + x,
                    lg * (1 - x),
                    lb * (1 - x),
                    0,
                    0,
                    lr * (1 - x),
                    lg * (1 - x) + x,
                    lb * (1 - x),
                    0,
                    0,
                    lr * (1 - x),
                    lg * (1 - x),
                    lb * (1 - x) + x,
                    0,
                    0,
                    0,
                    0,
                    0,
                    1,
                    0,
                    0,
                    0,
                    0,
                    0,
                    1});
}

void ColorMatrix::adjustHue(double degrees)
{
    const double a = cleanValue(degrees, 180) / 180 * M_PI;
    if (a == 0 || std::isnan(a))
        return;
    const double c = std::cos(a), s = std::sin(a);
    const double lr = 0.213, lg = 0.715, lb = 0.072;
    // In each colour row the cosine terms cancel out, as do the sine terms, leaving the weights'
    // sum of 1. Turning the hue therefore leaves greys unchanged.
    multiplyMatrix({lr + c * (1 - lr) + s * (-lr),
                    lg + c * (-lg) + s * (-lg),
                    lb + c * (-lb) + s * (1 - lb),
                    0,
                    0,
                    lr + c * (-lr) + s * 0.143,
                    lg + c * (1 - lg) + s * 0.140,
                    lb + c * (-lb) + s * (-0.283),
                    0,
                    0,
                    lr + c * (-lr) + s * (-(1 - lr)),
                    lg + c * (-lg) + s * lg,
                    lb + c * (1 - lb) + s * lb,
                    0,
                    0,
                    0,
                    0,
                    0,
                    1,
                    0,
                    0,
                    0,
                    0,
                    0,
                    1});
}

void ColorMatrix::concat(const QList<double>& matrix)
{
    // An empty list becomes the identity, so joining it changes nothing.
    const QList<double> fixed = fixMatrix(matrix);
    if (fixed.size() == int(LENGTH))
        multiplyMatrix(fixed);
}

QString ColorMatrix::toString() const
{
    QStringList parts;
    // Uses the fewest digits that still read back as the same double.
    for (double v : m_m)
        parts << QString::number(v, 'g', QLocale::FloatingPointShortest);
    return QStringLiteral("ColorMatrix [ ") + parts.join(QStringLiteral(" , ")) + QStringLiteral(" ]");
}

QList<double> ColorMatrix::toArray() const
{
    return m_m.mid(0, 20);
}

rt::ColorMatrixFilter::Matrix ColorMatrix::toFilter() const
{
    rt::ColorMatrixFilter::Matrix out{};
    // Copies the four output rows and drops the fifth, which the filter's form has no place for.
    for (int i = 0; i < 20; ++i)
        out[size_t(i)] = m_m[i];
    return out;
}
