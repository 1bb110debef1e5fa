#pragma once
// The client's only logging facility. A line reads "[level]-[message]", followed
// by "-{qualified class name}" when the caller names itself. Each class that logs
// passes its own constant, e.g. ConfigLoader::CLASS_NAME. Lines go to stderr, or to
// the sink installed by tests.

#include <QString>
#include <QVariant>

#include <functional>

class Logger
{
public:
    static constexpr double LEVEL_DEBUG = 1;
    static constexpr double LEVEL_WARN = 2;
    static constexpr double LEVEL_ERROR = 3;
    static constexpr double LEVEL_NONE = 4;

    static inline double level = LEVEL_DEBUG;
    static inline bool show_in_console = true;

    static void debug(const QString& message, const char* className = nullptr);
    static void warn(const QString& message, const char* className = nullptr);
    static void error(const QString& message, const char* className = nullptr);
    static void print(const QString& levelName, const QString& message, double levelNumber,
                      const char* className = nullptr);

    // One-line rendering of a record's fields: {a=1;b={c=2}}. Records are Q_GADGETs
    // (their properties are the fields) or QVariantMaps; other values render as text.
    static QString toStr(const QVariant& value);

    using Sink = std::function<void(const QString& line)>;
    // Replaces where lines go; an empty sink restores stderr.
    static void setSink(Sink sink);

    Logger() = delete;
};
