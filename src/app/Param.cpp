/*
 * Maps the first three characters of the version to a platform name; a code outside the map comes
 * back lowercased, "XYZ" as "xyz".
 */
#include "Param.h"

#include "runtime/system/Capabilities.h"

QString Param::platform()
{
    const QString code = rt::Capabilities::version().left(3);
    return platformMap.value(code, code.toLower());
}
