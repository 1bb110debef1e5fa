/*
 * Opens a dialog that ends by itself: the static show() formats the amount, sets it and opens the
 * window, and onComplete() starts the timeout that calls close(). The title is bound to a text
 * key, while the amount is plain text set through setResult().
 */
#include "GameResultWin.h"

#include "utils/TextBinder.h"

#include "runtime/core/Timing.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/StyleKeys.h"

#include <QLocale>

#include <cmath>

namespace {
constexpr qreal kPaddingPx = 10;
constexpr qreal kSpacerPx = 10;
} // namespace

GameResultWin::GameResultWin() : PopWin(Layout::Vertical)
{
    rt::Group* col = contentGroup();
    col->setPadding(kPaddingPx);
    col->setGap(6);
    col->setHorizontalAlign(rt::Group::HAlign::Center);
    col->setVerticalAlign(rt::Group::VAlign::Middle);
    // A text as wide as the column (squeezed there on a small stage) still reads centred.
    col->setStyle(rt::style::textAlign, QStringLiteral("center"));
    m_titleLabel = new rt::Label;
    m_titleLabel->setObjectName(QStringLiteral("_GameResultWin_Label1"));
    TextBinder::bindText(m_titleLabel, QStringLiteral("msg96"));
    auto* spacer = new rt::UIComponent;
    // With the column's gap of 6 on both sides, title and amount stand 22 apart.
    spacer->setHeight(kSpacerPx);
    m_resultLabel = new rt::Label;
    m_resultLabel->setObjectName(QStringLiteral("_GameResultWin_Label2"));
    col->addElement(m_titleLabel);
    col->addElement(spacer);
    col->addElement(m_resultLabel);
}

GameResultWin::~GameResultWin() = default;

QString GameResultWin::numberText(double value)
{
    if (value == 0)
        return QStringLiteral("0"); // also -0
    // 1500.0 gives 1500, with no exponent below 1e21; 0.5, larger numbers, NaN and infinity fall
    // through to the shortest form.
    if (std::isfinite(value) && value == std::trunc(value) && std::abs(value) < 1e21)
        return QString::number(value, 'f', 0);
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

GameResultWin* GameResultWin::show(double value)
{
    auto* win = new GameResultWin;
    win->setResult(numberText(value));
    // Qualified, because show(double) hides the base class's show().
    win->PopWin::show();
    return win;
}

void GameResultWin::setResult(const QString& result)
{
    if (result == m_result)
        return;
    m_result = result;
    m_resultLabel->setText(result);
}

void GameResultWin::onComplete()
{
    rt::setTimeout(kCloseAfterMs, this, [this] { close(); });
}
