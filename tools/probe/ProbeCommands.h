#pragma once
// The probe's sub-commands. Each takes the arguments after its name and returns
// the process exit code; it may run the event loop. Output is JSON on stdout,
// log lines on stderr. Each has a usage text: its options, printed on --help
// and with a usage error.

#include <QStringList>

int runTable(const QStringList& args);
int runLogin(const QStringList& args);
int runDeskConfig(const QStringList& args);
int runVideo(const QStringList& args);
int runRoads(const QStringList& args);
int runApp(const QStringList& args);

QString tableUsage();
QString loginUsage();
QString deskConfigUsage();
QString videoUsage();
QString roadsUsage();
QString appUsage();
