#pragma once
// What the language dialog needs of the game screen: rewriting the lower
// panel's texts that a language switch does not reach by itself (the limit
// lines and the message lines). The game screen installs itself while it is
// shown with its panel and uninstalls itself when it leaves (the base
// destructor uninstalls it too), so with no game screen nothing is called.
// Main thread only.

class LanguageRefreshTarget
{
public:
    virtual ~LanguageRefreshTarget();

    virtual void refreshLanguageTexts() = 0;

    // The installed game screen, or null.
    static LanguageRefreshTarget* current() { return s_current; }
    static void install(LanguageRefreshTarget* target) { s_current = target; }
    // Uninstalls target if it is the installed one.
    static void uninstall(const LanguageRefreshTarget* target);

private:
    static inline LanguageRefreshTarget* s_current = nullptr;
};
