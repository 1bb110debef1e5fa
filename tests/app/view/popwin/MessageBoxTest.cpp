/*
 * Drives the message box through the stage: show it with a type, an icon, a title and a message,
 * tap a button, then read which events came and whether the box is gone. The type chooses the
 * buttons, and each button sends its own event before the box closes. Other tests paint the texts
 * into images or measure them in the scene, to show that markup is drawn as it stands and that
 * long messages make the box grow or scroll.
 */
#include "view/popwin/MessageBox.h"

#include "events/MessageBoxEvent.h"

#include "support/DialogStage.h"
#include "support/EventRecorder.h"
#include "support/SceneHelpers.h"

#include "runtime/display/TextField.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Scroller.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <gtest/gtest.h>

namespace {

// Keeps the order of visibleButtons, which the tests compare with their lists from left to right.
QStringList labelsOf(const MessageBox& box)
{
    QStringList out;
    for (rt::Button* b : box.visibleButtons())
        out << b->label();
    return out;
}

QString textOf(const MessageBox& box, const char* name)
{
    auto* label = dynamic_cast<rt::Label*>(SceneHelpers::findChildItem(box, QLatin1String(name)));
    return label ? label->text() : QStringLiteral("<none>");
}

TEST(MessageBoxTest, EachTypeShowsItsButtonsAndEachButtonAnswersOnceAndCloses)
{
    // The last two rows hold strings that are no type, one of them null. A new box shows the OK
    // button for these.
    const struct
    {
        QString type;
        QStringList buttons; // left to right
        QStringList labels;
        QStringList results;
    } rows[] = {
        {MessageBox::MB_OK, {"okayBtn"}, {"OK"}, {MessageBoxEvent::MESSAGEBOX_OK}},
        {MessageBox::MB_OKCANCEL,
         {"okayBtn", "cancelBtn"},
         {"OK", "Cancel"},
         {MessageBoxEvent::MESSAGEBOX_OK, MessageBoxEvent::MESSAGEBOX_CANCEL}},
        {MessageBox::MB_YESNO,
         {"yesBtn", "noBtn"},
         {"Yes", "No"},
         {MessageBoxEvent::MESSAGEBOX_YES, MessageBoxEvent::MESSAGEBOX_NO}},
        {QStringLiteral("OK"), {"okayBtn"}, {"OK"}, {MessageBoxEvent::MESSAGEBOX_OK}}, // not a type
        {QString(), {"okayBtn"}, {"OK"}, {MessageBoxEvent::MESSAGEBOX_OK}},
    };
    // Listens for all four answers and not just the expected one, so that a wrong or an extra
    // event appears in rec.types().
    const QStringList all{MessageBoxEvent::MESSAGEBOX_OK, MessageBoxEvent::MESSAGEBOX_CANCEL,
                          MessageBoxEvent::MESSAGEBOX_YES, MessageBoxEvent::MESSAGEBOX_NO};
    for (const auto& r : rows) {
        // The tap closes the box, so each button needs a stage and a box of its own: 1 + 2 + 2 + 1
        // + 1 = 7 rounds.
        for (int pressed = 0; pressed < r.buttons.size(); ++pressed) {
            DialogStage s;
            MessageBox* box =
                MessageBox::show(r.type, MessageBox::IC_INFO, QStringLiteral("t"), QStringLiteral("m"));
            EventRecorder rec;
            rec.listen(*box, all);
            // Turns true only if the listener runs while the box is still open. That fixes the
            // order: the answer goes out first, the box closes afterwards.
            bool openWhileAnswered = false;
            box->addEventListener(r.results[pressed], box,
                                  [&](rt::Event&) { openWhileAnswered = box->isOpen(); });
            s.settle();
            QStringList names;
            for (rt::Button* b : box->visibleButtons())
                names << b->objectName();
            EXPECT_EQ(names, r.buttons) << r.type.toStdString();
            EXPECT_EQ(labelsOf(*box), r.labels) << r.type.toStdString();
            // Side by side in halves of the row, or one across it.
            const QList<rt::Button*> shown = box->visibleButtons();
            if (shown.size() == 2) {
                EXPECT_LT(shown[0]->x(), shown[1]->x());
                EXPECT_EQ(shown[0]->width(), shown[1]->width());
            }
            s.tap(r.buttons[pressed], box);
            EXPECT_EQ(rec.types(), QStringList{r.results[pressed]}) << r.type.toStdString();
            EXPECT_TRUE(openWhileAnswered);
            EXPECT_TRUE(s.dialogs().isEmpty());
        }
    }
}

TEST(MessageBoxTest, IconsOfOneSymbolAreOneClass)
{
    // Three names share one value, so code that compares icons cannot tell IC_CANCEL from IC_CLOSE
    // or IC_DELETE.
    EXPECT_EQ(MessageBox::IC_CANCEL, MessageBox::IC_CLOSE);
    EXPECT_EQ(MessageBox::IC_CANCEL, MessageBox::IC_DELETE);
    EXPECT_NE(MessageBox::IC_ALERT, MessageBox::IC_INFO);
}

TEST(MessageBoxTest, ALanguageSwitchRewritesTheButtonsButNotTheCallersTexts)
{
    DialogStage s;
    MessageBox* box = MessageBox::show(MessageBox::MB_YESNO, MessageBox::IC_HELP, QStringLiteral("Leave?"),
                                       QStringLiteral("Sure?"));
    s.settle();
    s.setLanguage(QStringLiteral("th"));
    EXPECT_EQ(labelsOf(*box), (QStringList{QStringLiteral("ใช่"), QStringLiteral("ไม่")}));
    // Title and message reach the box as finished strings, with no key by which another language
    // could be looked up, so they stay as the caller gave them.
    EXPECT_EQ(textOf(*box, "_MessageBox_Label1"), "Leave?");
    EXPECT_EQ(textOf(*box, "_MessageBox_Label2"), "Sure?");
    // A button first shown after the switch shows the new language too.
    box->setType(MessageBox::MB_OKCANCEL);
    s.settle();
    EXPECT_EQ(labelsOf(*box), (QStringList{QStringLiteral("ตกลง"), QStringLiteral("ยกเลิก")}));
}

TEST(MessageBoxTest, AnOpenBoxFollowsItsProperties)
{
    DialogStage s;
    MessageBox* box = MessageBox::show(MessageBox::MB_OK, nullptr, QStringLiteral("a"), QStringLiteral("b"));
    s.settle();
    box->setTitle(QStringLiteral("title 2"));
    box->setMessage(QStringLiteral("message 2"));
    box->setType(MessageBox::MB_YESNO);
    s.settle();
    EXPECT_EQ(textOf(*box, "_MessageBox_Label1"), "title 2");
    EXPECT_EQ(textOf(*box, "_MessageBox_Label2"), "message 2");
    EXPECT_EQ(labelsOf(*box), (QStringList{"Yes", "No"}));
    box->setType(QStringLiteral("nonsense"));
    // An unknown type leaves an open box as it was, here with the MB_YESNO set above. This differs
    // from show, where such a string gives an OK box.
    EXPECT_EQ(box->boxType(), MessageBox::MB_YESNO);
}

// Where an image drawn on transparency holds ink.
QRect inkBounds(const QImage& image)
{
    // Starts as a null rectangle and grows by one pixel at a time: ink at (2, 3) and (5, 3) gives
    // x 2, y 3, width 4, height 1. An image without ink gives the null rectangle back, whose width
    // is 0.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// What a text item paints itself, its children and ancestors left out.
QRect paintedInk(QGraphicsItem& item)
{
    const QRectF r = item.boundingRect();
    // Leaves 10 pixels free on each side, because glyphs can reach past the item's rectangle and
    // would be cut off at the image's edge.
    QImage image(r.size().toSize() + QSize(20, 20), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // Puts the top left corner of the rectangle at (10, 10). If r starts at (-2, 0), the shift is
    // (12, 10).
    p.translate(QPointF(10, 10) - r.topLeft());
    QStyleOptionGraphicsItem option;
    // No view fills in the option here. Left as it is, exposedRect would be empty, and an item
    // that paints only its exposed part might draw nothing.
    option.exposedRect = r;
    // Calling paint directly, instead of rendering the scene, is what keeps other items out of the
    // image.
    item.paint(&p, &option, nullptr);
    p.end();
    return inkBounds(image);
}

// The characters drawn one after the other in font, as plain text is.
QRect plainInk(const QString& text, const QFont& font)
{
    const QFontMetrics fm(font);
    QImage image(fm.horizontalAdvance(text) + 20, fm.height() + 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    // The colour does not matter as long as it is opaque, since inkBounds looks at alpha alone.
    p.setPen(Qt::white);
    // The y given to drawText is the baseline, so the ascent is added: with an ascent of 15 the
    // baseline lies at 25 and the line's top at 10.
    p.drawText(QPointF(10, 10 + fm.ascent()), text);
    p.end();
    return inkBounds(image);
}

TEST(MessageBoxTest, ServerTextIsShownAsPlainText)
{
    // A stage wide enough for the text on one line in title and message alike.
    DialogStage s(QSize(800, 1280), 240);
    const QString markup = QStringLiteral("<b>x</b> &amp; <i>y</i>");
    MessageBox* box = MessageBox::show(MessageBox::MB_OK, MessageBox::IC_ALERT, markup, markup);
    s.settle();
    for (const char* name : {"_MessageBox_Label1", "_MessageBox_Label2"}) {
        auto* label = dynamic_cast<rt::Label*>(SceneHelpers::findChildItem(*box, QLatin1String(name)));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->text(), markup) << name;
        // What is drawn is every character of the markup, not "x & y" in bold and italics.
        const QFont font = label->textDisplay()->shownFont();
        const QRect drawn = paintedInk(*label->textDisplay());
        // Uses the font the field really shows, which may differ between title and message, so
        // that a difference in width comes from the characters drawn.
        const QRect plain = plainInk(markup, font);
        // Guards the check that follows: only if the rich reading is clearly narrower, under half
        // the plain width, can the width tell the two apart.
        ASSERT_LT(plainInk(QStringLiteral("x & y"), font).width(), plain.width() / 2);
        // Allows 2 pixels, as the two ways of drawing may place and smooth glyph edges a little
        // differently.
        EXPECT_NEAR(drawn.width(), plain.width(), 2) << name;
        EXPECT_NEAR(drawn.height(), plain.height(), 2) << name;
    }
}

TEST(MessageBoxTest, StackedBoxesAnswerOnlyTheirOwnListeners)
{
    DialogStage s;
    MessageBox* first = MessageBox::show(MessageBox::MB_OK, nullptr, "1", "first");
    MessageBox* second = MessageBox::show(MessageBox::MB_OK, nullptr, "2", "second");
    // One counter for each box, both on the same event type, so an answer that reached the wrong
    // box would be seen.
    int firstOk = 0, secondOk = 0;
    first->addEventListener(MessageBoxEvent::MESSAGEBOX_OK, first, [&](rt::Event&) { ++firstOk; });
    second->addEventListener(MessageBoxEvent::MESSAGEBOX_OK, second, [&](rt::Event&) { ++secondOk; });
    s.settle();
    EXPECT_EQ(s.top(), second);
    // Both boxes have an okayBtn, so the tap has to say which box it means.
    s.tap(QStringLiteral("okayBtn"), second);
    EXPECT_EQ(secondOk, 1);
    EXPECT_EQ(firstOk, 0);
    EXPECT_EQ(s.dialogs(), QList<PopWin*>{first});
}

TEST(MessageBoxTest, AMessageOfSeveralLinesMakesTheBoxTallerWithTheButtonsBelowIt)
{
    DialogStage s(QSize(320, 480), 160);
    // Both boxes open on the same stage, so the text is the only thing that differs between their
    // heights.
    MessageBox* one =
        MessageBox::show(MessageBox::MB_OK, nullptr, QStringLiteral("Notice"), QStringLiteral("Short."));
    MessageBox* many = MessageBox::show(
        MessageBox::MB_OK, nullptr, QStringLiteral("Notice"),
        QStringLiteral(
            "You need to exit from the game before you can inquire about your account; are you sure?"));
    s.settle();
    // The 30 on top asks for real extra lines of text; a difference from rounding would not pass.
    EXPECT_GT(many->height(), one->height() + 30);
    // All of it shows: nothing to scroll, and the buttons lie below the text.
    EXPECT_EQ(many->contentScroller()->maxVerticalScrollPosition(), 0);
    auto* label = SceneHelpers::findChildItem(*many, QStringLiteral("_MessageBox_Label2"));
    // Compared in scene coordinates, as positions within a parent say nothing about each other
    // when the parents differ.
    EXPECT_LE(label->sceneBoundingRect().bottom(), many->okayBtn->sceneBoundingRect().top());
}

TEST(MessageBoxTest, AVeryLongServerTextScrollsAndTheButtonsCanBeReached)
{
    QString text;
    // Adds whole sentences, so the text ends at the first length of 5000 or more and not in the
    // middle of a word.
    while (text.size() < 5000)
        text += QStringLiteral("The server says something rather long about this table. ");
    const QRectF stageRect(0, 0, 320, 480);
    // First the message alone is too long, then the title as well: neither may put the button out
    // of reach.
    for (const bool longTitle : {false, true}) {
        DialogStage s(QSize(320, 480), 160);
        MessageBox* box = MessageBox::show(MessageBox::MB_OK, MessageBox::IC_INFO,
                                           longTitle ? text : QStringLiteral("Notice"), text);
        // Counts from before the first swipe, so that a swipe taken for a tap shows up as an early
        // answer.
        int ok = 0;
        box->addEventListener(MessageBoxEvent::MESSAGEBOX_OK, box, [&](rt::Event&) { ++ok; });
        s.settle();
        EXPECT_LE(box->height(), PopWin::maxHeightFor(480)) << longTitle;
        EXPECT_GE(box->y(), 0) << longTitle;
        EXPECT_GT(box->contentScroller()->maxVerticalScrollPosition(), 0) << longTitle;
        if (!longTitle)
            SceneHelpers::savePng(s.render(), QStringLiteral("dialogs/messagebox-long-320x480"));
        // A finger pushes the text up, swipe after swipe, until the button shows; then taps it.
        EXPECT_GT(SceneHelpers::swipeIntoView(*box->okayBtn, 60), 1) << longTitle;
        s.settle();
        const QRectF frame = box->contentScroller()->sceneBoundingRect();
        const QRectF okRect = box->okayBtn->sceneBoundingRect();
        // Both checks are needed: a scene rectangle takes no account of clipping, so a button
        // scrolled out of the frame could still lie on the stage.
        EXPECT_TRUE(frame.contains(okRect) && stageRect.contains(okRect)) << longTitle << " " << okRect.y();
        EXPECT_EQ(ok, 0) << longTitle; // no swipe answered the box
        SceneHelpers::tapItem(*box->okayBtn);
        s.settle();
        EXPECT_EQ(ok, 1) << longTitle;
    }
}

} // namespace
