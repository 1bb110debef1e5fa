/*
 * Builds a new card per call; the record form also sets position and banker side, which the id
 * form leaves alone.
 */
#include "PaiFactory.h"

#include "view/PaiMC.h"
#include "vos/PaiValue.h"

void PaiFactory::init() {}

std::unique_ptr<PaiMC> PaiFactory::getPai(double id)
{
    return std::make_unique<PaiMC>(id);
}

std::unique_ptr<PaiMC> PaiFactory::getPai(const PaiValue& card)
{
    auto pai = std::make_unique<PaiMC>(card.id);
    pai->position = card.position;
    pai->setIsBanker(card.isBanker);
    return pai;
}
