#pragma once
// One chip of the chip row: a picture per row position (frames 1..6, art
// chips.svg), its label over the dark centre, and the amount it bets. An
// unselected chip is drawn at alpha 0.4. Until a chip list gives it a value it
// bets nothing (NaN) and shows the label "100". Main thread only.

#include "runtime/display/MovieClip.h"

namespace rt {
class TextField;
}

class Icons : public rt::MovieClip
{
    Q_OBJECT
public:
    static inline const QString ART = QStringLiteral(":/art/chips.svg");
    static constexpr qreal kSizePx = 36;
    static constexpr qreal kUnselectedAlpha = 0.4;

    explicit Icons(QGraphicsItem* parent = nullptr);
    ~Icons() override;

    const QString& label() const { return _label; }
    void setLabel(const QString& label);
    double value() const { return _value; }
    void setValue(double value) { _value = value; }
    double index() const { return _index; }
    // Shows picture position + 1.
    void setIndex(double position);
    bool selected() const { return _selected; }
    void setSelected(bool selected);

    rt::TextField* txt() const { return _txt; }

private:
    rt::TextField* _txt;
    double _index;
    double _value;
    QString _label;
    bool _selected = false;
};
