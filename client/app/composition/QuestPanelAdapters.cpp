/*
 * Lets the quests screen work against its own narrow interfaces while the application's services
 * do the work. Calls are mostly passed straight on; the code that matters is where the two sides
 * differ, in argument order, enumerations, optional results or tile types. Nothing is cached here,
 * so each answer reflects the service at the time of the call. The conductor is a borrowed pointer
 * and must outlive its adapter, whereas the other adapters share ownership of what they call.
 */
#include "client/app/composition/QuestPanelAdapters.h"

#include "client/integrations/ads/AdsRewardsDirector.h"
#include "client/lobby/conductor/LobbyConductorUI.h"
#include "client/services/PlayerDecks.h"
#include "client/shell/audio/AudioControllers.h"
#include "client/app/composition/QuestUIPorts.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

void QuestPanelConductor::ClosePanel() { conductor_->ClosePanel(); }
void QuestPanelConductor::CloseAllExcept(int32_t amount) { conductor_->CloseAllExcept(amount); }
void QuestPanelConductor::OpenShopPanel(SharedLogic::Shop::ShopItemCategory category) { conductor_->OpenShopPanel(category); }
void QuestPanelConductor::OpenCollectPanel(const std::string& cardCode, int32_t sortingIndex) {
    // The conductor takes a third, optional argument that the screen's interface does not offer,
    // so it is passed as absent. OpenFriendsPanel does the same with its only argument.
    conductor_->OpenCollectPanel(cardCode, sortingIndex, std::nullopt);
}
void QuestPanelConductor::OpenBattleVariantsPanel() { conductor_->OpenBattleVariantsPanel(); }
void QuestPanelConductor::OpenFriendsPanel() { conductor_->OpenFriendsPanel(std::nullopt); }
void QuestPanelConductor::OpenBattlePassPanel() { conductor_->OpenBattlePassPanel(); }
void QuestPanelConductor::OpenConfirmationPanel() { conductor_->OpenConfirmationPanel(); }

std::vector<std::string> QuestPanelQuests::GetRequiredQuestsByCardCode(const std::string& cardCode) {
    return director_->GetRequiredQuestsByCardCode(cardCode);
}
std::vector<std::string> QuestPanelQuests::GetRequiredQuestsByCardType(SharedLogic::Source::CardData::CardType cardType) {
    return director_->GetRequiredQuestsByCardType(cardType);
}

Progression::ActiveQuests QuestPanelQuests::GetActiveQuests() {
    // The director returns its lists by value, so the moves below empty this local object and not
    // the director's own state.
    Quests::ActiveQuests q = director_->GetActiveQuests();
    // The result is filled by position, so this order must match the members of
    // Progression::ActiveQuests: special comes before event, and the planned lists follow without
    // a special one. Lists of the same type would still compile if they were swapped.
    return {std::move(q.daily),        std::move(q.season),        std::move(q.special),     std::move(q.event),
            std::move(q.plannedDaily), std::move(q.plannedSeason), std::move(q.plannedEvent)};
}

bool QuestPanelQuests::TryClaimQuest(const std::string& code, int32_t& tokenReward) { return director_->TryClaimQuest(code, tokenReward); }
bool QuestPanelQuests::TryGetFirstCompletedQuest(std::string& questCode) { return director_->TryGetFirstCompletedQuest(questCode); }

bool QuestPanelQuests::TryGetGeneratedQuest(const std::string& code, bool& isWarpass) {
    // The screen needs just the war-pass mark, so the full quest is read into a local. When the
    // quest is not found, isWarpass keeps the caller's value.
    Quests::GeneratedQuest quest;
    if (!director_->TryGetGeneratedQuest(code, quest)) return false;
    isWarpass = quest.isWarpass;
    return true;
}

std::vector<std::string> QuestPanelQuests::GetNewQuests() { return director_->GetNewQuests(); }
void QuestPanelQuests::SetQuestViewedStatus(const std::string& code) { director_->SetQuestViewedStatus(code); }
bool QuestPanelQuests::GetNextSeasonQuestGenerateTimeSpan(Wire::TimeSpan& timeSpan) {
    return director_->GetNextSeasonQuestGenerateTimeSpan(timeSpan);
}
Wire::TimeSpan QuestPanelQuests::GetActiveEventQuestTimer() { return director_->GetActiveEventQuestTimer(); }
bool QuestPanelQuests::TryGetRequiredQuestSquadType(const std::string& code, Progression::QuestSquadType& squadType) {
    return director_->TryGetRequiredQuestSquadType(code, squadType);
}
bool QuestPanelQuests::TryGetRequiredCardCodeByQuest(const std::string& code, std::string& cardCode) {
    return director_->TryGetRequiredCardCodeByQuest(code, cardCode);
}
bool QuestPanelQuests::TryGetQuestBattleMode(const std::string& code, Progression::QuestBattleMode& battleMode) {
    return director_->TryGetQuestBattleMode(code, battleMode);
}

bool QuestPanelTiles::TryGetQuestUIInfo(const std::string& code, Progression::QuestItemUIInfo& uiInfo, bool isPlannedQuest) {
    // The records take the planned flag before the out parameter, the reverse of this interface's
    // order.
    return s_.records->TryGetQuestUIInfo(code, isPlannedQuest, uiInfo);
}

// Through the quest records' own tile path, so the screen's tiles are the ones the records factory makes.
bool QuestPanelTiles::TryGetQuestUIItem(const std::string& code, bool passIsActive, std::function<void()> timerEndCallback,
                                        Progression::QuestItemUI*& uiItem, bool isPlannedQuest) {
    // Cleared first, so that every failing return below leaves the caller with null and not with a
    // tile from an earlier call.
    uiItem = nullptr;
    Quests::IQuestItemUI* tile = nullptr;
    // A true result with a null tile also counts as failure. The callback is moved into this call,
    // so it cannot be used again afterwards.
    if (!s_.records->TryGetQuestUIItem(code, passIsActive, std::move(timerEndCallback), isPlannedQuest, tile) || !tile) return false;
    // The records hand back the general tile interface, but the screen needs the concrete item
    // that only a QuestTileFace exposes. A tile of another class gives null here and is reported
    // as not available.
    auto* face = dynamic_cast<QuestTileFace*>(tile);
    if (!face) return false;
    uiItem = &face->Tile();
    return true;
}

namespace {
// Flattens an optional level into a plain pair: a level 7 that starts at 1200 tokens becomes {7,
// 1200}, and a missing level becomes a value-initialised result. Callers can therefore read the
// fields without checking for absence.
Progression::WarPassLevelModelAndSettings Plain(const std::optional<WarPass::WarPassLevelModelAndSettings>& level) {
    if (!level) return {};
    return {level->Level(), level->MinTokens()};
}
} // namespace

int32_t QuestPanelWarPass::CurrentSeasonId() const { return warPass_->CurrentSeasonId(); }
int32_t QuestPanelWarPass::Tokens() const { return warPass_->Tokens(); }
bool QuestPanelWarPass::PremiumPassIsActive() const { return warPass_->PremiumPassIsActive(); }
Wire::TimeSpan QuestPanelWarPass::CurrentSeasonTimeLeft() const { return warPass_->CurrentSeasonTimeLeft(); }
Progression::WarPassLevelModelAndSettings QuestPanelWarPass::GetCurrentLevel(int32_t seasonId) const {
    return Plain(warPass_->GetCurrentLevel(seasonId));
}
Progression::WarPassLevelModelAndSettings QuestPanelWarPass::GetNextLevel(int32_t seasonId) const {
    return Plain(warPass_->GetNextLevel(seasonId));
}
// Going through Plain avoids dereferencing an empty optional when the season has no last level.
int32_t QuestPanelWarPass::GetLastLevelMinTokens(int32_t seasonId) const { return Plain(warPass_->GetLastLevelSettings(seasonId)).MinTokens; }
int32_t QuestPanelWarPass::GetRepeatableRewardTokens(int32_t seasonId) const { return warPass_->GetRepeatableRewardTokens(seasonId); }
int32_t QuestPanelWarPass::GetRepeatableRewardMinTokens(int32_t seasonId) const { return warPass_->GetRepeatableRewardMinTokens(seasonId); }
int32_t QuestPanelWarPass::GetAvailableRewardCount(int32_t seasonId) const { return warPass_->GetAvailableRewardCount(seasonId); }
std::string QuestPanelWarPass::GetSeasonCode(int32_t seasonId, bool includeNamePart, int32_t namePart) const {
    // This is a static function of the war pass system, so the code depends on the arguments and
    // not on the instance held here.
    return WarPass::WarPassSystem::GetSeasonCode(seasonId, includeNamePart, namePart);
}

// The value is converted by number, not by name. An enumerator inserted in the middle of just one
// enumeration would shift the sounds of the panels after it, without a compile error.
void PanelBackgroundAudio::PlayCustomBackgroundSound(Progression::CustomBackgroundSoundType type) {
    // Both enumerations list the panels in the same order.
    audio_->PlayCustomBackgroundSound(static_cast<CustomBackgroundSoundType>(static_cast<int32_t>(type)));
}
void PanelBackgroundAudio::StopBackgroundSound() { audio_->StopBackgroundSound(); }
void PanelBackgroundAudio::PlayBackgroundSound() { audio_->PlayBackgroundSound(); }

// A null slot means that the card is not in the current deck.
bool QuestGoToState::CurrentDeckHolds(const std::string& cardCode) const { return decks_->GetSlotFromCurrentDeck(cardCode) != nullptr; }
Progression::QuestBattleMode QuestGoToState::CurrentVariantBattleMode() const {
    // The id is cast unchanged, so QuestBattleMode has to number the modes as the battle variants
    // do.
    return static_cast<Progression::QuestBattleMode>(variants_->CurrentBattleModeId());
}

int32_t DailyQuestsAds::CountClaimToday() const { return ads_->CountClaimToday(AdsRewardType::DailyQuests); }
int32_t DailyQuestsAds::MaxCountClaimToday() const { return ads_->MaxCountClaimToday(AdsRewardType::DailyQuests); }
Wire::TimeSpan DailyQuestsAds::GetRemainingTimeToAccessAds() { return ads_->GetRemainingTimeToAccessAds(AdsRewardType::DailyQuests); }
void DailyQuestsAds::ClaimAdsReward(std::function<void()> onClaim) {
    // Forget lets the operation go on without anyone waiting for it, so this method can return
    // before the reward is granted. Whatever onClaim captures must stay valid until then.
    ads_->ClaimAdsReward(AdsRewardType::DailyQuests, std::move(onClaim)).Forget();
}

} // namespace Halvrek::Client
