#pragma once
// What the results screens read of the finished battle and ask of the meta, room, quest and friends
// services, kept to the calls they make. BattleManagerResults reads the battle manager.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/progression/quests/QuestItemUIInfo.h"
#include "client/ui/common/Buttons.h"
#include "client/room/RoomServices.h"
#include "meta/rules/settings/battle/BattleVariantRewardType.h"
#include "meta/rules/settings/progression/BattleReward.h"
#include "platform/tasks/Task.h"
#include "sim/schema/components/BattleResultInfo.h"
#include "sim/schema/components/BattleStatisticsInfo.h"
#include "sim/schema/start/DeckSlot.h"

namespace Halvrek::Engine {
class Transform;
}
namespace Halvrek::UI {
class GameResultCardUI;
}

namespace Halvrek::Client {
class GameDirector;
class GameEntryDirector;
}  // namespace Halvrek::Client

namespace Halvrek::Client::Battle {

class BattleManager;

using ResultsAction = Halvrek::UI::Common::Results::ResultsAction;


// The finished battle as the battle manager keeps it.
class IFinishedBattle {
public:
    virtual ~IFinishedBattle() = default;
    [[nodiscard]] virtual Systems::BattleResultInfo ResultInfo() const = 0;
    [[nodiscard]] virtual Systems::BattleStatisticsInfo StatisticsInfo() const = 0;
    [[nodiscard]] virtual int32_t LocalPlayerIdTeam() const = 0;
    [[nodiscard]] virtual float LocalPlayerArmyCost() const = 0;
    [[nodiscard]] virtual float LocalPlayerArmyCostAvg() const = 0;
    [[nodiscard]] virtual float EnemyArmyCost() const = 0;
    [[nodiscard]] virtual float EnemyArmyCostAvg() const = 0;
    [[nodiscard]] virtual std::optional<std::vector<Systems::DeckSlot>> FullLocalPlayerDeck() const = 0;
    [[nodiscard]] virtual std::optional<std::vector<Systems::DeckSlot>> FullEnemyDeck() const = 0;
    [[nodiscard]] virtual std::string LocalPlayerMostEffectiveCard() const = 0;
    [[nodiscard]] virtual std::string EnemyMostEffectiveCard() const = 0;
    [[nodiscard]] virtual int32_t GetCardExperience(const std::string& code) const = 0;
};

class BattleManagerResults final : public IFinishedBattle {
public:
    explicit BattleManagerResults(const BattleManager& manager) : manager_(manager) {}
    [[nodiscard]] Systems::BattleResultInfo ResultInfo() const override;
    [[nodiscard]] Systems::BattleStatisticsInfo StatisticsInfo() const override;
    [[nodiscard]] int32_t LocalPlayerIdTeam() const override;
    [[nodiscard]] float LocalPlayerArmyCost() const override;
    [[nodiscard]] float LocalPlayerArmyCostAvg() const override;
    [[nodiscard]] float EnemyArmyCost() const override;
    [[nodiscard]] float EnemyArmyCostAvg() const override;
    [[nodiscard]] std::optional<std::vector<Systems::DeckSlot>> FullLocalPlayerDeck() const override;
    [[nodiscard]] std::optional<std::vector<Systems::DeckSlot>> FullEnemyDeck() const override;
    [[nodiscard]] std::string LocalPlayerMostEffectiveCard() const override;
    [[nodiscard]] std::string EnemyMostEffectiveCard() const override;
    [[nodiscard]] int32_t GetCardExperience(const std::string& code) const override;

private:
    const BattleManager& manager_;
};

// The game director and the game-entry director as the tutorial results screen uses them.
class ITutorialResultsGameFlow {
public:
    virtual ~ITutorialResultsGameFlow() = default;
    virtual void ResetFastBattle() = 0;
    virtual void FinishGame() = 0;
};

// The game director and the game-entry director at the end of a battle.
class IResultsGameFlow : public ITutorialResultsGameFlow {
public:
    [[nodiscard]] virtual GameType CurrentGameType() const = 0;
    // The battle mode the game director's request names (for the variant's special reward).
    [[nodiscard]] virtual Systems::BattleMode CurrentBattleMode() const = 0;
    [[nodiscard]] virtual PlayerRoomInfo OpponentRoomInfo() const = 0;
    [[nodiscard]] virtual bool CanShowFightMore() const = 0;
    virtual void UseFastBattle() = 0;
};

class GameDirectorResultsFlow final : public IResultsGameFlow {
public:
    GameDirectorResultsFlow(GameDirector& gameDirector, GameEntryDirector& gameEntryDirector)
        : gameDirector_(gameDirector), gameEntryDirector_(gameEntryDirector) {}
    [[nodiscard]] GameType CurrentGameType() const override;
    [[nodiscard]] Systems::BattleMode CurrentBattleMode() const override;
    [[nodiscard]] PlayerRoomInfo OpponentRoomInfo() const override;
    [[nodiscard]] bool CanShowFightMore() const override;
    void UseFastBattle() override;
    void ResetFastBattle() override;
    void FinishGame() override;

private:
    GameDirector& gameDirector_;
    GameEntryDirector& gameEntryDirector_;
};

// The rest of the full results screen's services.
class IResultsPanelServices {
public:
    virtual ~IResultsPanelServices() = default;
    // GraphicsQualityDirector.DisableAdditionalUIEffects.
    [[nodiscard]] virtual bool DisableAdditionalUIEffects() const = 0;
    // The local plate: the rating and the level (with its rank key) at the battle's start, the
    // player's name and avatar.
    [[nodiscard]] virtual PlayerRoomInfo LocalPlayerPlate() const = 0;
    [[nodiscard]] virtual std::optional<SharedLogic::GameSettingsModels::BattleReward> LastReward() const = 0;
    // The reward kind of the variant of a battle mode (Empty when there is no such variant).
    [[nodiscard]] virtual SharedLogic::GameSettingsModels::BattleVariantRewardType VariantRewardType(Systems::BattleMode mode) const = 0;
    [[nodiscard]] virtual std::string GetBattleVariantSprite(const std::string& battleModeName) const = 0;
    // A result card of a known card code made under the parent; none for an unknown code.
    virtual Halvrek::UI::GameResultCardUI* TryCreateBattleResultCardUI(const std::string& code, Engine::Transform* parent, int32_t copies,
                                                              int32_t level, bool isBestSquad, bool isSmallDeck, bool isLocal,
                                                              int32_t experience) = 0;
    [[nodiscard]] virtual std::vector<std::string> GetProceededQuests() const = 0;
    virtual bool TryGetQuestBattleUIInfo(const std::string& code, Progression::QuestItemBattleUIInfo& info) = 0;
    // The user ids of the player's friends; none when the request failed.
    virtual Tasks::Task<std::optional<std::vector<std::string>>> GetFriendIds() = 0;
    struct InviteResult {
        bool success = false;
        std::string errorCode;  // the localisation key of the failure
    };
    virtual Tasks::Task<InviteResult> SendFriendInvite(std::string userId) = 0;
};

// 0 the local team won, 1 the opponent, 2 a draw.
[[nodiscard]] int32_t LocalTeamWinnerId(int32_t localTeam, int32_t idWinner);

// The four texts of the battle line, shared by both results screens.
struct BattleLineTexts {
    std::string modeName, mapName, finishText, battleTime;
};
[[nodiscard]] BattleLineTexts MakeBattleLineTexts(const Systems::BattleResultInfo& result,
                                                  const Systems::BattleStatisticsInfo& statistics, int32_t idLocalTeamWinner);

}  // namespace Halvrek::Client::Battle

