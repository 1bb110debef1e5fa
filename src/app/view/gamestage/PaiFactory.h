#pragma once
// The one place card symbols come from: a new PaiMC on every call, never pooled,
// so a card is never in two places at once. The caller owns the card.

#include <memory>

class PaiMC;
struct PaiValue;

class PaiFactory
{
public:
    // Nothing to prepare: cards are made when they are dealt or shown.
    static void init();
    static std::unique_ptr<PaiMC> getPai(double id);
    // A card for a dealt-card record, with its deal position and side.
    static std::unique_ptr<PaiMC> getPai(const PaiValue& card);

    PaiFactory() = delete;
};
