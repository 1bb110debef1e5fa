/*
 * Formats log lines and sends each to the installed sink or, without one, to the buffered output.
 * It also renders records as text through two functions that call each other, so nested records
 * come out nested. The sink and the output are both created on first use, which lets code that
 * runs during static initialisation log too.
 */
#include "Logger.h"

#include "LoggerOutput.h"
#include "NumberText.h"

#include "runtime/core/LogText.h"

#include <QMetaProperty>

#include <mutex>

namespace {
// The sink and its lock: lines come from any thread while a test replaces the sink.
struct SinkSlot
{
    // Recursive: a sink that logs comes back in on its own thread.
    std::recursive_mutex mutex;
    Logger::Sink sink;
};

SinkSlot& sinkSlot()
{
    static SinkSlot slot;
    return slot;
}

// Declared ahead because fieldsText() and valueText() call each other.
QString valueText(const QVariant& value);

QString fieldsText(const QVariant& value)
{
    QString out = QStringLiteral("{");
    if (value.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            out += it.key() + QLatin1Char('=') + valueText(it.value()) + QLatin1Char(';');
    } else if (const QMetaObject* mo = value.metaType().metaObject()) {
        // Starting at the offset leaves out properties inherited from a base gadget.
        for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
            const QMetaProperty p = mo->property(i);
            out += QString::fromLatin1(p.name()) + QLatin1Char('=') +
                   valueText(p.readOnGadget(value.constData())) + QLatin1Char(';');
        }
    }
    // Removes the last semicolon; with no fields only the brace is there and the result is "{}".
    if (out.size() > 1)
        out.chop(1);
    return out + QLatin1Char('}');
}

bool isRecord(const QVariant& value)
{
    if (value.typeId() == QMetaType::QVariantMap)
        return true;
    const QMetaObject* mo = value.metaType().metaObject();
    // A QObject pointer has a meta-object too, but its variant holds a pointer, not the object's
    // data that readOnGadget() expects, so it is excluded.
    return mo && !(value.metaType().flags() & QMetaType::PointerToQObject);
}

QString valueText(const QVariant& value)
{
    // Tested before the type, so a null string prints as null, not as empty text.
    if (!value.isValid() || value.isNull())
        return QStringLiteral("null");
    if (isRecord(value))
        return fieldsText(value);
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        // All these numeric types go through double, so whole and fractional numbers share one
        // formatter.
        return numberText(value.toDouble());
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return value.toString();
    }
}
} // namespace

Logger& Logger::getInstance()
{
    static Logger instance;
    return instance;
}

void Logger::print(const QString& levelName, const QString& message, double levelNumber,
                   const char* className)
{
    // Messages carry server strings and exception texts: escaped, none can break its line.
    QString line = QLatin1Char('[') + levelName + QStringLiteral("]-[") +
                   (message.isNull() ? QStringLiteral("null") : rt::LogText::escape(message)) +
                   QLatin1Char(']');
    if (className)
        line += QStringLiteral("-{") + QString::fromUtf8(className) + QLatin1Char('}');
    // Checked here as well because the overloads taking a ready string test only the level.
    if (!show_in_console)
        return;
    {
        SinkSlot& slot = sinkSlot();
        // Held during the sink's call, so another thread cannot replace the sink while it runs.
        // The lock is released before the buffered output is used.
        const std::lock_guard lock(slot.mutex);
        if (slot.sink) {
            slot.sink(line);
            return;
        }
    }
    // An error goes out at once: it may be the last line before the process ends.
    output().write(line, levelNumber >= LEVEL_ERROR);
}

QString Logger::toStr(const QVariant& value)
{
    return isRecord(value) ? fieldsText(value) : fieldsText(QVariantMap{});
}

void Logger::setSink(Sink s)
{
    SinkSlot& slot = sinkSlot();
    // Waits for a sink call running on another thread, so the old sink is no longer in use there
    // on return.
    const std::lock_guard lock(slot.mutex);
    slot.sink = std::move(s);
}

LoggerOutput& Logger::output()
{
    // Its destructor flushes, so lines still buffered at normal process exit are written.
    static LoggerOutput out;
    return out;
}

void Logger::flush()
{
    output().flush();
}
