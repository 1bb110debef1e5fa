/*
 * Holds the rules for a fetched configuration without keeping state. apply() writes the values
 * into Param; publishedVersion() picks the platform's version, which updatePrompt() then weighs
 * against the running one.
 */
#include "StartupConfig.h"

#include "Param.h"

#include "runtime/net/URLVariables.h"

namespace {
const QString kAndroid = QStringLiteral("android");
const QString kIos = QStringLiteral("ios");

// A key's value, or a null text when the configuration lacks the key.
QString valueOrNull(const rt::URLVariables& config, const QString& key)
{
    return config.contains(key) ? config.value(key) : QString();
}

// When the key is missing or empty, the target keeps the value it already had.
void copyIfSet(const rt::URLVariables& config, const QString& key, QString& target)
{
    const QString value = config.value(key);
    if (!value.isEmpty())
        target = value;
}
} // namespace

void StartupConfig::apply(const rt::URLVariables& config)
{
    // These five overwrite whatever Param held, even with null.
    Param::ANDROID_MARKET_URL = valueOrNull(config, QStringLiteral("android_market"));
    Param::ANDROID_DOWNLOAD_URL = valueOrNull(config, QStringLiteral("android_download"));
    Param::DESK_CFG_URL = valueOrNull(config, QStringLiteral("desk_cfg_url"));
    Param::LOGIN_URL = valueOrNull(config, QStringLiteral("login_url"));
    Param::ACCOUNT_URL = valueOrNull(config, QStringLiteral("account_url"));
    copyIfSet(config, QStringLiteral("review_version"), Param::REVIEW_VERSION);
    copyIfSet(config, QStringLiteral("review_username"), Param::REVIEW_USERNAME);
    copyIfSet(config, QStringLiteral("review_password"), Param::REVIEW_PASSWORD);
}

QString StartupConfig::publishedVersion(const rt::URLVariables& config, const QString& platform)
{
    if (platform == kAndroid)
        return valueOrNull(config, QStringLiteral("v_android"));
    if (platform == kIos)
        return valueOrNull(config, QStringLiteral("v_ios"));
    return {};
}

StartupConfig::UpdatePrompt StartupConfig::updatePrompt(const QString& published, const QString& current,
                                                        const QString& platform)
{
    // Versions are compared as plain text, not by order: "1.2" against "1.10" asks, and so does
    // "1.0" against "1.0.0".
    if (published.isEmpty() || published == current)
        return UpdatePrompt::None;
    if (platform == kAndroid)
        return UpdatePrompt::Question;
    if (platform == kIos)
        return UpdatePrompt::Notice;
    // Reached only for a non-empty version on another platform, which publishedVersion() never
    // returns.
    return UpdatePrompt::None;
}
