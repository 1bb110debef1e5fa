/*
 * Writes text into the hosted art. Both methods depend on `mc`: calls made before it is set do
 * nothing, and their text is not kept for later.
 */
#include "LoadingBg.h"

#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"

namespace {
// In the logo art's 320 x 480 units: between the caption and the version line.
constexpr QPointF kInfoPos{16, 332};
constexpr QSizeF kInfoBox{288, 64};
constexpr qreal kInfoFontPx = 10;
} // namespace

LoadingBg::LoadingBg(QGraphicsItem* parent) : MCLoader(parent) {}

LoadingBg::~LoadingBg() = default;

void LoadingBg::setVersion(const QString& text)
{
    auto* art = dynamic_cast<rt::Sprite*>(mc);
    if (!art)
        return;
    if (auto* field = dynamic_cast<rt::TextField*>(art->getChildByName(QStringLiteral("v_txt"))))
        field->setText(text);
}

void LoadingBg::appendInfo(const QString& text)
{
    if (!mc)
        return;
    // The field is created on the first notice, as a child of the art, and reused afterwards.
    if (!info_txt) {
        info_txt = new rt::TextField(mc);
        info_txt->setObjectName(QStringLiteral("info_txt"));
        info_txt->setPos(kInfoPos);
        info_txt->setBox(kInfoBox);
        info_txt->setFontSize(kInfoFontPx);
        info_txt->setColor(Qt::white);
        info_txt->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        info_txt->setWordWrap(true);
    }
    // Appends to the text already there, so earlier notices stay above the new one.
    info_txt->setText(info_txt->text() + text + QLatin1Char('\n'));
}
