#pragma once
// JSON output of the probe: one object per line on stdout. Records (Q_GADGETs)
// become objects of their named fields; lists become arrays.

#include <QJsonObject>
#include <QJsonValue>
#include <QVariant>

namespace probe {

QJsonValue toJson(const QVariant& value);
void printLine(const QJsonObject& object);
// Usage error text on stderr; returns the exit code 2.
int usage(const QString& text);
// "tavrino-probe: " + text on stderr.
void error(const QString& text);
// The value after --name in args, or fallback.
QString option(const QStringList& args, const QString& name, const QString& fallback = {});
QStringList options(const QStringList& args, const QString& name);
bool flag(const QStringList& args, const QString& name);

} // namespace probe
