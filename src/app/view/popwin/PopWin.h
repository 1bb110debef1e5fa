#pragma once
// The base of every dialog: a framed box (border, corner radius and background
// from the style sheet's PopWin rule) shown as a modal pop-up over the whole
// stage, ceil(0.8 x stage width) wide, as tall as its content but at least 30
// and never taller than the stage less a margin, and centred. Each dialog lays
// out its controls in contentGroup(), which lies inside the border. Content
// taller than the frame allows scrolls inside it (a drag on the dialog), so
// every control of every dialog can be reached on a small or dense stage.
//
// show() pops the dialog up; close() takes it down with its overlay (a second
// close, or one on a dialog never shown, does nothing) and the dialog is
// destroyed afterwards, so a button may close its own dialog. onComplete runs
// once, after the first layout pass once shown. As the topmost pop-up the
// dialog gets the BACK key: onBackKey handles it, and every dialog swallows it
// unless it says otherwise. Work that replaces a screen is queued with later(),
// so no screen is replaced inside its own handler. Main thread only.

#include "runtime/ui/Group.h"

#include <QPointer>

#include <functional>

namespace rt {
class Scroller;
class Stage;
} // namespace rt

class PopWin : public rt::Group
{
    Q_OBJECT
public:
    enum class Layout { Vertical, Horizontal };
    static constexpr qreal kMinHeight = 30;
    static constexpr qreal kWidthFraction = 0.8;
    // A dialog leaves this fraction of the stage height free, half above and half below.
    static constexpr qreal kStageMarginFraction = 0.06;

    explicit PopWin(Layout layout = Layout::Vertical, QGraphicsItem* parent = nullptr);
    ~PopWin() override;

    // Where the dialog's controls go: a vertical or horizontal group inside the frame.
    rt::Group* contentGroup() const { return m_content; }
    // What scrolls contentGroup() inside the frame.
    rt::Scroller* contentScroller() const { return m_scroller; }

    void show();
    void close();
    // Shown and not closed yet.
    bool isOpen() const { return m_open; }

    // The stage dialogs show on; the application installs it at start-up (tests theirs).
    static rt::Stage* topLevel();
    static void setTopLevel(rt::Stage* stage);

    // ceil(0.8 x stage width), the width of every dialog.
    static qreal widthFor(qreal stageWidth);
    // The tallest a dialog may be on a stage of that height.
    static qreal maxHeightFor(qreal stageHeight);

    // Runs fn after the current event, while the stage lives.
    static void later(std::function<void()> fn);

protected:
    virtual void onComplete() {}
    // The dialog has been closed (once); a dialog kept in a class field forgets itself here.
    virtual void onClosed() {}
    // BACK reached the dialog; it is taken in any case.
    virtual void onBackKey() {}

    void measure() override;
    qreal measureHeightForWidth(qreal w) const override;
    void updateDisplayList(qreal w, qreal h) override;

private:
    qreal borderInset() const;

    rt::Group* m_content;
    rt::Scroller* m_scroller;
    bool m_open = false;
    static inline QPointer<rt::Stage> s_topLevel;
};
