#pragma once

// The simulator's log lines carry text that clients chose (user names, table ids, request
// paths). Written as it came, a line break in such a text would start a forged line of its
// own. install() replaces Qt's message handler with one that escapes control characters,
// line and paragraph separators and the backslash in every message before it is formatted
// by the message pattern and written to stderr, by the same rule as the client's log.

#include <QString>
#include <QStringView>

namespace tablesim {

class LogEscaper
{
public:
    // "\n", "\r", "\t" and "\\" as such, any other such character as "\u{hex}".
    static QString escape(QStringView text);
    static void install();

    LogEscaper() = delete;
};

} // namespace tablesim
