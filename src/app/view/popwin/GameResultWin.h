#pragma once
// The hand-result dialog: the title "Win/Lose of this hand" over the amount the
// settled hand brought. It has no button and closes itself 3000 ms after it
// came up (counted from its first layout). Every show opens a new one. BACK is
// swallowed.

#include "PopWin.h"

namespace rt {
class Label;
}

class GameResultWin : public PopWin
{
    Q_OBJECT
    Q_PROPERTY(QString result READ result WRITE setResult)
public:
    static constexpr qint64 kCloseAfterMs = 3000;

    GameResultWin();
    ~GameResultWin() override;

    static GameResultWin* show(double value);
    // A number as the dialog writes it: whole numbers as their digits, others in the
    // shortest form that reads back the same.
    static QString numberText(double value);

    const QString& result() const { return m_result; }
    void setResult(const QString& result);

protected:
    void onComplete() override;

private:
    QString m_result;
    rt::Label* m_titleLabel;
    rt::Label* m_resultLabel;
};
