// Pictures of every dialog for a person to judge: each dialog and message-box
// type in the four languages on the three stages of the DPI classes.

#include "view/popwin/GameResultWin.h"
#include "view/popwin/IOSExitWin.h"
#include "view/popwin/LangSetWin.h"
#include "view/popwin/LoadingWin.h"
#include "view/popwin/MessageBox.h"
#include "view/popwin/ReturnWin.h"
#include "view/popwin/UpdateWin.h"
#include "view/popwin/VideoSettingWin.h"

#include "support/DialogStage.h"
#include "support/FakeVideoView.h"
#include "support/SceneHelpers.h"

#include "runtime/system/Capabilities.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

struct StageCase
{
    QSize size;
    int dpi;
};
// Width and height go with the density they are tested at; sizes and densities are not crossed
// with each other.
const StageCase kStages[] = {{{320, 480}, 160}, {{480, 800}, 240}, {{640, 1136}, 320}};
const char* const kLanguages[] = {"zh", "tw", "en", "th"};

struct DialogCase
{
    // Becomes part of the picture's file name, so it must differ from the other names in the
    // table.
    const char* name;
    // Runs only once the stage for the case exists, so the message texts inside it are looked up
    // anew for each language.
    std::function<void()> open;
};

const std::vector<DialogCase>& dialogCases()
{
    // Built on the first call and then shared. The lambdas capture nothing, so they can be run
    // again for every stage and language.
    static const std::vector<DialogCase> all = {
        {"messagebox-ok",
         [] {
             MessageBox::show(MessageBox::MB_OK, MessageBox::IC_ALERT, ResourceUtil::text("msg2"),
                              ResourceUtil::text("msg3"));
         }},
        {"messagebox-okcancel",
         [] {
             MessageBox::show(MessageBox::MB_OKCANCEL, MessageBox::IC_INFO, ResourceUtil::text("msg84"),
                              ResourceUtil::text("msg85"));
         }},
        {"messagebox-yesno",
         [] {
             MessageBox::show(MessageBox::MB_YESNO, MessageBox::IC_HELP, ResourceUtil::text("msg0"),
                              ResourceUtil::text("msg1"));
         }},
        {"messagebox-close",
         [] {
             MessageBox::show(MessageBox::MB_OK, MessageBox::IC_CLOSE, ResourceUtil::text("msg98"),
                              ResourceUtil::text("msg99"));
         }},
        {"loading", [] { LoadingWin::show(ResourceUtil::text("msg15")); }},
        {"gameresult", [] { GameResultWin::show(12500); }},
        {"iosexit", [] { IOSExitWin::show(); }},
        {"return", [] { ReturnWin::show(); }},
        {"update", [] { UpdateWin::show(); }},
        {"language", [] { LangSetWin::show(); }},
        {"videosetting", [] { VideoSettingWin::show(); }},
    };
    return all;
}

// Three stages, four languages and eleven dialogs make 132 pictures. Apart from the bounds check
// they are meant to be looked at, not compared.
TEST(DialogArtifactsTest, EveryDialogInEveryLanguageAtEveryDensity)
{
    for (const StageCase& st : kStages) {
        for (const char* lang : kLanguages) {
            for (const DialogCase& d : dialogCases()) {
                // Each case gets a new stage that ends with the loop body, so size, density and
                // language do not carry over.
                DialogStage s(st.size, st.dpi, QLatin1String(lang));
                // Set before the dialog opens, so that every picture is made under the same
                // reported version.
                rt::Capabilities::setVersion(QStringLiteral("AND 2,7,0"));
                FakeVideoView view;
                d.open();
                const QImage picture = s.render();
                // Stops the test here, because the bounds check below dereferences the top dialog.
                ASSERT_NE(s.top(), nullptr) << d.name;
                // Nothing sticks out of the stage.
                EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(st.size)).contains(s.top()->sceneBoundingRect()))
                    << d.name << " " << lang << " " << st.dpi;
                // The density fills %1, then the dialog and language fill %2 and %3: the loading
                // dialog in Thai at 240 goes to dialogs/240/loading-th.
                SceneHelpers::savePng(picture, QStringLiteral("dialogs/%1/%2-%3")
                                                   .arg(st.dpi)
                                                   .arg(QLatin1String(d.name), QLatin1String(lang)));
                // Both calls run after every case, whichever dialog was opened, so neither of
                // these windows is left for the next one.
                LoadingWin::close();
                ReturnWin::closeIfOpen();
            }
        }
    }
}

} // namespace
