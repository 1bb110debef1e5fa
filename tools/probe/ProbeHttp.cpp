#include "ProbeCommands.h"
#include "ProbeOutput.h"

int runLogin(const QStringList&)
{
    return probe::usage(QStringLiteral("tavrino-probe login: not built yet"));
}

int runDeskConfig(const QStringList&)
{
    return probe::usage(QStringLiteral("tavrino-probe desk-config: not built yet"));
}
