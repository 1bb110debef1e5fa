#pragma once
// The defaults of the application's own components as base rules of the theme:
// every size of theirs that differs by DPI class, in one place. The
// application installs them on its stage's theme before its style sheet;
// tests that build such components install them too. A component class adds
// its per-DPI values here (a rule for its class name and each DPI class), not
// a table of its own.

namespace rt {
class Theme;
}

class ThemeDefaults
{
public:
    static void install(rt::Theme& theme);
};
