#include "ProbeCommands.h"
#include "ProbeOutput.h"

int runVideo(const QStringList&)
{
    return probe::usage(QStringLiteral("tavrino-probe video: not built yet"));
}
