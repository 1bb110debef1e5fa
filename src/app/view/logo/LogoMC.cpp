/*
 * Stacks four children: background, logo, caption and version text. Items added later paint over
 * earlier ones, so the creation order is the depth order. Each child gets this sprite as its
 * parent, which places it in the sprite's own units and lets Qt delete it with the sprite.
 */
#include "LogoMC.h"

#include "view/BgBmd.h"

#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace {
const QString kArt = QStringLiteral(":/art/logo.svg");
constexpr qreal kBgScale = 2.0 / 3.0;
constexpr QPointF kCaptionPos{128, 310};
constexpr QPointF kVersionPos{71, 398};
constexpr QSizeF kVersionBox{184, 18};
constexpr qreal kVersionFontPx = 12;
constexpr qreal kVersionPaddingPx = 2;
// The art's own font; where it is missing the usual CJK and Thai families follow.
const QString kVersionFont = QStringLiteral("宋体");
} // namespace

LogoMC::LogoMC(QGraphicsItem* parent) : rt::Sprite(parent)
{
    bg = new BgBmd(this);
    bg->setScaleX(kBgScale);
    bg->setScaleY(kBgScale);
    logo = new rt::MovieClip(kArt, QStringLiteral("LogoMC"), this);
    // The logo is held on one frame, while the caption below is set playing.
    logo->gotoAndStop(1);
    _txt = new rt::MovieClip(kArt, QStringLiteral("LogoCaption"), this);
    _txt->setObjectName(QStringLiteral("_txt"));
    _txt->setPos(kCaptionPos);
    _txt->play();
    v_txt = new rt::TextField(this);
    v_txt->setObjectName(QStringLiteral("v_txt"));
    v_txt->setPos(kVersionPos);
    v_txt->setBox(kVersionBox);
    v_txt->setFontFamily(kVersionFont);
    v_txt->setFontSize(kVersionFontPx);
    v_txt->setPadding(kVersionPaddingPx);
    v_txt->setColor(Qt::white);
    v_txt->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    v_txt->setWordWrap(true);
}

LogoMC::~LogoMC() = default;
