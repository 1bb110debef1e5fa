/*
 * Checks the numbers that ColorMatrix produces for each adjustment, starting from the identity.
 * The matrix is 20 entries in row order, four rows of five, where the fifth entry of a row is an
 * offset added to that channel. Adjustments change the matrix in place and build on what it
 * already holds.
 */
#include "utils/ColorMatrix.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Expects a plain scale and offset: s on the diagonal, 0 between different colours and o in the
// offset column. Entry 18 is row 3, column 3, the alpha factor, which must stay 1.
void expectColourRows(const ColorMatrix& m, double s, double o, const char* what)
{
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col)
            EXPECT_NEAR(m[row * 5 + col], row == col ? s : 0, 1e-9) << what;
        EXPECT_NEAR(m[row * 5 + 4], o, 1e-9) << what;
    }
    EXPECT_EQ(m[18], 1) << what;
}

TEST(ColorMatrixTest, NewMatrixIsTheIdentity)
{
    ColorMatrix m;
    EXPECT_EQ(m.entries(), ColorMatrix::IDENTITY_MATRIX);
    EXPECT_EQ(m.toArray(), (QList<double>{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(m.toString().left(14), "ColorMatrix [ ");
    EXPECT_TRUE(m.toString().endsWith(" , 1 ]"));
}

// The offset follows from the scale as 63.5 * (1 - s): for 50 the scale is 2 and the offset -63.5.
// An input of 150 gives the same as 100, so larger values are capped.
TEST(ColorMatrixTest, ContrastCurve)
{
    const std::tuple<double, double, double> cases[] = {
        {-33, 0.67, 20.955}, {50, 2, -63.5}, {25.5, 1.35, -22.225}, {100, 11, -635}, {150, 11, -635}};
    for (auto [v, s, o] : cases) {
        ColorMatrix m;
        m.adjustContrast(v);
        expectColourRows(m, s, o, "contrast");
    }
}

TEST(ColorMatrixTest, SaturationBrightnessAndNoOps)
{
    ColorMatrix grey;
    // Far below the range the result is full grey: all three rows hold the same weights, which add
    // up to 1.
    grey.adjustSaturation(-255);
    for (int row = 0; row < 3; ++row) {
        EXPECT_NEAR(grey[row * 5 + 0], 0.3086, 1e-12);
        EXPECT_NEAR(grey[row * 5 + 1], 0.6094, 1e-12);
        EXPECT_NEAR(grey[row * 5 + 2], 0.082, 1e-12);
    }
    ColorMatrix sat;
    sat.adjustSaturation(50);
    // At 50 the factor is 2.5, so the entry is 0.3086 * -1.5 + 2.5 = 2.0371.
    EXPECT_NEAR(sat[0], 0.3086 * (1 - 2.5) + 2.5, 1e-12);
    ColorMatrix bright;
    bright.adjustBrightness(30);
    bright.adjustBrightness(30);
    expectColourRows(bright, 1, 60, "brightness");
    ColorMatrix same;
    // Zero and NaN must leave the entries exactly equal, so no tolerance is used.
    for (double v : {0.0, std::nan("")}) {
        same.adjustBrightness(v);
        same.adjustContrast(v);
        same.adjustSaturation(v);
        same.adjustHue(v);
    }
    EXPECT_EQ(same.entries(), ColorMatrix::IDENTITY_MATRIX);
}

TEST(ColorMatrixTest, HueKeepsGreyGreyAndFullTurnsAgree)
{
    ColorMatrix a, b;
    a.adjustHue(180);
    b.adjustHue(400); // clamped to 180
    EXPECT_EQ(a.entries(), b.entries());
    // Weights that add up to 1 map equal red, green and blue to the same value.
    for (int row = 0; row < 3; ++row)
        EXPECT_NEAR(a[row * 5] + a[row * 5 + 1] + a[row * 5 + 2], 1, 1e-9);
}

TEST(ColorMatrixTest, ConcatPadsShortListsAndNeverChangesItsArgument)
{
    const QList<double> twenty = {1, 0, 0, 0, 10, 0, 1, 0, 0, 10, 0, 0, 1, 0, 10, 0, 0, 0, 1, 0};
    const QList<double> copy = twenty;
    ColorMatrix m;
    m.concat(twenty);
    expectColourRows(m, 1, 10, "concat");
    EXPECT_EQ(twenty, copy);
    // The braces make a list holding the one value 2, not a list of two entries. The rest is
    // filled from the identity, hence the 1 at index 6.
    ColorMatrix fromShort(QList<double>{2});
    EXPECT_EQ(fromShort[0], 2);
    EXPECT_EQ(fromShort[6], 1);
    ColorMatrix clone = fromShort.clone();
    clone.adjustBrightness(10);
    EXPECT_EQ(fromShort[4], 0);
    EXPECT_EQ(m.toFilter()[4], 10);
}

} // namespace
