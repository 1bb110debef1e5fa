#include "LogEscaper.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace tablesim {

namespace {
bool needsEscape(QChar c)
{
    const QChar::Category category = c.category();
    return c == QLatin1Char('\\') || category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

void writeEscaped(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QByteArray line = qFormatLogMessage(type, context, LogEscaper::escape(message)).toUtf8() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
    if (type == QtFatalMsg)
        std::abort();
}
} // namespace

QString LogEscaper::escape(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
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
            out += QStringLiteral("\\u{%1}").arg(c.unicode(), 0, 16);
        }
    }
    return out;
}

void LogEscaper::install()
{
    qInstallMessageHandler(writeEscaped);
}

} // namespace tablesim
