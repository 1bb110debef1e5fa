#pragma once
// A game screen for tests of the language dialog: counts the panel refreshes
// and installs itself for its lifetime.

#include "view/popwin/LanguageRefreshTarget.h"

class FakeGameScreen : public LanguageRefreshTarget
{
public:
    FakeGameScreen() { install(this); }
    void refreshLanguageTexts() override { ++refreshes; }
    int refreshes = 0;
};
