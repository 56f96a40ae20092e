/*
 * Answers the battle panels' questions by forwarding them to the services held as references in
 * one bundle, so the adapter keeps no state of its own and its answers follow the services'
 * current state. Simple calls pass straight through, while others combine several services or
 * convert between the services' types and the panels' types. Missing data becomes an empty value
 * the panels can show. The friend calls are coroutines that wait for the friends service and then
 * reshape its answer.
 */
#include "client/app/composition/BattlePanelAdapters.h"

#include "client/integrations/analytics/UserInfoDirector.h"
#include "client/quests/QuestUIAdapters.h"
#include "client/quests/TutorialDirector.h"
#include "client/room/GameDirector.h"
#include "client/services/AutoBattleDirector.h"
#include "client/services/BattleRewardManager.h"
#include "client/shell/assets/CommonSpritesProvider.h"
#include "client/shell/graphics/GraphicsQualityDirector.h"
#include "client/social/friends/FriendsDirector.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

using SharedLogic::GameSettingsModels::BattleVariantRewardType;

bool ApplicationBattlePanels::IsFirstTutorialBattle() const {
    // The current tutorial is tested here because it is dereferenced below, and a tutorial game
    // with no code set counts as not the first.
    if (s_.game.CurrentGameType != GameType::Tutorial || !s_.game.CurrentTutorial) return false;
    const std::optional<std::string> first = s_.tutorials.GetFirstBattleCode();
    // Without a first battle code from the tutorial director the answer is false, whatever
    // tutorial is running.
    return first && *first == *s_.game.CurrentTutorial;
}

int32_t ApplicationBattlePanels::BattlesCount() const { return s_.userInfo.BattlesCount(); }
bool ApplicationBattlePanels::AutoBattleAvailableForActiveBattleVariant() const { return s_.autoBattle.AutoBattleAvailableForActiveBattleVariant(); }
bool ApplicationBattlePanels::CanActivateAutoBattle() const { return s_.autoBattle.CanActivateAutoBattle(); }
bool ApplicationBattlePanels::CanBuyToken() const { return s_.autoBattle.CanBuyToken(); }
int32_t ApplicationBattlePanels::Tokens() const { return s_.autoBattle.Tokens(); }
void ApplicationBattlePanels::ClickActivateArmyBotControl() { s_.autoBattle.ClickActivateArmyBotControl(); }
// The number is cast without a range check, so callers must pass a value that BattleSpeed defines.
void ApplicationBattlePanels::ClickSpeed(int32_t speed) { s_.autoBattle.ClickSpeed(static_cast<Systems::BattleSpeed>(speed)); }
void ApplicationBattlePanels::BuyAtoBattleInBattle() { s_.autoBattle.BuyAtoBattleInBattle(); }
void ApplicationBattlePanels::PlayUIManaFullSound() { s_.audio.PlayUIManaFullSound(); }
void ApplicationBattlePanels::PlayUIDoubleManaSound() { s_.audio.PlayUIDoubleManaSound(); }
bool ApplicationBattlePanels::DisableAdditionalUIEffects() const { return s_.graphics.DisableAdditionalUIEffects(); }

PlayerRoomInfo ApplicationBattlePanels::LocalPlayerPlate() const {
    PlayerRoomInfo plate;
    plate.UserId = s_.profile.UserId();
    plate.NickName = s_.profile.Name();
    plate.AvatarId = s_.profile.IdAvatar();
    // Rating and level are the values kept for the battle's start, so the plate does not move when
    // the battle's reward changes them.
    plate.Rating = s_.rewards.RatingOnStartBattle();
    // With no level recorded, Level and RankKey keep the defaults of PlayerRoomInfo; a level
    // without a rank leaves just RankKey at its default.
    if (const auto& level = s_.rewards.PlayerLevelOnStartBattle()) {
        plate.Level = level->Level();
        if (level->LevelRank) plate.RankKey = *level->LevelRank;
    }
    return plate;
}

std::optional<SharedLogic::GameSettingsModels::BattleReward> ApplicationBattlePanels::LastReward() const { return s_.rewards.GetLastReward(); }

BattleVariantRewardType ApplicationBattlePanels::VariantRewardType(Systems::BattleMode mode) const {
    Services::BattleVariant* variant = nullptr;
    // A mode without a variant is reported as Empty, so callers need no separate failure case.
    return s_.variants.TryGetVariant(mode, variant) && variant != nullptr ? variant->RewardType() : BattleVariantRewardType::Empty;
}

std::string ApplicationBattlePanels::GetBattleVariantSprite(const std::string& battleModeName) const {
    return s_.sprites.GetBattleVariantSprite(battleModeName).value_or("");
}

std::vector<std::string> ApplicationBattlePanels::GetProceededQuests() const { return s_.quests.GetProceededQuests(); }

bool ApplicationBattlePanels::TryGetQuestBattleUIInfo(const std::string& code, Progression::QuestItemBattleUIInfo& info) {
    Quests::QuestItemBattleUIInfo found;
    if (!s_.questViews.TryGetQuestBattleUIInfo(code, found)) return false;
    // The two info structs share a name but live in different namespaces. This initialization goes
    // by position, so a change to the field order of the target must be repeated here.
    info = Progression::QuestItemBattleUIInfo{found.Description, found.CurrentProgress, found.PrevProgress, found.MaxProgress, found.isComplete};
    return true;
}

Tasks::Task<std::optional<std::vector<std::string>>> ApplicationBattlePanels::GetFriendIds() {
    // The director is taken from the adapter before the wait; after it the coroutine works on its
    // own locals.
    Social::FriendsDirector& friends = s_.friends;
    const auto states = co_await friends.GetFriends();
    // A failed request gives no value, whereas an answer without friends gives an empty list, so
    // callers can tell the two apart.
    if (!states) co_return std::nullopt;
    std::vector<std::string> ids;
    if (states->friendStates)
        for (const auto& state : *states->friendStates)
            if (state && state->userId) ids.push_back(*state->userId);
    co_return ids;
}

// The id is taken by value so that it lives in the coroutine's own frame and does not depend on
// the caller's string.
Tasks::Task<Battle::IBattlePanelMeta::InviteResult> ApplicationBattlePanels::SendFriendInvite(std::string userId) {
    Social::FriendsDirector& friends = s_.friends;
    const Social::SendFriendInviteResult sent = co_await friends.SendFriendInvite(std::move(userId));
    // Statuses other than Success become false, with the error code passed on beside them.
    co_return InviteResult{sent.status == SharedLogic::Messages::FriendInviteResult::Success, sent.errorCode};
}

}  // namespace Halvrek::Client
