#pragma once
// How text from outside (server strings, user input, settings) is written into a log
// line. Written as it came, a line break in such a text would start a forged line of
// its own and an escape sequence would reach the terminal. The rule: control
// characters (C0, DEL, C1), line and paragraph separators and the backslash, so that
// an escape stays unambiguous, become "\n", "\r", "\t", "\\" or "\u{hex}".
// Header only: the table simulator writes its log by the same rule.

#include <QString>

namespace rt {

class LogText
{
public:
    static bool needsEscape(QChar c)
    {
        const QChar::Category category = c.category();
        return c == QLatin1Char('\\') || category == QChar::Other_Control ||
               category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
    }

    // text itself (no copy) when nothing in it needs escaping.
    static QString escape(const QString& text)
    {
        qsizetype first = 0;
        while (first < text.size() && !needsEscape(text[first]))
            ++first;
        if (first == text.size())
            return text;
        QString out = text.left(first);
        out.reserve(text.size() + 8);
        for (qsizetype i = first; i < text.size(); ++i) {
            const QChar c = text[i];
            if (!needsEscape(c)) {
                out += c;
                continue;
            }
            switch (c.unicode()) {
            case '\n':
                out += QLatin1String("\\n");
                break;
            case '\r':
                out += QLatin1String("\\r");
                break;
            case '\t':
                out += QLatin1String("\\t");
                break;
            case '\\':
                out += QLatin1String("\\\\");
                break;
            default:
                out += QLatin1String("\\u{") + QString::number(c.unicode(), 16) + QLatin1Char('}');
            }
        }
        return out;
    }

    LogText() = delete;
};

} // namespace rt
