/*
 * Runs FcInit on a worker thread that the destructor waits for.
 */
#include "FontPreload.h"

#include <fontconfig/fontconfig.h>

namespace rt {

FontPreload::FontPreload() : m_thread([] { FcInit(); }) {}

FontPreload::~FontPreload()
{
    m_thread.join();
}

} // namespace rt
