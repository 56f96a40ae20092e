#pragma once
// Warms one deck: runs every resource provider and the battle's emoji factory at once and completes
// when all have; the battle manager calls it once per army's deck, possibly at the same time.
#include <vector>

#include "client/battle/assets/BattleResourceProvider.h"
#include "client/battle/scene/BattleServices.h"

namespace Halvrek::Client::Battle {

class BattleResourceWarmer final : public IDeckWarmer {
public:
    // The providers in their order: units, projectiles, effects, auras; the views' warmer when the scene has one.
    BattleResourceWarmer(std::vector<BattleResourceProvider*> providers, IBattleEmojiWarmer& emojis, IBattleViewWarmer* views = nullptr)
        : providers_(std::move(providers)), emojis_(emojis), views_(views) {}

    // A provider's failure (a template that did not load) fails the task, so the deck is never reported warmed.
    Tasks::Task<void> WarmDecks(Systems::BattleMode mode, std::vector<Systems::DeckSlot> deck) override;
    [[nodiscard]] bool IsWarmed() const { return warmed; }

private:
    std::vector<BattleResourceProvider*> providers_;
    IBattleEmojiWarmer& emojis_;
    IBattleViewWarmer* views_;
    bool warmed = false;
};

}  // namespace Halvrek::Client::Battle
