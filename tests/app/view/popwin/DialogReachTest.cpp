// Every dialog on small, middling and dense stages, in English and in Thai (the
// tallest script): its frame stays on the stage, its content starts at the
// frame's top, and each of its buttons can be brought inside the frame with at
// most one swipe and then takes a tap, as a player's finger would do it. Every
// text of it is drawn whole, inside its box and the frame, and its lines break
// only between words. A picture of each dialog as it first shows goes to
// artifacts/dialogs/<dialog>_<W>x<H>_dpi<N>.png (English) and ..._th.png (Thai).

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
#include "support/TextChecks.h"

#include "runtime/display/TextField.h"
#include "runtime/system/Capabilities.h"
#include "runtime/ui/StyleKeys.h"
#include "runtime/ui/UIComponent.h"

#include <QPointer>

#include <functional>

#include <gtest/gtest.h>

namespace {

struct DialogCase
{
    const char* name;
    std::function<void()> open;
    QStringList buttons;
};

const std::vector<DialogCase>& dialogCases()
{
    static const std::vector<DialogCase> all = {
        {"messagebox-ok",
         [] {
             MessageBox::show(MessageBox::MB_OK, MessageBox::IC_ALERT, ResourceUtil::text("msg2"),
                              ResourceUtil::text("msg3"));
         },
         {"okayBtn"}},
        {"messagebox-okcancel",
         [] {
             MessageBox::show(MessageBox::MB_OKCANCEL, MessageBox::IC_INFO, ResourceUtil::text("msg84"),
                              ResourceUtil::text("msg85"));
         },
         {"okayBtn", "cancelBtn"}},
        {"messagebox-yesno",
         [] {
             MessageBox::show(MessageBox::MB_YESNO, MessageBox::IC_HELP, ResourceUtil::text("msg0"),
                              ResourceUtil::text("msg1"));
         },
         {"yesBtn", "noBtn"}},
        {"loading", [] { LoadingWin::show(ResourceUtil::text("msg15")); }, {}},
        {"gameresult", [] { GameResultWin::show(12500); }, {}},
        {"iosexit", [] { IOSExitWin::show(); }, {}},
        {"return", [] { ReturnWin::show(); }, {"login_btn", "selectDesk_btn", "exit_btn", "cancelButton"}},
        {"update", [] { UpdateWin::show(); }, {"_UpdateWin_Button1", "_UpdateWin_Button2"}},
        {"language", [] { LangSetWin::show(); }, {"btn1", "btn2", "btn3", "btn4"}},
        {"videosetting",
         [] { VideoSettingWin::show(); },
         {"close1", "close2", "line1", "line2", "quality1", "quality2", "camera1", "camera2", "okButton"}},
    };
    return all;
}

struct StageCase
{
    QSize size;
    int dpi;
    const char* language;
};

std::vector<StageCase> stageCases()
{
    std::vector<StageCase> out;
    for (QSize size : {QSize(320, 480), QSize(480, 800), QSize(640, 1136), QSize(800, 480)})
        for (int dpi : {160, 240, 320})
            for (const char* language : {"en", "th"})
                out.push_back({size, dpi, language});
    return out;
}

// One open dialog on its own stage, as the player sees it.
struct Shown
{
    Shown(const StageCase& st, const DialogCase& d)
        : s(st.size, st.dpi, QLatin1String(st.language)), stageRect(QPointF(0, 0), st.size)
    {
        rt::Capabilities::setVersion(QStringLiteral("AND 2,7,0"));
        d.open();
        s.settle();
        s.clock.advance(1000); // the overlay is in
        s.settle();
        win = s.top();
    }
    ~Shown()
    {
        LoadingWin::close();
        ReturnWin::closeIfOpen();
    }

    // The dialog's visible frame: inside its border, and on the stage.
    QRectF frame() const
    {
        const qreal border = win->computedStyle().borderWeight;
        return win->sceneBoundingRect().adjusted(border, border, -border, -border).intersected(stageRect);
    }
    bool inView(const QGraphicsItem& item) const
    {
        const QRectF r = item.sceneBoundingRect();
        return stageRect.contains(r) && frame().adjusted(-0.5, -0.5, 0.5, 0.5).contains(r);
    }
    // At most one swipe over the frame, as a finger would scroll.
    void bringIntoView(const QGraphicsItem& item)
    {
        SceneHelpers::swipeIntoView(item, 1);
        s.settle();
    }

    DialogStage s;
    FakeVideoView view;
    QRectF stageRect;
    QPointer<PopWin> win;
};

QString caseName(const DialogCase& d, const StageCase& st)
{
    return QStringLiteral("%1_%2x%3_dpi%4")
        .arg(QLatin1String(d.name))
        .arg(st.size.width())
        .arg(st.size.height())
        .arg(st.dpi);
}

// The frame is on the stage, the content starts at its top (nothing is cut above) and its end
// can be brought into view.
void checkFrame(const StageCase& st, const DialogCase& d, const QString& name)
{
    Shown shown(st, d);
    ASSERT_NE(shown.win, nullptr);
    const QImage picture = shown.s.render();
    const QLatin1String language(st.language);
    SceneHelpers::savePng(picture,
                          QStringLiteral("dialogs/") + name +
                              (language == QLatin1String("en") ? QString() : QLatin1Char('_') + language));
    EXPECT_TRUE(shown.stageRect.contains(shown.win->sceneBoundingRect()));
    const QList<QGraphicsItem*> content = shown.win->contentGroup()->childItems();
    ASSERT_FALSE(content.isEmpty());
    EXPECT_GE(content.first()->sceneBoundingRect().top(), shown.frame().top() - 0.5);
    QPointer<QGraphicsObject> last = content.last()->toGraphicsObject();
    ASSERT_NE(last, nullptr);
    shown.bringIntoView(*last);
    ASSERT_TRUE(last && shown.win && shown.win->isOpen()) << "the swipe closed the dialog";
    EXPECT_TRUE(shown.inView(*last)) << "content ends at " << last->sceneBoundingRect().bottom()
                                     << ", frame at " << shown.frame().bottom();
}

void checkButton(const StageCase& st, const DialogCase& d, const QString& button)
{
    Shown shown(st, d);
    ASSERT_NE(shown.win, nullptr);
    QPointer<rt::UIComponent> target =
        qgraphicsitem_cast<rt::UIComponent*>(SceneHelpers::findChildItem(*shown.win, button));
    ASSERT_NE(target, nullptr);
    int clicks = 0;
    target->addEventListener(rt::UIComponent::CLICK, target, [&](rt::Event&) { ++clicks; });
    shown.bringIntoView(*target);
    ASSERT_TRUE(target && shown.win && shown.win->isOpen() && clicks == 0) << "the swipe tapped a button";
    const QRectF r = target->sceneBoundingRect();
    ASSERT_TRUE(shown.inView(*target)) << "at " << r.y() << "-" << r.bottom() << " in a frame "
                                       << shown.frame().y() << "-" << shown.frame().bottom();
    SceneHelpers::tapItem(*target);
    shown.s.settle();
    EXPECT_EQ(clicks, 1);
}

TEST(DialogReachTest, EveryButtonOfEveryDialogCanBeReachedAndTapped)
{
    for (const StageCase& st : stageCases()) {
        for (const DialogCase& d : dialogCases()) {
            const QString name = caseName(d, st);
            SCOPED_TRACE(name.toStdString() + " " + st.language);
            checkFrame(st, d, name);
            for (const QString& button : d.buttons) {
                SCOPED_TRACE(button.toStdString());
                checkButton(st, d, button);
            }
        }
    }
}

TEST(DialogReachTest, NoTextOfAnyDialogIsCutOrBrokenInsideAWord)
{
    QStringList faults;
    for (const StageCase& st : stageCases()) {
        for (const DialogCase& d : dialogCases()) {
            const QString name = caseName(d, st) + QLatin1Char(' ') + QLatin1String(st.language);
            Shown shown(st, d);
            ASSERT_NE(shown.win, nullptr) << name.toStdString();
            // The content may scroll: a text below the frame is not cut, only not shown yet.
            const QRectF reach = shown.win->contentGroup()->sceneBoundingRect();
            const QList<const rt::TextField*> texts = TextChecks::shownTexts(*shown.win);
            EXPECT_FALSE(texts.isEmpty()) << name.toStdString();
            for (const rt::TextField* text : texts)
                for (const QString& fault : TextChecks::faultsOf(*text, shown.frame(), reach))
                    faults << name + QStringLiteral(": ") + fault;
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n"
                                  << faults.join(QLatin1Char('\n')).toStdString();
}

} // namespace
