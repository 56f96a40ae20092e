#pragma once
// The battle scene's meta services over the application's real ones: the rewards of a battle (the
// reward manager and the trophy road), its result record for the meta server (the reward director's
// way there), the cards' codes and experience, the meta signals, the clock, the new-location wish, the
// tutorial's entry and the crash-report breadcrumbs. The rewarded ads are not bound on this machine:
// no victory chest is offered and none is created.
#include <memory>
#include <optional>
#include <string>

#include "client/battle/scene/BattleServices.h"

namespace Halvrek::SimKit {
class AssetDatabase;
}
namespace Halvrek::Client {
class UserActionsCollector;
namespace Integrations::Ads {
class AdsRewardsDirector;
}
namespace Cards {
class CardsDirector;
}
namespace Network {
class HubsDirector;
}
namespace Services {
class IMetaClock;
class TrophyRoadSystem;
}  // namespace Services
namespace Tutorial {
class TutorialDirector;
}
namespace UI {
class IGameStateDirector;
}
}  // namespace Halvrek::Client

namespace Halvrek::Client {

class BattleMetaServices final : public Battle::IBattleMetaServices {
public:
    struct Services {
        BattleRewardManager& rewards;
        Client::Services::TrophyRoadSystem& trophyRoad;
        Network::HubsDirector& hubs;
        Cards::CardsDirector& cards;
        std::shared_ptr<const SimKit::AssetDatabase> battleContent;  // the cards' simulation assets
        Signals::SignalHub& hub;                                     // the meta signals
        Client::Services::IMetaClock& clock;
        UserActionsCollector& userActions;
        Tutorial::TutorialDirector& tutorial;
        UI::IGameStateDirector& gameState;
        Integrations::Ads::AdsRewardsDirector& adsRewards;  // the victory chest: an ads constant reward
    };
    explicit BattleMetaServices(Services services) : services_(std::move(services)) {}

    void CachePlayerData() override;
    BattleReward ApplyReward(LocalPlayerBattleResult result, GameType gameType, int32_t opponentRating, bool isFriendlyBattle) override;
    [[nodiscard]] int32_t CalculateTrophiesReward(LocalPlayerBattleResult result, int32_t playerTrophies, int32_t opponentTrophies,
                                                  GameType gameType) const override;
    void SaveBattleResult(const SharedLogic::Messages::BattleResultData& data) override;
    [[nodiscard]] std::optional<std::string> CardCodeOfAsset(int64_t cardAssetId) const override;
    [[nodiscard]] std::optional<int64_t> CardExperience(const std::string& code) const override;
    void AddExperienceCard(const std::string& code, float value, Systems::BattleMode mode, LocalPlayerBattleResult result) override;
    [[nodiscard]] Wire::DateTime GetNow() const override;
    void TryResetNeedPlayOnNewLocation(const std::string& location) override;
    [[nodiscard]] bool HasActiveVictoryChest() const override;
    void CreateNewVictoryChest() override;
    [[nodiscard]] bool IsTutorialStartedFromLobbyMenu() const override;
    void SendGameStateBattleInfo(const std::string& line) override;

private:
    Services services_;
};

}  // namespace Halvrek::Client
