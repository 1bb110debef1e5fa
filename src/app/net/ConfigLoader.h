#pragma once
// Fetches the chosen table's configuration (servers, identity, video URLs) and
// copies it into Param. The request is built once, from Param, at construction.
// A failed request is tried again 500 ms later, three attempts in all; only the
// last failure reaches the caller's "ioError" listeners. An answer that cannot be
// read as a complete configuration (bad XML, a missing server entry, an empty
// address, a port outside 1-65535, elements nested deeper than kMaxXmlDepth)
// leaves Param untouched and reaches the caller at once as "ioError", without
// retries. Main thread only.

#include "runtime/core/Clock.h"
#include "runtime/net/URLLoader.h"

#include <optional>

namespace rt {
class Event;
}
class QDomDocument;

class ConfigLoader : public rt::URLLoader
{
    Q_OBJECT
public:
    static constexpr const char* CLASS_NAME = "com.zorvane.vrell.net::ConfigLoader";
    static constexpr qint64 kRetryDelayMs = 500;
    // Far beyond any real configuration (which nests four levels); a document tree
    // parser needs minutes for the depths a hostile answer can reach under the body cap.
    static constexpr int kMaxXmlDepth = 32;

    explicit ConfigLoader(QObject* parent = nullptr);
    ~ConfigLoader() override;

    rt::URLRequest request;
    double curentRetryTimes = 0;
    double totalRetryTimes = 3;

    void startLoad();
    void onComplete(rt::Event& event);
    void onError(rt::Event& event);

    // Reads a number the way the original platform's parseInt does without a
    // radix: blanks skipped, optional sign, decimal digits (or 0x hex) up to the
    // first other character; NaN without digits.
    static double parseInt(const QString& text);

private:
    // Parses the answer; returns the reason when it is not a complete configuration.
    std::optional<QString> apply(const QString& text);
    void failAtOnce(const QString& reason);

    bool m_passingError = false;
    rt::Clock::TaskId m_retry = 0;
};
