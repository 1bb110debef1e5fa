#pragma once
// The application's style sheet: the global text and overlay styles, the skins
// of buttons, radio buttons and the options menu, and the frame of every dialog,
// installed into the stage's theme over the component layer's defaults. The
// application installs it once, when its stage is made; installing it again
// sets the same values.

namespace rt {
class Theme;
}

class TavrinoStyles
{
public:
    static void install(rt::Theme& theme);

    TavrinoStyles() = delete;
};
