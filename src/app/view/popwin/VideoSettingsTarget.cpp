/*
 * Clears s_current when the installed view dies, but leaves a different installed view alone.
 */
#include "VideoSettingsTarget.h"

VideoSettingsTarget::~VideoSettingsTarget()
{
    uninstall(this);
}

void VideoSettingsTarget::uninstall(const VideoSettingsTarget* target)
{
    if (s_current == target)
        s_current = nullptr;
}
