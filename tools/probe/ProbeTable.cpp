#include "ProbeCommands.h"
#include "ProbeOutput.h"

int runTable(const QStringList&)
{
    return probe::usage(QStringLiteral("tavrino-probe table: not built yet"));
}
