#pragma once
// What the battle's panels read of the application around the battle, cut down to their calls: the
// tutorial and the player's battle count, the auto battle and the interface sounds (main
// panel); and the graphics quality, the local plate at the battle's start, the last battle reward, the
// variants, the quests the battle advanced and the friends (results panel). The battle scope's panel
// services (installer/BattlePanelServices.h) add what the battle itself knows.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/progression/quests/QuestItemUIInfo.h"
#include "client/room/RoomServices.h"
#include "meta/rules/settings/battle/BattleVariantRewardType.h"
#include "meta/rules/settings/progression/BattleReward.h"
#include "platform/tasks/Task.h"
#include "sim/schema/components/BattleMode.h"

namespace Halvrek::Client::Battle {

class IBattlePanelMeta {
public:
    virtual ~IBattlePanelMeta() = default;
    // ---- main panel ----
    // The game type is tutorial and the current tutorial is the tutorial director's first battle.
    [[nodiscard]] virtual bool IsFirstTutorialBattle() const = 0;
    [[nodiscard]] virtual int32_t BattlesCount() const = 0;
    [[nodiscard]] virtual bool AutoBattleAvailableForActiveBattleVariant() const = 0;
    [[nodiscard]] virtual bool CanActivateAutoBattle() const = 0;
    [[nodiscard]] virtual bool CanBuyToken() const = 0;
    [[nodiscard]] virtual int32_t Tokens() const = 0;
    virtual void ClickActivateArmyBotControl() = 0;
    virtual void ClickSpeed(int32_t speed) = 0;
    virtual void BuyAtoBattleInBattle() = 0;
    virtual void PlayUIManaFullSound() = 0;
    virtual void PlayUIDoubleManaSound() = 0;
    // ---- results panel ----
    [[nodiscard]] virtual bool DisableAdditionalUIEffects() const = 0;
    [[nodiscard]] virtual PlayerRoomInfo LocalPlayerPlate() const = 0;
    [[nodiscard]] virtual std::optional<SharedLogic::GameSettingsModels::BattleReward> LastReward() const = 0;
    [[nodiscard]] virtual SharedLogic::GameSettingsModels::BattleVariantRewardType VariantRewardType(Systems::BattleMode mode) const = 0;
    [[nodiscard]] virtual std::string GetBattleVariantSprite(const std::string& battleModeName) const = 0;
    [[nodiscard]] virtual std::vector<std::string> GetProceededQuests() const = 0;
    virtual bool TryGetQuestBattleUIInfo(const std::string& code, Progression::QuestItemBattleUIInfo& info) = 0;
    virtual Tasks::Task<std::optional<std::vector<std::string>>> GetFriendIds() = 0;
    struct InviteResult {
        bool success = false;
        std::string errorCode;
    };
    virtual Tasks::Task<InviteResult> SendFriendInvite(std::string userId) = 0;
};

}  // namespace Halvrek::Client::Battle
