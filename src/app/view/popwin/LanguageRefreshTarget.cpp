/*
 * Drops the installed target on destruction, yet leaves a later-installed one alone.
 */
#include "LanguageRefreshTarget.h"

LanguageRefreshTarget::~LanguageRefreshTarget()
{
    uninstall(this);
}

void LanguageRefreshTarget::uninstall(const LanguageRefreshTarget* target)
{
    if (s_current == target)
        s_current = nullptr;
}
