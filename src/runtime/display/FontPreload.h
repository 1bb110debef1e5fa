#pragma once
// Reads the system's font configuration on a thread of its own while the program
// starts. fontconfig parses some forty configuration files and its caches the
// first time any text is measured; done here it overlaps the application object's
// construction and the building of the first screen instead of delaying the
// first frame. Qt later finds the configuration loaded (fontconfig's
// initialisation is thread-safe; had Qt come first, it would simply load it
// itself). Create it first thing in main(); it joins its thread when destroyed.

#include <thread>

namespace rt {

class FontPreload
{
public:
    FontPreload();
    ~FontPreload();
    FontPreload(const FontPreload&) = delete;
    FontPreload& operator=(const FontPreload&) = delete;

private:
    std::thread m_thread;
};

} // namespace rt
