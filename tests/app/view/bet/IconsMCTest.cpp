// The chip row: which entries of a chip list are chip values, their labels, the
// hidden chips and the selection that follows a chip.

#include "view/bet/IconsMC.h"
#include "view/bet/Icons.h"

#include "runtime/display/TextField.h"

#include "support/SceneHelpers.h"

#include <gtest/gtest.h>

#include <QGraphicsRectItem>
#include <QGraphicsScene>

#include <cmath>
#include <memory>

namespace {

// Feeds chip lists to a row of six icons through onChouMa and reads back visibility, value, label,
// frame, opacity and selection. Expected rows are written as ChipView tables that expectRow
// compares position by position. Several tests send one list after another to the same row, so
// what a later step expects depends on what earlier lists left behind in the hidden chips. The tap
// tests put the row in a scene first, and betNum() is checked there as the value of the selected
// chip.
struct ChipView
{
    bool visible;
    double value; // NaN: never given one
    QString label;
};

// Compares as many chips as the table holds, so a shorter table would leave the rest unchecked. A
// failed size check returns from this helper, not from the calling test.
void expectRow(const IconsMC& row, const std::vector<ChipView>& chips)
{
    ASSERT_EQ(row.icons_list().size(), 6);
    for (size_t i = 0; i < chips.size(); ++i) {
        SCOPED_TRACE(i);
        const Icons* icon = row.icons_list()[qsizetype(i)];
        EXPECT_EQ(icon->isVisible(), chips[i].visible);
        // NaN is unequal to itself, so a plain comparison would fail even when both sides are NaN.
        if (std::isnan(chips[i].value)) {
            EXPECT_TRUE(std::isnan(icon->value()));
        } else {
            EXPECT_EQ(icon->value(), chips[i].value);
        }
        EXPECT_EQ(icon->txt()->text(), chips[i].label);
        // Frames count from 1 while positions count from 0: position 0 shows frame 1, whatever
        // value the list gave it.
        EXPECT_EQ(icon->currentFrame(), int(i) + 1) << "the picture follows the position";
    }
}

TEST(IconsMCTest, ChipValuesAndLabels)
{
    const struct
    {
        const char* entry;
        // Empty means the entry is no chip value. Surrounding spaces and a leading plus are
        // accepted; zero, negatives, fractions, exponents and trailing letters are not. 2147483647
        // is the largest int, and one more is refused instead of wrapping round.
        std::optional<int> value;
    } entries[] = {
        {"100", 100},   {"1500", 1500}, {" 7 ", 7},         {"+20", 20},         {"2147483647", 2147483647},
        {"-5", {}},     {"abc", {}},    {"", {}},           {"0", {}},           {"1.5", {}},
        {"100abc", {}}, {"1e3", {}},    {"2147483648", {}}, {"99999999999", {}}, {"１００", {}},
    };
    // The last entry has full-width digits, so the text must be read as UTF-8 to reach chipValue
    // as digits at all.
    for (const auto& e : entries)
        EXPECT_EQ(IconsMC::chipValue(QString::fromUtf8(e.entry)), e.value) << e.entry;

    const struct
    {
        // From 1000 up the value is given in thousands without trailing zeros: 1250 becomes 1.25K
        // and 5000 becomes 5K. There is no larger unit, so a million is 1000K.
        int value;
        const char* label;
    } labels[] = {{7, "7"},     {999, "999"},   {1000, "1K"},   {1500, "1.5K"},    {1250, "1.25K"},
                  {5000, "5K"}, {10000, "10K"}, {50000, "50K"}, {1000000, "1000K"}};
    for (const auto& l : labels)
        EXPECT_EQ(IconsMC::chipLabel(l.value), QString::fromLatin1(l.label)) << l.value;
}

TEST(IconsMCTest, RowBeforeAnyList)
{
    IconsMC row;
    const double nan = std::nan("");
    expectRow(row, {{true, nan, "100"},
                    {true, nan, "100"},
                    {true, nan, "100"},
                    {true, nan, "100"},
                    {true, nan, "100"},
                    {true, nan, "100"}});
    EXPECT_EQ(row.selectedIcon(), row.icons_list()[0]);
    // NaN marks a row that has had no list; a row whose list left no usable chip gives 0 instead,
    // as SelectionFollowsTheChip checks.
    EXPECT_TRUE(std::isnan(row.betNum())) << "nothing to bet before the chip list";
    for (qsizetype i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(row.icons_list()[i]->opacity(), i == 0 ? 1.0 : 0.4);
        // Chips stand 39 apart from 0, which puts the last one at 195.
        EXPECT_EQ(row.icons_list()[i]->x(), 39.0 * double(i));
    }
}

TEST(IconsMCTest, ChipLists)
{
    IconsMC row;
    row.onChouMa(QStringList{"100", "500", "1000", "5000", "10000", "50000"});
    expectRow(row, {{true, 100, "100"},
                    {true, 500, "500"},
                    {true, 1000, "1K"},
                    {true, 5000, "5K"},
                    {true, 10000, "10K"},
                    {true, 50000, "50K"}});
    EXPECT_EQ(row.betNum(), 100);

    // Chips past the end of a shorter list are hidden but keep their old value and label, so
    // position 3 still holds 5000.
    row.onChouMa(QStringList{"10", "20", "50"});
    expectRow(row, {{true, 10, "10"},
                    {true, 20, "20"},
                    {true, 50, "50"},
                    {false, 5000, "5K"},
                    {false, 10000, "10K"},
                    {false, 50000, "50K"}});

    // A bad entry hides its own chip and the others do not close up: 7 stays at position 4.
    // Position 1 is hidden with the 20 of the list before.
    row.onChouMa(QStringList{"1500", "-5", "abc", "", "7"});
    expectRow(row, {{true, 1500, "1.5K"},
                    {false, 20, "20"},
                    {false, 50, "50"},
                    {false, 5000, "5K"},
                    {true, 7, "7"},
                    {false, 50000, "50K"}});

    // The seventh entry has no chip to go to and is dropped, while the chips hidden before are
    // shown again.
    row.onChouMa(QStringList{"1", "2", "3", "4", "5", "6", "7"});
    expectRow(
        row,
        {{true, 1, "1"}, {true, 2, "2"}, {true, 3, "3"}, {true, 4, "4"}, {true, 5, "5"}, {true, 6, "6"}});
}

TEST(IconsMCTest, LongLabelsAreDrawnSmallerToFitTheChip)
{
    IconsMC row;
    row.onChouMa(QStringList{"100", "1500", "12345", "1000000", "99999", "1234"});
    for (Icons* icon : row.icons_list())
        EXPECT_LE(icon->txt()->textSize().width(), Icons::kSizePx) << icon->label().toStdString();
    EXPECT_EQ(row.icons_list()[1]->txt()->font().pixelSize(), 11) << "a label that fits keeps its size";
    EXPECT_LT(row.icons_list()[2]->txt()->font().pixelSize(), 11);
    // Position 2 goes from 12345 to 500, so the font must be worked out afresh from full size and
    // not from the reduced one.
    row.onChouMa(QStringList{"100", "1500", "500"});
    EXPECT_EQ(row.icons_list()[2]->txt()->font().pixelSize(), 11) << "a short label again: full size";
}

TEST(IconsMCTest, SelectionFollowsTheChip)
{
    QGraphicsScene scene;
    auto* row = new IconsMC;
    // The scene takes ownership of the row, which is why it is not deleted here.
    scene.addItem(row);
    row->onChouMa(QStringList{"100", "500", "1000", "5000", "10000", "50000"});

    SceneHelpers::tapItem(*row->icons_list()[2]);
    EXPECT_EQ(row->selectedIcon(), row->icons_list()[2]);
    EXPECT_EQ(row->betNum(), 1000);
    for (qsizetype i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(row->icons_list()[i]->opacity(), i == 2 ? 1.0 : 0.4) << i;

    row->onChouMa(QStringList{"10", "20", "30", "40", "50", "60"});
    EXPECT_EQ(row->selectedIcon(), row->icons_list()[2]) << "a new list keeps the chip, not the value";
    EXPECT_EQ(row->betNum(), 30);

    // The selected position 2 gets "x" and is hidden, and position 0 is hidden by the empty entry,
    // so the selection moves to position 1.
    row->onChouMa(QStringList{"", "20", "x", "40"});
    EXPECT_EQ(row->selectedIcon(), row->icons_list()[1]) << "the first chip still shown";
    EXPECT_EQ(row->betNum(), 20);
    EXPECT_DOUBLE_EQ(row->icons_list()[1]->opacity(), 1.0);
    EXPECT_DOUBLE_EQ(row->icons_list()[2]->opacity(), 0.4);

    SceneHelpers::tapItem(*row->icons_list()[3]);
    EXPECT_EQ(row->betNum(), 40);

    row->onChouMa(QStringList{"abc"});
    EXPECT_EQ(row->selectedIcon(), nullptr) << "no chip left to select";
    EXPECT_EQ(row->betNum(), 0);

    // A row left without a selection picks its first shown chip once a list brings one.
    row->onChouMa(QStringList{"5", "25"});
    EXPECT_EQ(row->selectedIcon(), row->icons_list()[0]);
    EXPECT_EQ(row->betNum(), 5);
}

TEST(IconsMCTest, ListOnAHiddenRowKeepsTheSelection)
{
    // In Qt a child of a hidden item reports itself invisible too. Choosing the selection by
    // isVisible() would therefore find no chip here and lose position 4. The bar owns the row as
    // its parent.
    auto hiddenBar = std::make_unique<QGraphicsRectItem>();
    hiddenBar->setVisible(false);
    auto* row = new IconsMC(hiddenBar.get());
    row->setSelectedIcon(row->icons_list()[4]);
    row->onChouMa(QStringList{"1", "2", "3", "4", "5", "6"});
    EXPECT_EQ(row->selectedIcon(), row->icons_list()[4]);
    EXPECT_EQ(row->betNum(), 5);
}

TEST(IconsMCTest, TapOnTheLabelSelectsTheChip)
{
    QGraphicsScene scene;
    auto* row = new IconsMC;
    scene.addItem(row);
    row->onChouMa(QStringList{"100", "500"});
    // The tap lands on the text field, a different item from the chip, and must still reach the
    // chip.
    SceneHelpers::tapItem(*row->icons_list()[1]->txt());
    EXPECT_EQ(row->selectedIcon(), row->icons_list()[1]);
}

} // namespace
