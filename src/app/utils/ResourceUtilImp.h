#pragma once
// The installed string-resource service: texts from the message bundle named by
// the current language. Writing the language moves the sound folder and the
// language clips with it and dispatches "change", always, even for the same code.
// The starting language comes from the device's first preferred language.

#include "ResourceUtil.h"

#include <QVariant>

class ResourceUtilImp : public ResourceUtil
{
    Q_OBJECT
public:
    // Detects the device language and writes it to language.
    explicit ResourceUtilImp(QObject* parent = nullptr);

    QString language() const { return _language; }
    // Stores the code unchecked, sets the sound folder and the clips' frame, dispatches "change".
    void setLanguage(const QString& code);

    QString getString(const QString& key) const override;

    // Applies the code saved in the local store at start-up. Nothing saved (invalid or
    // null) changes nothing; a code that is not one of the four keeps the detected
    // language, with a warning, so a damaged store cannot blank every text.
    void applySavedLanguage(const QVariant& saved);

    // The language code for the device's first preferred language, compared exactly.
    static QString languageFor(const QString& firstPreferred);
    // Turns a BCP-47 tag as Qt reports it ("zh-Hans-CN", "th-TH") into the form the
    // language rule knows ("zh-Hans", "th"); other tags are returned unchanged.
    static QString ruleTag(const QString& bcp47);
    static bool isLanguageCode(const QString& code);

private:
    QString _language;
};
