#pragma once
// The client's only logging facility. A line reads "[level]-[message]", followed
// by "-{qualified class name}" when the caller names itself. Control characters,
// line separators and backslashes in the message are escaped (rt::LogText), so a
// message is always one line, whatever text from outside it holds. A class that logs
// as itself passes its own constant, e.g. ConfigLoader::CLASS_NAME. Lines go
// through a buffered output to stderr (LoggerOutput), or to the sink installed
// by tests. Any thread may log (the error guard in the application's event
// delivery runs on every Qt thread); an error line is out when its call returns.
//
// A message built from values is passed as a function that makes it: it runs
// only when the line is written, so a line below the level costs no formatting.
//     Logger::debug([&] { return QStringLiteral("倒计时:") + QString::number(seconds); });

#include <QString>
#include <QVariant>

#include <concepts>
#include <functional>

class LoggerOutput;

class Logger
{
public:
    static constexpr double LEVEL_DEBUG = 1;
    static constexpr double LEVEL_WARN = 2;
    static constexpr double LEVEL_ERROR = 3;
    static constexpr double LEVEL_NONE = 4;

    static inline double level = LEVEL_DEBUG;
    static inline bool show_in_console = true;

    // The shared instance; it holds nothing, all logging is static.
    static Logger& getInstance();

    static void debug(const QString& message, const char* className = nullptr)
    {
        if (level <= LEVEL_DEBUG)
            print(QStringLiteral("debug"), message, LEVEL_DEBUG, className);
    }
    static void warn(const QString& message, const char* className = nullptr)
    {
        if (level <= LEVEL_WARN)
            print(QStringLiteral("warn"), message, LEVEL_WARN, className);
    }
    static void error(const QString& message, const char* className = nullptr)
    {
        if (level <= LEVEL_ERROR)
            print(QStringLiteral("error"), message, LEVEL_ERROR, className);
    }

    template <std::invocable MakeMessage>
    static void debug(MakeMessage&& makeMessage, const char* className = nullptr)
    {
        if (writes(LEVEL_DEBUG))
            print(QStringLiteral("debug"), makeMessage(), LEVEL_DEBUG, className);
    }
    template <std::invocable MakeMessage>
    static void warn(MakeMessage&& makeMessage, const char* className = nullptr)
    {
        if (writes(LEVEL_WARN))
            print(QStringLiteral("warn"), makeMessage(), LEVEL_WARN, className);
    }
    template <std::invocable MakeMessage>
    static void error(MakeMessage&& makeMessage, const char* className = nullptr)
    {
        if (writes(LEVEL_ERROR))
            print(QStringLiteral("error"), makeMessage(), LEVEL_ERROR, className);
    }

    static void print(const QString& levelName, const QString& message, double levelNumber,
                      const char* className = nullptr);

    // One-line rendering of a record's fields: {a=1;b={c=2}}. Records are Q_GADGETs
    // (their properties are the fields) or QVariantMaps; other values render as text.
    static QString toStr(const QVariant& value);

    using Sink = std::function<void(const QString& line)>;
    // Replaces where lines go, each at once and unbuffered; an empty sink restores
    // the buffered output. The sink is called under a lock, one line at a time, on
    // the thread that logs.
    static void setSink(Sink sink);
    // The buffered output (its target can be replaced for tests).
    static LoggerOutput& output();
    // Writes out what the buffered output holds.
    static void flush();

private:
    // A line of this level would be written.
    static bool writes(double levelNumber) { return level <= levelNumber && show_in_console; }

    Logger() = default;
};
