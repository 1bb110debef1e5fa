#pragma once
// A two-state check box drawn as a timeline symbol: frame 1 the empty box,
// frame 2 the ticked one, with a label field `txt` beside it. A tap toggles
// it; setting `selected` puts it in the given state. Both end with one
// "onSelected" event, also when nothing changed. The label is plain text in
// white, 18 px, broken only at its own line breaks. Art: checkbox.svg.

#include "runtime/display/MovieClip.h"

namespace rt {
class TextField;
}

class CheckBox : public rt::MovieClip
{
    Q_OBJECT
public:
    static inline const QString ART = QStringLiteral(":/art/checkbox.svg");
    static inline const QString ON_SELECTED = QStringLiteral("onSelected");

    explicit CheckBox(QGraphicsItem* parent = nullptr);
    ~CheckBox() override;

    // Null until set.
    const QString& label() const { return _label; }
    void setLabel(const QString& label);
    bool selected() const { return _selected; }
    void setSelected(bool selected);

    rt::TextField* txt;

private:
    void onMouseClick();

    bool _selected = false;
    QString _label;
};
