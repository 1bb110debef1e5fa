#include "ProbeCommands.h"
#include "ProbeOutput.h"

int runRoads(const QStringList&)
{
    return probe::usage(QStringLiteral("tavrino-probe roads: not built yet"));
}
