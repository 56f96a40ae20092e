/*
 * Answers the tutorial's questions about scenarios, cards, decks and battle counts from the live
 * services at the moment of each call. Nothing is cached here, so an answer can change between two
 * calls. Battle modes cross between the modules' enums by a plain numeric cast, so their values
 * must agree.
 */
#include "client/app/composition/TutorialAdapters.h"

#include "client/app/composition/CardAdapters.h"

#include "client/services/BattleVariantsDirector.h"
#include "client/shell/settings/SettingsProvider.h"
#include "meta/model/MetaModel.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

std::shared_ptr<const LobbyTutorialSettingsSO> LobbyTutorialScenarios::TryGetLobbyTutorialSettings(const std::string& code) const {
    SettingsProvider::Ptr<LobbyTutorialSettingsSO> scenario;
    return provider_->TryGetLobbyTutorialSettings(code, scenario) ? scenario : nullptr;
}

bool LobbyTutorialConditions::TryGetCardIsFirstGrade(const std::string& code, bool& isFirstGrade) const {
    const Cards::Card* card = cards_()->GetCard(code);
    if (!card) return false;
    isFirstGrade = card->IsFirstGrade();
    return true;
}

std::vector<Tutorial::ILobbyTutorialConditions::DeckEntry> LobbyTutorialConditions::PressPlayDeck() const {
    const auto decks = decks_();
    // The mode is checked first so that DeckForPressPlay is asked only when a deck set exists for
    // it.
    if (!decks->DeckSets().contains(static_cast<BattleMode>(variants_->CurrentSimulationBattleMode()))) return {};
    std::vector<DeckEntry> out;
    for (const auto& slot : decks->DeckForPressPlay().Slots()) out.push_back({slot->Code(), slot->Amount()});
    return out;
}

std::vector<Tutorial::ILobbyTutorialConditions::DeckEntry> LobbyTutorialConditions::FirstPresetDeck() const {
    const auto* building = variants_->CurrentDeckBuilding();
    if (!building || !building->Deck0) return {};
    std::vector<DeckEntry> out;
    // Null slots are skipped, while a slot without a code stays in the list with an empty one and
    // its amount.
    for (const auto& slot : *building->Deck0)
        if (slot) out.push_back({slot->Code.value_or(std::string()), slot->Amount});
    return out;
}

Tutorial::BattleMode LobbyTutorialConditions::CurrentBattleVariantMode() const {
    return static_cast<Tutorial::BattleMode>(variants_->CurrentSimulationBattleMode());
}

// The one read of the model's battle count, for the tutorial and for the cards' introduction check.
int32_t TotalBattles(IMetaModelHolder& models) {
    const auto* model = models.CurrentMetaModel();
    // A missing model or missing statistics reads as 0 battles, the same as a player who has not
    // fought yet.
    return model && model->gameStatistics ? model->gameStatistics->TotalBattles : 0;
}

int32_t TutorialUserStatistics::BattlesCount() const { return TotalBattles(*models_); }

} // namespace Halvrek::Client
