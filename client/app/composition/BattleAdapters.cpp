/*
 * Gives the battle the local player's level and deck and the tutorial's hand lock, read afresh
 * from the services at each call, with a fallback where something is absent.
 */
#include "client/app/composition/BattleAdapters.h"

#include "client/services/PlayerDecks.h"
#include "client/shell/settings/SettingsProvider.h"
#include "meta/rules/settings/progression/ExperienceSettings.h"
#include "sim/rules/settings/TutorialSettings.h"

namespace Halvrek::Client {

// Without experience levels the player is on the first level.
int32_t BattlePlayer::PlayerLevelIndex() const {
    const auto* experience = settings_->Experience();
    const auto* level = experience ? experience->GetLevel(profile_->Experience()) : nullptr;
    // Levels count from 1 and the index from 0, so level 5 gives 4; an experience that finds no
    // level also gives 0.
    return level ? level->Level() - 1 : 0;
}

std::vector<Systems::DeckSlot> BattlePlayer::CurrentBattleDeck() const {
    const std::shared_ptr<PlayerDecks> decks = decks_ ? decks_() : nullptr;
    // The running mode is looked up among the deck sets before its current deck is asked for.
    if (!decks || !decks->DeckSets().contains(decks->RunningBattleMode())) return {};
    return decks->CurrentBattleDeck().ConvertToSimulation();
}

std::optional<bool> TutorialLockSettings::OnStartLockPlayerActions(const std::string& tutorialCode, Systems::BattleMode mode) const {
    SettingsProvider::Ptr<TutorialSettingsAsset> tutorial;
    // An empty result means that no settings were found, which a caller can tell apart from a
    // found setting of false.
    if (!provider_->TryGetBattleTutorialSettingsAsset(tutorialCode, mode, tutorial) || !tutorial || !tutorial->Settings)
        return std::nullopt;
    return tutorial->Settings->OnStartLockPlayerActions;
}

}  // namespace Halvrek::Client
