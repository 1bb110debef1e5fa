#pragma once
// Readable GoogleTest output for Qt value types, and test names from free text.
// Without a printer gtest shows a value as its raw bytes, in failure messages and
// in the parameterised test names ctest lists ("8-byte object <40-01 ...>").

#include <QByteArray>
#include <QSize>
#include <QString>

#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>

// In the global namespace beside the Qt types, where gtest's lookup finds them.

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// Printable ASCII as it is, every other byte as \xNN: payloads are binary.
inline void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    *os << '"';
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '\\' && c != '"') {
            *os << c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            *os << escaped;
        }
    }
    *os << '"';
}

inline void PrintTo(const QSize& size, std::ostream* os)
{
    *os << size.width() << 'x' << size.height();
}

namespace GTestPrinters {

// A parameterised test's name suffix from free text: letters and digits kept, every
// run of anything else one '_', none at either end ("a name, ticked" -> "a_name_ticked").
inline std::string nameOf(std::string_view text)
{
    std::string name;
    bool gap = false;
    for (const char c : text) {
        const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!kept) {
            gap = true;
            continue;
        }
        if (gap && !name.empty())
            name += '_';
        name += c;
        gap = false;
    }
    return name;
}

} // namespace GTestPrinters
