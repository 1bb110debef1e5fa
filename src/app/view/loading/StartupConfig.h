#pragma once
// The start-up configuration: a text of URL variables fetched once at start. It
// carries the service addresses, the demo account for store review and the
// published version per platform. These are its rules, apart from the loading
// screen that fetches it.

#include <QString>

namespace rt {
class URLVariables;
}

class StartupConfig
{
public:
    // What the loading screen does about a published version.
    enum class UpdatePrompt {
        None,     // no box; the hand-over timer starts at once
        Question, // Android: Yes opens the update dialog, No goes on
        Notice,   // iOS: OK goes on (updates come from the store)
    };

    // Copies the keys into Param. The five addresses are always copied, so a missing
    // key leaves the address null; the review keys only when present and not empty.
    static void apply(const rt::URLVariables& config);

    // The published version for the platform: v_android on "android", v_ios on "ios",
    // null on every other platform.
    static QString publishedVersion(const rt::URLVariables& config, const QString& platform);

    // Any difference from the running version asks, an older published one too; a
    // missing or empty published version asks nothing.
    static UpdatePrompt updatePrompt(const QString& published, const QString& current,
                                     const QString& platform);

    StartupConfig() = delete;
};
