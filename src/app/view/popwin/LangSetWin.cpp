/*
 * Builds a button per row of a table and hands the row's code to onclick(). That switches the text
 * service first, then has the current screen refresh its texts, then writes the code to the local
 * store, and closes last.
 */
#include "LangSetWin.h"

#include "LanguageRefreshTarget.h"

#include "utils/Logger.h"
#include "utils/ResourceUtilImp.h"

#include "runtime/system/SharedObject.h"
#include "runtime/ui/Button.h"

namespace {
constexpr qreal kGapPx = 10;
constexpr qreal kPaddingPx = 10;
constexpr const char* kClassName = "com.zorvane.vrell.view.popwin::LangSetWin";

struct Choice
{
    const char* name;
    const char16_t* label;
    const char* code;
};
// Each language in its own script, whatever the current one.
constexpr Choice kChoices[] = {
    {"btn1", u"简体中文", "zh"},
    {"btn2", u"繁体中文", "tw"},
    {"btn3", u"English", "en"},
    {"btn4", u"ภาษาไทย", "th"},
};
} // namespace

LangSetWin::LangSetWin() : PopWin(Layout::Vertical)
{
    rt::Group* col = contentGroup();
    col->setGap(kGapPx);
    col->setPadding(kPaddingPx);
    for (const Choice& c : kChoices) {
        auto* button = new rt::Button(QString::fromUtf16(c.label));
        button->setObjectName(QLatin1String(c.name));
        button->setPercentWidth(100);
        // Captured by value below, so the handler keeps its code after the loop ends.
        const QString code = QLatin1String(c.code);
        button->addEventListener(rt::UIComponent::CLICK, this, [this, code](rt::Event&) { onclick(code); });
        col->addElement(button);
        // Only the first button, the zh one, is kept in a member.
        if (!btn1)
            btn1 = button;
    }
}

LangSetWin::~LangSetWin() = default;

LangSetWin* LangSetWin::show()
{
    auto* win = new LangSetWin;
    win->PopWin::show();
    return win;
}

void LangSetWin::onclick(const QString& lang)
{
    // A further click once the dialog is closed changes nothing.
    if (!isOpen())
        return;
    rt::SharedObject* store = rt::SharedObject::getLocal(STORE_NAME);
    // With another kind of service, or none, the switch is skipped, but the code is still stored.
    if (auto* service = qobject_cast<ResourceUtilImp*>(ResourceUtil::getInstance()))
        service->setLanguage(lang);
    if (LanguageRefreshTarget* screen = LanguageRefreshTarget::current())
        screen->refreshLanguageTexts();
    if (store) {
        store->setData(LANG_KEY, lang);
        if (!store->flush())
            Logger::warn(
                QStringLiteral("the language could not be saved; it holds until the application ends"),
                kClassName);
    }
    close();
}
