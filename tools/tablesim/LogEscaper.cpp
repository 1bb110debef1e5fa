/*
 * Escapes log messages before Qt's message pattern is applied and writes the result to stderr,
 * once install() has made writeEscaped() the message handler.
 */
#include "LogEscaper.h"

#include "runtime/core/LogText.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace tablesim {

namespace {
void writeEscaped(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The newline is added after escaping, so it still ends the line.
    const QByteArray line = qFormatLogMessage(type, context, LogEscaper::escape(message)).toUtf8() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
    if (type == QtFatalMsg)
        std::abort();
}
} // namespace

QString LogEscaper::escape(QStringView text)
{
    return rt::LogText::escape(text.toString());
}

void LogEscaper::install()
{
    qInstallMessageHandler(writeEscaped);
}

} // namespace tablesim
