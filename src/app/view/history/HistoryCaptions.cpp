/*
 * Draws three tab captions in one column, each centred on its own height. The language is read
 * afresh in every paint, so the listener for ResourceUtil::CHANGE only has to request a repaint.
 * The owner fits the captions to its tabs with setCentres and setColumn.
 */
#include "HistoryCaptions.h"

#include "utils/ResourceUtil.h"
#include "view/Langnage.h"

#include "runtime/core/Event.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {
constexpr int kCaptionPx = 12;
constexpr int kSmallestPx = 7;
constexpr qreal kLineHeight = 16;
} // namespace

HistoryCaptions::HistoryCaptions(QGraphicsItem* parent) : QGraphicsObject(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    setAcceptTouchEvents(false);
    if (ResourceUtil* texts = ResourceUtil::getInstance())
        texts->addEventListener(ResourceUtil::CHANGE, this, [this](rt::Event&) { update(); });
}

QStringList HistoryCaptions::captions(int languageFrame)
{
    switch (languageFrame) {
    case 1:
        return {QStringLiteral("大路"), QStringLiteral("珠盤路"), QStringLiteral("下三路")};
    case 2:
        return {QStringLiteral("大路"), QStringLiteral("珠盘路"), QStringLiteral("下三路")};
    case 4:
        return {QStringLiteral("ถนนใหญ่"), QStringLiteral("ลูกปัด"), QStringLiteral("ถนนย่อย")};
    default:
        return {QStringLiteral("Big Road"), QStringLiteral("Bead Plate"), QStringLiteral("Derived")};
    }
}

void HistoryCaptions::setCentres(qreal first, qreal second, qreal third)
{
    prepareGeometryChange();
    m_centres[0] = first;
    m_centres[1] = second;
    m_centres[2] = third;
}

void HistoryCaptions::setColumn(qreal centreX, qreal maxWidth)
{
    // The scene must hear of the change while boundingRect() still gives the old area, so this
    // call comes before the fields are set.
    prepareGeometryChange();
    m_centreX = centreX;
    m_maxWidth = maxWidth;
}

QRectF HistoryCaptions::boundingRect() const
{
    // Covers both the nominal width and the caption column: centre 10 with width 60 gives left -20
    // and right 40.8, so captions reaching past the left edge are still repainted.
    const qreal left = std::min<qreal>(0, m_centreX - m_maxWidth / 2);
    const qreal right = std::max<qreal>(WIDTH, m_centreX + m_maxWidth / 2);
    return QRectF(left, 0, right - left, HEIGHT);
}

void HistoryCaptions::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QStringList texts = captions(int(Langnage::currentFrame()));
    painter->save();
    painter->setRenderHint(QPainter::TextAntialiasing);
    QFont font = painter->font();
    font.setBold(true);
    for (int i = 0; i < texts.size() && i < 3; ++i) {
        // Long captions shrink to the tab's width rather than spill over its edges.
        int px = kCaptionPx;
        font.setPixelSize(px);
        // Each caption starts again at 12 pixels and shrinks on its own. At 7 the loop stops even
        // if the text is still too wide.
        while (px > kSmallestPx && QFontMetricsF(font).horizontalAdvance(texts[i]) > m_maxWidth) {
            font.setPixelSize(--px);
        }
        painter->setFont(font);
        const QRectF line(m_centreX - m_maxWidth / 2, m_centres[i] - kLineHeight / 2, m_maxWidth,
                          kLineHeight);
        // The translucent white copy one pixel lower goes first, so the dark text lies over it as
        // an engraved edge.
        painter->setPen(QColor(255, 255, 255, 190));
        painter->drawText(line.translated(0, 1), Qt::AlignCenter, texts[i]);
        painter->setPen(QColor(0x1d, 0x3a, 0x2a));
        painter->drawText(line, Qt::AlignCenter, texts[i]);
    }
    painter->restore();
}
