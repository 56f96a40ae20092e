#include "client/battle/assets/BattleResourceWarmer.h"

namespace Halvrek::Client::Battle {

Tasks::Task<void> BattleResourceWarmer::WarmDecks(Systems::BattleMode mode, std::vector<Systems::DeckSlot> deck) {
    // Tasks start eagerly: every part runs before the first is awaited.
    if (views_) views_->Warm(deck);
    std::vector<Tasks::Task<void>> parts;
    for (BattleResourceProvider* provider : providers_) parts.push_back(provider->WarmDecks(mode, deck));
    parts.push_back(emojis_.Warm());
    for (Tasks::Task<void>& part : parts) co_await part;
    warmed = true;
}

}  // namespace Halvrek::Client::Battle
