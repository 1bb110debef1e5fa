#include "PaiContainer.h"

#include "PaiMC.h"

#include "utils/ColorMatrix.h"

#include "runtime/display/ColorMatrixFilter.h"

#include <algorithm>

namespace {
// Beyond the limit: the matrix clamps it to the full loss of colour.
constexpr double kGreySaturation = -255;

// The row owns its cards: a card taken out of it is destroyed.
void discard(PaiMC* card)
{
    card->setParentItem(nullptr);
    std::unique_ptr<PaiMC> taken(card);
}

rt::ColorMatrixFilter::Matrix greyscale()
{
    ColorMatrix m;
    m.adjustSaturation(kGreySaturation);
    return m.toFilter();
}
} // namespace

PaiContainer::PaiContainer(QGraphicsItem* parent) : rt::Sprite(parent) {}

PaiContainer::~PaiContainer() = default;

QList<PaiMC*> PaiContainer::cards() const
{
    QList<PaiMC*> list;
    for (QGraphicsItem* child : childItems()) {
        if (auto* pai = qgraphicsitem_cast<PaiMC*>(child))
            list << pai;
    }
    return list;
}

bool PaiContainer::addPai(std::unique_ptr<PaiMC> pai)
{
    if (!pai || !isDealPosition(pai->position))
        return false;
    const bool replaced = findKeyErrorPoker(*pai);
    const auto& positions = pai->position % 2 == 1 ? playerPositionArr : bankerPositionArr;
    const auto place = std::find(positions.begin(), positions.end(), pai->position) - positions.begin();
    PaiMC* card = pai.release();
    // Named by its deal position, so the driver and the tests can find it.
    card->setObjectName(QStringLiteral("pai") + QString::number(card->position));
    card->setParentItem(this);
    card->setScale(kCardScale);
    card->setPos(points[size_t(place)]);
    if (replaced) {
        for (int position : positions)
            updataPaiLayer(position);
    }
    return true;
}

void PaiContainer::updataPaiLayer(int position)
{
    const QList<PaiMC*> row = cards();
    const auto it =
        std::find_if(row.begin(), row.end(), [position](PaiMC* p) { return p->position == position; });
    if (it == row.end())
        return;
    // Every card above it goes below it, which leaves it on top.
    for (auto above = it + 1; above != row.end(); ++above)
        (*above)->stackBefore(*it);
}

bool PaiContainer::findKeyErrorPoker(const PaiMC& pai)
{
    for (PaiMC* card : cards()) {
        if (card != &pai && card->position == pai.position) {
            discard(card);
            return true;
        }
    }
    return false;
}

void PaiContainer::reset()
{
    for (PaiMC* card : cards())
        discard(card);
    setGraphicsEffect(nullptr);
    setOpacity(1);
}

void PaiContainer::setFade()
{
    setGraphicsEffect(new rt::ColorMatrixFilter(greyscale()));
    setOpacity(kFadeAlpha);
}
