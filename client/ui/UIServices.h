#pragma once
// What the widgets and card factories ask of the client's meta services, kept to the operations they
// call, with adapters over the real services.
#include <cstdint>
#include <string>

#include "client/services/CardsDirector.h"
#include "client/services/TrophyRoadSystem.h"

namespace Halvrek::Client::UI {

// The cards director's lookups by card code.
class ICardsLookup {
public:
    virtual ~ICardsLookup() = default;
    // The player's card of the code, obtained or not.
    virtual bool TryGetCard(const std::string& code, Cards::Card*& card) = 0;
    virtual bool TryGetCardPrototype(const std::string& code, const Cards::CardPrototype*& prototype) = 0;
};

class CardsDirectorLookup final : public ICardsLookup {
public:
    explicit CardsDirectorLookup(Cards::CardsDirector& cardsDirector) : cardsDirector_(&cardsDirector) {}
    bool TryGetCard(const std::string& code, Cards::Card*& card) override {
        card = cardsDirector_->GetCard(code);
        return card != nullptr;
    }
    // Every card object is its own prototype.
    bool TryGetCardPrototype(const std::string& code, const Cards::CardPrototype*& prototype) override {
        prototype = cardsDirector_->GetCard(code);
        return prototype != nullptr;
    }

private:
    Cards::CardsDirector* cardsDirector_;
};

// The trophy road's arena levels.
class ITrophyRoadLevels {
public:
    virtual ~ITrophyRoadLevels() = default;
    [[nodiscard]] virtual int32_t GetCurrentArenaLevel() const = 0;
    // The level of the arena a trophy count reaches.
    [[nodiscard]] virtual int32_t GetArenaLevelByTrophies(int32_t trophies) const = 0;
};

class TrophyRoadLevels final : public ITrophyRoadLevels {
public:
    explicit TrophyRoadLevels(const Services::TrophyRoadSystem& trophyRoadSystem) : trophyRoadSystem_(&trophyRoadSystem) {}
    [[nodiscard]] int32_t GetCurrentArenaLevel() const override { return trophyRoadSystem_->GetCurrentArenaLevel(); }
    [[nodiscard]] int32_t GetArenaLevelByTrophies(int32_t trophies) const override {
        return trophyRoadSystem_->GetArenaByTrophies(trophies).Level();
    }

private:
    const Services::TrophyRoadSystem* trophyRoadSystem_;
};

} // namespace Halvrek::Client::UI
