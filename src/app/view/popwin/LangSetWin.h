#pragma once
// The language dialog: four buttons, each with a language's own name
// ("简体中文", "繁体中文", "English", "ภาษาไทย", the same in every language). A
// choice switches the text service (texts, sound folder, language clips),
// rewrites the game screen's panel texts when a game screen is shown, stores the
// code under "lang" in the local store "vrell" for the next start (a failed
// write is logged; the switch stands) and closes the dialog. Choosing is its
// only way out: BACK is swallowed. Every show adds one more.

#include "PopWin.h"

namespace rt {
class Button;
}

class LangSetWin : public PopWin
{
    Q_OBJECT
public:
    static inline const QString STORE_NAME = QStringLiteral("vrell");
    static inline const QString LANG_KEY = QStringLiteral("lang");

    LangSetWin();
    ~LangSetWin() override;

    static LangSetWin* show();

    rt::Button* btn1 = nullptr;

protected:
    void onclick(const QString& lang);
};
