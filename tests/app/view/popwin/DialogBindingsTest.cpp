// Every text of every dialog that comes from the message table, switched
// through the four languages while the dialogs are open.

#include "view/popwin/GameResultWin.h"
#include "view/popwin/IOSExitWin.h"
#include "view/popwin/MessageBox.h"
#include "view/popwin/ReturnWin.h"
#include "view/popwin/UpdateWin.h"
#include "view/popwin/VideoSettingWin.h"

#include "support/DialogStage.h"
#include "support/SceneHelpers.h"

#include "runtime/ui/Button.h"
#include "runtime/ui/Label.h"

#include <gtest/gtest.h>

namespace {

// One text to check: the child item of that name in the dialog must show the message for the key
// with the suffix added. For _VideoSettingWin_Label2 that is the text of msg27 followed by a
// colon.
struct Binding
{
    const char* dialog;
    const char* child;
    const char* key;
    // Added as it stands in every language, including the trailing space that some rows have.
    const char* suffix;
};

// Each dialog name must also be a key of the hash in the test below: an unknown name looks up as
// null, and the test dereferences the result.
const Binding kBindings[] = {
    {"MessageBox ST_OKCANCEL", "okayBtn", "msg39", ""},
    {"MessageBox ST_OKCANCEL", "cancelBtn", "msg52", ""},
    {"MessageBox ST_YESNO", "yesBtn", "msg53", ""},
    {"MessageBox ST_YESNO", "noBtn", "msg54", ""},
    {"ReturnWin", "login_btn", "msg102", ""},
    {"ReturnWin", "selectDesk_btn", "msg103", ""},
    {"ReturnWin", "exit_btn", "msg104", ""},
    {"ReturnWin", "cancelButton", "msg105", ""},
    {"UpdateWin", "_UpdateWin_Label1", "msg76", ""},
    {"UpdateWin", "_UpdateWin_Button1", "msg97", ""},
    {"UpdateWin", "_UpdateWin_Button2", "msg78", ""},
    {"IOSExitWin", "_IOSExitWin_Label1", "msg100", ""},
    {"IOSExitWin", "_IOSExitWin_Label2", "msg101", ""},
    {"GameResultWin", "_GameResultWin_Label1", "msg96", ""},
    {"VideoSettingWin", "_VideoSettingWin_Label1", "msg26", ""},
    {"VideoSettingWin", "_VideoSettingWin_Label2", "msg27", ":"},
    {"VideoSettingWin", "close1", "msg28", ""},
    {"VideoSettingWin", "close2", "msg29", ""},
    {"VideoSettingWin", "_VideoSettingWin_Label3", "msg30", ":"},
    {"VideoSettingWin", "line1", "msg31", ""},
    {"VideoSettingWin", "line2", "msg32", ""},
    {"VideoSettingWin", "_VideoSettingWin_Label4", "msg33", ": "},
    {"VideoSettingWin", "quality1", "msg34", ""},
    {"VideoSettingWin", "quality2", "msg35", ""},
    {"VideoSettingWin", "_VideoSettingWin_Label5", "msg36", ": "},
    {"VideoSettingWin", "camera1", "msg37", ""},
    {"VideoSettingWin", "camera2", "msg38", ""},
    {"VideoSettingWin", "okButton", "msg39", ""},
};

// Reads the text from either kind of control. A null item or one of another type gives a marker
// that matches no message, so the comparison fails with a readable reason.
QString shownText(QGraphicsObject* item)
{
    if (auto* b = dynamic_cast<rt::Button*>(item))
        return b->label();
    if (auto* l = dynamic_cast<rt::Label*>(item))
        return l->text();
    return QStringLiteral("<not a text>");
}

TEST(DialogBindingsTest, EveryBoundTextFollowsEveryLanguage)
{
    DialogStage s(QSize(480, 800), 240, QStringLiteral("en"));
    // All seven dialogs are open at once and stay open through every switch. The two message boxes
    // get literal texts because only their buttons are checked. GameResultWin closes itself after
    // three seconds of stage time, so the clock must not be advanced here.
    const QHash<QString, PopWin*> dialogs{
        {"MessageBox ST_OKCANCEL", MessageBox::show(MessageBox::MB_OKCANCEL, nullptr, "t", "m")},
        {"MessageBox ST_YESNO", MessageBox::show(MessageBox::MB_YESNO, nullptr, "t", "m")},
        {"ReturnWin", ReturnWin::show()},
        {"UpdateWin", UpdateWin::show()},
        {"IOSExitWin", IOSExitWin::show()},
        {"GameResultWin", GameResultWin::show(1)},
        {"VideoSettingWin", VideoSettingWin::show()},
    };
    s.settle();
    // The stage starts in English, so English comes last: every round is then a real change, and
    // the final one proves the way back.
    for (const char* lang : {"zh", "tw", "th", "en"}) {
        // Nothing settles after this, so the texts have to be up to date as soon as the call
        // returns.
        s.setLanguage(QLatin1String(lang));
        for (const Binding& b : kBindings) {
            PopWin* dialog = dialogs.value(QLatin1String(b.dialog));
            QGraphicsObject* child = SceneHelpers::findChildItem(*dialog, QLatin1String(b.child));
            ASSERT_NE(child, nullptr) << b.dialog << " " << b.child;
            // Looked up after the switch, so the expected text is in the new language too.
            const QString expected = ResourceUtil::text(QLatin1String(b.key)) + QLatin1String(b.suffix);
            // An empty message would match an empty control and hide a missing translation.
            EXPECT_FALSE(ResourceUtil::text(QLatin1String(b.key)).isEmpty()) << b.key << " " << lang;
            EXPECT_EQ(shownText(child), expected) << b.dialog << " " << b.child << " " << lang;
        }
    }
}

} // namespace
