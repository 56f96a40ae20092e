#pragma once
// The battle panels' application port over the real services: the game director and the tutorial
// director (first tutorial battle), the user statistics (battle count), the auto-battle director, the
// interface sounds, the graphics quality, the room profile and the battle reward manager (the local
// plate and the reward at the battle's start), the battle variants and their sprites, the quests the
// battle advanced and the friends.
#include "client/battle/scene/BattlePanelMeta.h"

namespace Halvrek::Client {

class BattleRewardManager;
class CommonSpritesProvider;
class GameDirector;
class GraphicsQualityDirector;
class IRoomPlayerProfile;
class UIAudioController;
namespace Integrations::Analytics {
class UserInfoDirector;
}
namespace Quests {
class QuestDirector;
class UIQuestFactory;
}  // namespace Quests
namespace Services {
class AutoBattleDirector;
class BattleVariantsDirector;
}  // namespace Services
namespace Social {
class FriendsDirector;
}
namespace Tutorial {
class TutorialDirector;
}

class ApplicationBattlePanels final : public Battle::IBattlePanelMeta {
public:
    struct Sources {
        GameDirector& game;
        Tutorial::TutorialDirector& tutorials;
        Integrations::Analytics::UserInfoDirector& userInfo;
        Services::AutoBattleDirector& autoBattle;
        UIAudioController& audio;
        GraphicsQualityDirector& graphics;
        IRoomPlayerProfile& profile;
        BattleRewardManager& rewards;
        Services::BattleVariantsDirector& variants;
        CommonSpritesProvider& sprites;
        Quests::QuestDirector& quests;
        Quests::UIQuestFactory& questViews;
        Social::FriendsDirector& friends;
    };
    explicit ApplicationBattlePanels(Sources sources) : s_(sources) {}

    [[nodiscard]] bool IsFirstTutorialBattle() const override;
    [[nodiscard]] int32_t BattlesCount() const override;
    [[nodiscard]] bool AutoBattleAvailableForActiveBattleVariant() const override;
    [[nodiscard]] bool CanActivateAutoBattle() const override;
    [[nodiscard]] bool CanBuyToken() const override;
    [[nodiscard]] int32_t Tokens() const override;
    void ClickActivateArmyBotControl() override;
    void ClickSpeed(int32_t speed) override;
    void BuyAtoBattleInBattle() override;
    void PlayUIManaFullSound() override;
    void PlayUIDoubleManaSound() override;
    [[nodiscard]] bool DisableAdditionalUIEffects() const override;
    [[nodiscard]] PlayerRoomInfo LocalPlayerPlate() const override;
    [[nodiscard]] std::optional<SharedLogic::GameSettingsModels::BattleReward> LastReward() const override;
    [[nodiscard]] SharedLogic::GameSettingsModels::BattleVariantRewardType VariantRewardType(Systems::BattleMode mode) const override;
    [[nodiscard]] std::string GetBattleVariantSprite(const std::string& battleModeName) const override;
    [[nodiscard]] std::vector<std::string> GetProceededQuests() const override;
    bool TryGetQuestBattleUIInfo(const std::string& code, Progression::QuestItemBattleUIInfo& info) override;
    Tasks::Task<std::optional<std::vector<std::string>>> GetFriendIds() override;
    Tasks::Task<InviteResult> SendFriendInvite(std::string userId) override;

private:
    Sources s_;
};

}  // namespace Halvrek::Client
