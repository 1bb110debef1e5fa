/*
 * Turns values into JSON lines on stdout, puts error text on stderr, and looks up command-line
 * options in an argument list. toJson walks a QVariant recursively, so records, maps and lists may
 * nest in one another. printLine and printError each write one finished text ending in a newline;
 * printError first flushes the Logger so the error follows the log output. The option helpers keep
 * no state and scan the list afresh on each call.
 */
#include "ProbeOutput.h"

#include "utils/Logger.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaProperty>
#include <QSequentialIterable>

#include <cmath>
#include <cstdio>

namespace probe {

QJsonValue toJson(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return QJsonValue::Null;
    const QMetaType type = value.metaType();
    // A gadget is held by value and can be read through constData(); a QObject pointer cannot, so
    // it is excluded. Starting at propertyOffset() leaves out properties inherited from a base
    // gadget.
    if (const QMetaObject* mo = type.metaObject(); mo && !(type.flags() & QMetaType::PointerToQObject)) {
        QJsonObject o;
        for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
            const QMetaProperty p = mo->property(i);
            o.insert(QString::fromLatin1(p.name()), toJson(p.readOnGadget(value.constData())));
        }
        return o;
    }
    switch (value.typeId()) {
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        QJsonArray a;
        for (const QVariant& v : value.toList())
            a.append(toJson(v));
        return a;
    }
    case QMetaType::QVariantMap: {
        QJsonObject o;
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            o.insert(it.key(), toJson(it.value()));
        return o;
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        return std::isfinite(d) ? QJsonValue(d) : QJsonValue(QJsonValue::Null);
    }
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        return QJsonValue(value.toLongLong());
    case QMetaType::Bool:
        return QJsonValue(value.toBool());
    default:
        // Typed lists such as QList<PaiValue> become arrays of their records.
        if (value.canView<QSequentialIterable>() && value.typeId() != QMetaType::QString &&
            value.typeId() != QMetaType::QByteArray) {
            QJsonArray a;
            for (const QVariant& v : value.value<QSequentialIterable>())
                a.append(toJson(v));
            return a;
        }
        return QJsonValue(value.toString());
    }
}

void printLine(const QJsonObject& object)
{
    // Compact output contains no line breaks, so the appended one ends the record; the flush lets
    // a reader on a pipe see it at once.
    const QByteArray line = QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
}

namespace {
void printError(const QString& text)
{
    // Behind the log lines written so far.
    Logger::flush();
    const QByteArray bytes = text.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}
} // namespace

int usage(const QString& text)
{
    printError(text);
    return 2;
}

void error(const QString& text)
{
    printError(QStringLiteral("tavrino-probe: ") + text);
}

QString option(const QStringList& args, const QString& name, const QString& fallback)
{
    // The first match wins. A name that is the last argument has no value and gives the fallback.
    const qsizetype i = args.indexOf(name);
    return (i >= 0 && i + 1 < args.size()) ? args[i + 1] : fallback;
}

QStringList options(const QStringList& args, const QString& name)
{
    QStringList out;
    // Stepping over the value keeps it from being read as a name: --bet 1:100 --bet 2:50 gives
    // 1:100 and 2:50. A trailing name without a value is ignored.
    for (qsizetype i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == name)
            out << args[++i];
    }
    return out;
}

bool flag(const QStringList& args, const QString& name)
{
    return args.contains(name);
}

} // namespace probe
