/*
 * Builds a column of labels, four two-button radio rows and an OK button, and carries the choice
 * between those buttons and the current VideoSettingsTarget. The constructor only builds and
 * preselects; onComplete then loads the view's state into the four groups, and onSubmit writes the
 * choice back before closing. A click in the first group goes through onHideVideo to
 * setChoicesEnabled, which turns the other three rows on or off. Open dialogs are tracked in the
 * static s_open list, which show fills, onClosed trims and closeAll walks.
 */
#include "VideoSettingWin.h"

#include "VideoSettingsTarget.h"

#include "utils/ResourceUtil.h"
#include "utils/TextBinder.h"

#include "runtime/ui/Button.h"
#include "runtime/ui/HGroup.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/RadioButton.h"
#include "runtime/ui/RadioButtonGroup.h"

namespace {
constexpr qreal kPaddingPx = 10;
constexpr qreal kSpacerPx = 10;
constexpr qreal kHalfPercent = 50;
} // namespace

VideoSettingWin::VideoSettingWin() : PopWin(Layout::Vertical)
{
    rt::Group* col = contentGroup();
    col->setPadding(kPaddingPx);
    col->setGap(6);
    col->setHorizontalAlign(rt::Group::HAlign::Center);
    col->setVerticalAlign(rt::Group::VAlign::Middle);

    auto group = [this](const char* name) {
        auto* g = new rt::RadioButtonGroup(this);
        g->setObjectName(QLatin1String(name));
        return g;
    };
    radiogroup1 = group("radiogroup1");
    radiogroup2 = group("radiogroup2");
    radiogroup3 = group("radiogroup3");
    radiogroup4 = group("radiogroup4");

    auto label = [&](const char* name, const char* key, const QString& suffix, bool fullWidth) {
        auto* l = new rt::Label;
        l->setObjectName(QLatin1String(name));
        if (fullWidth)
            l->setPercentWidth(100);
        const QString k = QLatin1String(key);
        // Key and suffix are captured by value, since the binder may keep the function after this
        // lambda has returned.
        TextBinder::bindComposed(
            l, [k, suffix] { return ResourceUtil::text(k) + suffix; },
            [l](const QString& t) { l->setText(t); });
        col->addElement(l);
    };
    auto spacer = [&] {
        auto* s = new rt::UIComponent;
        s->setHeight(kSpacerPx);
        col->addElement(s);
    };
    auto row = [&](rt::RadioButtonGroup* g, const char* first, const char* firstKey, const char* second,
                   const char* secondKey) {
        auto* r = new rt::HGroup;
        r->setPercentWidth(100);
        r->setHorizontalAlign(rt::Group::HAlign::Center);
        r->setVerticalAlign(rt::Group::VAlign::Middle);
        rt::RadioButton* made[2] = {};
        const char* names[2] = {first, second};
        const char* keys[2] = {firstKey, secondKey};
        for (int i = 0; i < 2; ++i) {
            auto* b = new rt::RadioButton;
            b->setObjectName(QLatin1String(names[i]));
            b->setPercentWidth(kHalfPercent);
            // The first button of a row has value 0 and the second 1, matching the order of the
            // indexes used below.
            b->setValue(i);
            b->setGroup(g);
            TextBinder::bind(b, QLatin1String(keys[i]), [b](const QString& t) { b->setLabel(t); });
            r->addElement(b);
            made[i] = b;
        }
        // Gives each group a choice from construction on; onComplete replaces it with the view's.
        made[0]->setSelected(true);
        col->addElement(r);
        return std::pair{made[0], made[1]};
    };

    label("_VideoSettingWin_Label1", "msg26", {}, false);
    spacer();
    label("_VideoSettingWin_Label2", "msg27", QStringLiteral(":"), true);
    std::tie(close1, close2) = row(radiogroup1, "close1", "msg28", "close2", "msg29");
    spacer();
    label("_VideoSettingWin_Label3", "msg30", QStringLiteral(":"), true);
    std::tie(line1, line2) = row(radiogroup2, "line1", "msg31", "line2", "msg32");
    spacer();
    label("_VideoSettingWin_Label4", "msg33", QStringLiteral(": "), true);
    std::tie(quality1, quality2) = row(radiogroup3, "quality1", "msg34", "quality2", "msg35");
    spacer();
    label("_VideoSettingWin_Label5", "msg36", QStringLiteral(": "), true);
    std::tie(camera1, camera2) = row(radiogroup4, "camera1", "msg37", "camera2", "msg38");

    okButton = new rt::Button;
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setPercentWidth(kHalfPercent);
    TextBinder::bind(okButton, QStringLiteral("msg39"), [this](const QString& t) { okButton->setLabel(t); });
    okButton->addEventListener(rt::UIComponent::CLICK, this, [this](rt::Event&) { onSubmit(); });
    col->addElement(okButton);

    // Handles clicks only as far as this dialog relies on it: onComplete sets the selection from
    // code and then updates the enabled state itself.
    radiogroup1->addEventListener(rt::RadioButtonGroup::ITEM_CLICK, this, [this](rt::Event&) {
        onHideVideo(radiogroup1->selection() == close1 ? 0 : 1);
    });
}

VideoSettingWin::~VideoSettingWin() = default;

VideoSettingWin* VideoSettingWin::show()
{
    auto* win = new VideoSettingWin;
    s_open.append(win);
    // Qualified, because a plain show() would find this static function again and open dialogs
    // without end.
    win->PopWin::show();
    return win;
}

void VideoSettingWin::closeAll()
{
    // Walks a copy, as onClosed removes entries from s_open while dialogs are closing. An entry
    // whose dialog was destroyed meanwhile reads as null and is skipped.
    const auto open = s_open;
    for (const QPointer<VideoSettingWin>& win : open)
        if (win)
            win->close();
}

void VideoSettingWin::onClosed()
{
    s_open.removeAll(this);
}

void VideoSettingWin::onComplete()
{
    // Without a view the game screen's first choice shows: on, line 1, low quality, camera 1.
    const VideoSettingsTarget* view = VideoSettingsTarget::current();
    // For example, a view with close() false, line index 1, high quality and camera index 0
    // selects close1, line2, quality1 and camera1. Any line or camera index other than 0 selects
    // the second button.
    radiogroup1->setSelection(view && view->close() ? close2 : close1);
    radiogroup2->setSelection(!view || view->videoLineIndex() == 0 ? line1 : line2);
    radiogroup3->setSelection(view && view->videoHighQuality() ? quality1 : quality2);
    radiogroup4->setSelection(!view || view->videoCameraIndex() == 0 ? camera1 : camera2);
    // Reads close1, so it has to follow the selection above.
    setChoicesEnabled(close1->selected());
}

void VideoSettingWin::onHideVideo(int index)
{
    setChoicesEnabled(index == 0);
}

void VideoSettingWin::setChoicesEnabled(bool on)
{
    for (rt::RadioButton* b : {camera2, camera1, quality2, quality1, line2, line1})
        b->setEnabled(on);
}

void VideoSettingWin::onSubmit()
{
    // Ignores a click that arrives once the dialog is no longer open, so the choice is not handed
    // over twice.
    if (!isOpen())
        return;
    // Read again: the view may have gone while the dialog was open.
    if (VideoSettingsTarget* view = VideoSettingsTarget::current()) {
        // With close2 selected the other rows are not passed on, even if they were changed before.
        if (close2->selected()) {
            if (!view->close())
                view->setClose(true);
        } else {
            // First buttons map to index 0 and quality1 to true: line2, quality1 and camera1
            // become selectVideo(1, true, 0).
            view->selectVideo(line1->selected() ? 0 : 1, quality1->selected(), camera1->selected() ? 0 : 1);
        }
    }
    close();
}
