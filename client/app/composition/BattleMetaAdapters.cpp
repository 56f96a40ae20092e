/*
 * Connects the battle to the services outside it: rewards, trophies, cards, the clock, the
 * tutorial and the server hub. Most calls go straight through to one service. The card calls do
 * more, turning a simulation asset id into a card code, reading a card's experience by code and
 * sending gained experience out as a signal.
 */
#include "client/app/composition/BattleMetaAdapters.h"

#include "client/connection/HubsDirector.h"
#include "client/integrations/ads/AdsRewardsDirector.h"
#include "client/quests/TutorialDirector.h"
#include "client/services/CardsDirector.h"
#include "client/services/MetaServicePorts.h"
#include "client/services/MetaSignals.h"
#include "client/services/TrophyRoadSystem.h"
#include "client/services/UserActionsCollector.h"
#include "client/ui/ConductorUI.h"
#include "platform/simkit/AssetDatabase.h"
#include "sim/rules/settings/CardSettings.h"

namespace Halvrek::Client {

bool BattleMetaServices::HasActiveVictoryChest() const {
    return services_.adsRewards.HasActiveConstReward(AdsRewardType::VictoryChest);
}

void BattleMetaServices::CreateNewVictoryChest() { services_.adsRewards.CreateNewRandomConstReward(AdsRewardType::VictoryChest); }

void BattleMetaServices::CachePlayerData() { services_.rewards.CachePlayerData(); }

BattleReward BattleMetaServices::ApplyReward(LocalPlayerBattleResult result, GameType gameType, int32_t opponentRating,
                                             bool isFriendlyBattle) {
    return services_.rewards.ApplyReward(result, gameType, opponentRating, isFriendlyBattle);
}

int32_t BattleMetaServices::CalculateTrophiesReward(LocalPlayerBattleResult result, int32_t playerTrophies, int32_t opponentTrophies,
                                                    GameType gameType) const {
    // The rewards' result and the trophy road's are the same three values in the same order.
    return services_.trophyRoad.CalculateTrophiesReward(static_cast<Client::Services::LocalPlayerBattleResult>(static_cast<int32_t>(result)),
                                                        playerTrophies, opponentTrophies, gameType);
}

void BattleMetaServices::SaveBattleResult(const SharedLogic::Messages::BattleResultData& data) { services_.hubs.SaveBattleResult(data); }

std::optional<std::string> BattleMetaServices::CardCodeOfAsset(int64_t cardAssetId) const {
    if (!services_.battleContent) return std::nullopt;
    // The lookup takes an id of any asset type, so the cast sorts out the cards; a null from the
    // lookup stays null through it and is caught by the next test.
    const auto* card = dynamic_cast<const Systems::CardSettings*>(services_.battleContent->FindAny(SimKit::SimAssetId(cardAssetId)));
    // A code is returned only if the card service also has a settings group for it; a card that
    // exists in the battle content alone gives no code.
    if (!card || !services_.cards.TryGetCardSettingsGroup(card->Code)) return std::nullopt;
    return card->Code;
}

std::optional<int64_t> BattleMetaServices::CardExperience(const std::string& code) const {
    const Cards::Card* card = services_.cards.GetCard(code);
    // No card gives an empty result, kept apart from a card whose experience is 0.
    if (!card) return std::nullopt;
    return card->Experience();
}

void BattleMetaServices::AddExperienceCard(const std::string& code, float value, Systems::BattleMode mode, LocalPlayerBattleResult result) {
    // Nothing is added to the card here: the change is left to whatever handles the signal, and
    // both enums travel as plain integers, so their numeric values matter to the receiver.
    services_.hub.Fire(SharedMetaModel::Signals::AddExperienceCardMetaSignal(code, value, static_cast<int32_t>(mode), static_cast<int32_t>(result)));
}

Wire::DateTime BattleMetaServices::GetNow() const { return services_.clock.GetNow(); }

void BattleMetaServices::TryResetNeedPlayOnNewLocation(const std::string& location) { services_.userActions.TryResetNeedPlayOnNewLocation(location); }

bool BattleMetaServices::IsTutorialStartedFromLobbyMenu() const { return services_.tutorial.IsStartFromLobbyMenu(); }

void BattleMetaServices::SendGameStateBattleInfo(const std::string& line) {
    services_.gameState.SendEvent(UI::GameStateEventType::BattleInfo, line);
}

}  // namespace Halvrek::Client
