/*
 * Chooses the current language and answers text lookups in it. At construction the device's first
 * language goes through ruleTag, which shortens it, and languageFor, which maps it to a bundle
 * code. That code and a saved one both end in setLanguage, which keeps text, sound and clips in
 * step. getString reads the stored code at each call, so a change needs no reload here.
 */
#include "ResourceUtilImp.h"

#include "Logger.h"
#include "MessageTable.h"
#include "sound/SoundFactory.h"
#include "view/Langnage.h"

#include "runtime/system/Capabilities.h"

#include <QLocale>

ResourceUtilImp::ResourceUtilImp(QObject* parent) : ResourceUtil(parent)
{
    const QStringList languages = rt::Capabilities::languages();
    Logger::debug([&] {
        return QStringLiteral("languages=") + languages.join(QLatin1Char(',')) +
               QStringLiteral(" language=") + QLocale::system().bcp47Name();
    });
    const QString first = languages.isEmpty() ? QString() : ruleTag(languages.first());
    Logger::debug([&] { return QStringLiteral("操作系统语言=") + first; });
    setLanguage(languageFor(first));
}

QString ResourceUtilImp::languageFor(const QString& first)
{
    if (first == QLatin1String("zh-CN") || first == QLatin1String("zh-Hans"))
        return QStringLiteral("zh");
    if (first == QLatin1String("zh-TW") || first == QLatin1String("zh-Hant"))
        return QStringLiteral("tw");
    if (first == QLatin1String("th") || first == QLatin1String("th_TH"))
        return QStringLiteral("th");
    // The fallback for every other tag, including the empty one that stands for a device reporting
    // no languages.
    return QStringLiteral("en");
}

QString ResourceUtilImp::ruleTag(const QString& bcp47)
{
    // split returns at least one part, even for an empty tag, so first() is valid.
    const QStringList parts = bcp47.split(QLatin1Char('-'));
    const QString& lang = parts.first();
    if (lang == QLatin1String("th"))
        return lang;
    // "zh-Hans-CN" becomes "zh-Hans" here. "zh-TW" has a region as its second part, so it is
    // returned whole, and languageFor knows it in that form.
    if (lang == QLatin1String("zh") && parts.size() > 1) {
        // A script names the writing at once; Qt puts it second when it knows it.
        const QString& second = parts.at(1);
        if (second == QLatin1String("Hans") || second == QLatin1String("Hant"))
            return lang + QLatin1Char('-') + second;
    }
    return bcp47;
}

bool ResourceUtilImp::isLanguageCode(const QString& code)
{
    return MessageTable::bundleNames().contains(code);
}

void ResourceUtilImp::setLanguage(const QString& code)
{
    // Stored before the event goes out, because listeners fetch their texts through getString,
    // which reads this field.
    _language = code;
    if (code == QLatin1String("zh")) {
        SoundFactory::soundlang = QStringLiteral("zh");
        Langnage::setLangnage(2);
    } else if (code == QLatin1String("tw")) {
        // Sounds exist here under two folder names only: "tw" shares "zh" and "th" shares "en",
        // while each code has its own clip number.
        SoundFactory::soundlang = QStringLiteral("zh");
        Langnage::setLangnage(1);
    } else if (code == QLatin1String("th")) {
        SoundFactory::soundlang = QStringLiteral("en");
        Langnage::setLangnage(4);
    } else {
        // An unknown code also lands here: it gets the English sounds and clips, but _language
        // keeps it, so getString finds no bundle and returns null.
        SoundFactory::soundlang = QStringLiteral("en");
        Langnage::setLangnage(3);
    }
    // Last, so a listener sees the new text, sound folder and clip number together.
    dispatchEvent(CHANGE);
}

QString ResourceUtilImp::getString(const QString& key) const
{
    return MessageTable::getString(_language, key);
}

void ResourceUtilImp::applySavedLanguage(const QVariant& saved)
{
    if (!saved.isValid() || saved.isNull())
        return;
    const QString code = saved.toString();
    if (!isLanguageCode(code)) {
        Logger::warn([&] {
            return QStringLiteral("saved language \"") + code + QStringLiteral("\" is unknown; keeping ") +
                   _language;
        });
        return;
    }
    setLanguage(code);
}
