/*
 * Checks a table of texts against their escaped form, so that one log entry stays on one line and
 * cannot steer a terminal.
 */
#include "runtime/core/LogText.h"

#include <gtest/gtest.h>

namespace {

TEST(LogText, EveryCharacterThatCouldBreakOrColourALineIsEscaped)
{
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {"plain [error]-[text]", "plain [error]-[text]"},
        {QStringLiteral("莊家 ไทย Ünïcode 😀"), QStringLiteral("莊家 ไทย Ünïcode 😀")},
        {"a\nb\r\nc\td", "a\\nb\\r\\nc\\td"},
        {"C:\\dir\\n", "C:\\\\dir\\\\n"},
        {QStringLiteral("\x1b[2J\x1b]0;title\x07"), QStringLiteral("\\u{1b}[2J\\u{1b}]0;title\\u{7}")},
        // The edges of C0, DEL and C1, and the characters just outside them.
        {QString(QChar(0)) + QChar(0x1f) + QChar(0x20) + QChar(0x7e) + QChar(0x7f),
         QStringLiteral("\\u{0}\\u{1f} ~\\u{7f}")},
        {QString(QChar(0x80)) + QChar(0x9b) + QChar(0x9f) + QChar(0xa0),
         QStringLiteral("\\u{80}\\u{9b}\\u{9f}") + QChar(0xa0)},
        {QString(QChar(0x2028)) + QChar(0x2029) + QChar(0x2027),
         QStringLiteral("\\u{2028}\\u{2029}") + QChar(0x2027)},
    };
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(rt::LogText::escape(text), escaped) << text.toStdString();
        EXPECT_FALSE(rt::LogText::escape(text).contains(QLatin1Char('\n')));
    }
}

} // namespace
