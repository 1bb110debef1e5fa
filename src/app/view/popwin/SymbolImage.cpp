/*
 * Owns one sprite made by the given function, takes its unscaled size as the measured size and,
 * when stretching, scales it to the box at layout time.
 */
#include "SymbolImage.h"

#include "runtime/display/Sprite.h"

#include <memory>

SymbolImage::SymbolImage(QGraphicsItem* parent) : rt::UIComponent(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
}

SymbolImage::~SymbolImage() = default;

void SymbolImage::setSource(const SymbolClass& source)
{
    // Deletes the previous sprite on return.
    std::unique_ptr<rt::Sprite> old(m_content);
    m_content = source ? source() : nullptr;
    m_natural = {};
    if (m_content) {
        m_content->setParentItem(this);
        m_content->setMouseEnabled(false);
        m_content->setMouseChildren(false);
        m_natural = m_content->unscaledBounds().size();
    }
    invalidateSize();
    invalidateDisplayList();
}

void SymbolImage::setStretch(bool on)
{
    m_stretch = on;
    invalidateDisplayList();
}

void SymbolImage::measure()
{
    setMeasuredSize(m_natural.width(), m_natural.height());
}

void SymbolImage::updateDisplayList(qreal w, qreal h)
{
    // An empty natural size could mean dividing by zero below.
    if (!m_content || !m_stretch || m_natural.isEmpty())
        return;
    // A symbol 40 wide in a box 200 wide gets scale 5.
    m_content->setScaleX(w / m_natural.width());
    m_content->setScaleY(h / m_natural.height());
}
