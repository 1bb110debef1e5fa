/*
 * Decides by exact, case-sensitive comparison with the platform name the caller passes, so "IOS"
 * would match no rule here.
 */
#include "PlatformRules.h"

#include "utils/ResourceUtil.h"

namespace {
const QString kIos = QStringLiteral("ios");
} // namespace

bool PlatformRules::exitsByDialog(const QString& platform)
{
    return platform == kIos;
}

bool PlatformRules::exitsOnDeactivate(const QString& platform)
{
    // Tavrino asks this once, during start-up, to decide whether to listen for deactivation at
    // all.
    return platform == QLatin1String("android");
}

bool PlatformRules::isReviewMode(const QString& platform, const QString& reviewVersion,
                                 const QString& currentVersion)
{
    // The versions are compared as text: "1.0" and "1.0.0" count as different.
    return platform == kIos && reviewVersion == currentVersion;
}

QString PlatformRules::aboutText(const QString& platform, const QString& version)
{
    QString text = ResourceUtil::text(QStringLiteral("msg19")) + QLatin1Char('\n') +
                   ResourceUtil::text(QStringLiteral("msg41")) + version;
    if (platform == kIos)
        text += ResourceUtil::text(QStringLiteral("msg111"));
    return text;
}
