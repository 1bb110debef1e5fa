/*
 * Tests the login form's decisions as plain functions, without a screen or a store: what the form
 * shows for remembered values, what Enter does next, and which name is written back. The first
 * part is a table of stored states run through restore(); the others call enterAction() and
 * storedName() directly.
 */
#include "view/login/LoginRules.h"

#include "support/GTestPrinters.h"

#include <gtest/gtest.h>

namespace {

// name and selected are the stored values as read; the last three fields are the form expected
// from them.
struct RestoreCase
{
    const char* what;
    QVariant name;
    QVariant selected;
    const char* field;
    bool ticked;
    bool focusPassword;
};

void PrintTo(const RestoreCase& c, std::ostream* os)
{
    *os << c.what << " -> '" << c.field << "'" << (c.ticked ? " ticked" : " unticked")
        << (c.focusPassword ? ", password focused" : "");
}

class RememberedName : public ::testing::TestWithParam<RestoreCase>
{};

TEST_P(RememberedName, FillsTheForm)
{
    const RestoreCase& c = GetParam();
    const LoginRules::Restored form = LoginRules::restore(c.name, c.selected);
    // The expected text is UTF-8 in the source, which the row with the Chinese name depends on.
    EXPECT_EQ(form.name, QString::fromUtf8(c.field)) << c.what;
    EXPECT_EQ(form.remember, c.ticked) << c.what;
    EXPECT_EQ(form.focusPassword, c.focusPassword) << c.what;
}

// An invalid QVariant, standing for a key that was never stored.
const QVariant kNothing;
// A non-empty name ticks the box and focuses the password. Without one, the box is ticked only if
// selected is missing or null; its value does not count, so an empty name with selected true stays
// unticked.
INSTANTIATE_TEST_SUITE_P(
    StoreStates, RememberedName,
    ::testing::Values(
        RestoreCase{"first start", kNothing, kNothing, "", true, false},
        RestoreCase{"a name, ticked whatever selected holds", QString("alice"), false, "alice", true, true},
        RestoreCase{"a name and selected read back as text", QString("alice"), QString("false"), "alice",
                    true, true},
        RestoreCase{"a name of blanks counts", QString("  "), kNothing, "  ", true, true},
        RestoreCase{"empty name, selected false", QString(""), false, "", false, false},
        RestoreCase{"empty name, selected true stays unticked", QString(""), true, "", false, false},
        RestoreCase{"empty name, selected never stored", QString(""), kNothing, "", true, false},
        RestoreCase{"empty name, selected stored as null", QString(""), QVariant::fromValue(nullptr), "",
                    true, false},
        RestoreCase{"a damaged name that is no text", QVariant(42), false, "", false, false},
        RestoreCase{"Chinese name", QString::fromUtf8("玩家一"), true, "玩家一", true, true}),
    [](const ::testing::TestParamInfo<RestoreCase>& info) { return GTestPrinters::nameOf(info.param.what); });

TEST(LoginRules, EnterFillsTheFormInOrder)
{
    using A = LoginRules::EnterAction;
    // The name is checked before the password, so with both empty the name gets the focus.
    const struct
    {
        const char* name;
        const char* password;
        A action;
    } cases[] = {
        {"", "", A::FocusName},  {"", "pw", A::FocusName}, {"bob", "", A::FocusPassword},
        {"bob", "pw", A::Login}, {" ", " ", A::Login}, // blanks are text
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoginRules::enterAction(c.name, c.password), c.action) << c.name << "|" << c.password;
}

TEST(LoginRules, StoresTheNameOnlyWhileTicked)
{
    EXPECT_EQ(LoginRules::storedName("bob", true), "bob");
    EXPECT_EQ(LoginRules::storedName("bob", false), "");
    // Needed besides the comparison above, because a null QString also equals "".
    EXPECT_FALSE(LoginRules::storedName("bob", false).isNull());
}

} // namespace
