#pragma once
// The room and game directors' ports over the application scope's real services: the local player's
// profile (model, profile, user info, trophy road), the battle settings (settings provider), the
// battle variants, the scenes, the location rules, the game entry's checks and auto battle's view of
// the current battle.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "client/room/GameEntryDirector.h"
#include "client/room/LocationsDirector.h"
#include "client/room/RoomServices.h"
#include "client/services/AutoBattleDirector.h"
#include "client/services/MetaModelHolder.h"
#include "platform/room/RoomClient.h"
#include "platform/signals/SignalHub.h"

namespace Halvrek::Engine {
class SceneManager;
}
namespace Halvrek::SimKit {
class AssetDatabase;
}

namespace Halvrek::Client {

namespace Network {
class ConnectionDirector;
}
namespace Services {
class PlayerData;
class TrophyRoadSystem;
class BattleVariantsDirector;
}  // namespace Services
class SettingsProvider;
struct RoomServiceSettings;
class ScenesDirector;
class UserActionsCollector;
class GameDirector;
class RoomDirector;
class BattleSessionRunner;
namespace Integrations::Analytics {
class UserInfoDirector;
}
class PlayerDecks;
namespace Cards {
class CardsDirector;
}
namespace Tutorial {
class TutorialDirector;
}

// The settings objects a service built by a method takes, bound by constructor injection so that the
// scope's start check names a missing one before anything is created.
template <class... T>
struct SettingsObjects {
    explicit SettingsObjects(std::shared_ptr<T>... objects) : values(std::move(objects)...) {}
    template <class U>
    [[nodiscard]] const U& Get() const { return *std::get<std::shared_ptr<U>>(values); }
    std::tuple<std::shared_ptr<T>...> values;
};

// The room service's address as authored, with the client's version. The host is taken as it is (one
// that is not an address makes connecting fail); a port outside 1..65535 is left at 0, so connecting
// fails instead of reaching some other port.
[[nodiscard]] Room::AppSettings RoomServiceConnection(const RoomServiceSettings& settings, std::string appVersion);

// The battle content database the built-in settings holders came from: the battle sessions' assets.
struct BattleContentDatabase {
    std::shared_ptr<const SimKit::AssetDatabase> assets;
};

// The signed-in player as the room shows it. The deck figures are the running battle mode's current
// deck's, the bot's card pool the cards director's; both are asked for when read (they are made on
// first use).
class RoomPlayerProfile final : public IRoomPlayerProfile {
public:
    RoomPlayerProfile(IMetaModelHolder& models, Services::PlayerData& profile, Integrations::Analytics::UserInfoDirector& userInfo,
                      Services::TrophyRoadSystem& trophyRoad, std::function<std::shared_ptr<PlayerDecks>()> decks,
                      std::function<std::shared_ptr<Cards::CardsDirector>()> cards)
        : models_(&models), profile_(&profile), userInfo_(&userInfo), trophyRoad_(&trophyRoad), decks_(std::move(decks)),
          cards_(std::move(cards)) {}
    [[nodiscard]] bool HaveAuthData() const override;
    [[nodiscard]] std::string UserId() const override;
    [[nodiscard]] std::string Name() const override;
    [[nodiscard]] int32_t IdAvatar() const override;
    [[nodiscard]] int32_t Trophies() const override;
    // 0 while the running mode has no decks (before the first model).
    [[nodiscard]] int32_t DeckLevel() const override;
    [[nodiscard]] int32_t DeckCost() const override;
    [[nodiscard]] float DeckAverageCost() const override;
    [[nodiscard]] int32_t DeckCardCount() const override;
    [[nodiscard]] int32_t Experience() const override;
    [[nodiscard]] int32_t TotalBattles() const override;
    [[nodiscard]] std::vector<std::string> CardsAvailableForBot() const override;

private:
    IMetaModelHolder* models_;
    Services::PlayerData* profile_;
    Integrations::Analytics::UserInfoDirector* userInfo_;
    Services::TrophyRoadSystem* trophyRoad_;
    std::function<std::shared_ptr<PlayerDecks>()> decks_;
    std::function<std::shared_ptr<Cards::CardsDirector>()> cards_;
};

// The settings provider's battle assets and the game settings' variants and experience levels.
class BattleSettingsLookups final : public IBattleSettingsSource {
public:
    explicit BattleSettingsLookups(const SettingsProvider& provider) : provider_(&provider) {}
    [[nodiscard]] int32_t BattleTime(Systems::BattleMode mode) const override;
    [[nodiscard]] std::optional<MatchmakingSettings> Matchmaking(Systems::BattleMode mode) const override;
    [[nodiscard]] std::optional<SimKit::SimAssetId> TryGetBattleSettingsAsset(Systems::BattleMode mode) const override;
    [[nodiscard]] std::optional<SimKit::SimAssetId> TryGetBotBattleSettingsAsset(Systems::BattleMode mode) const override;
    [[nodiscard]] const Systems::BotBattleSettings* BotBattleSettings(Systems::BattleMode mode) const override;
    [[nodiscard]] const Systems::MetaSettings* MetaSettings() const override;
    [[nodiscard]] std::optional<SimKit::SimAssetId> TryGetMap(const std::string& location) const override;
    [[nodiscard]] std::optional<SimKit::SimAssetId> TryGetMapSettings(const std::string& location) const override;
    [[nodiscard]] std::optional<SimKit::SimAssetId> TryGetBotMapSettings(const std::string& location,
                                                                        Systems::BattleMode mode) const override;
    [[nodiscard]] std::optional<int32_t> TryGetBotStaticDeckIndex(Systems::BattleMode mode, int32_t totalBattles) const override;
    [[nodiscard]] std::optional<SimKit::SimAssetId> TryGetBattleTutorial(const std::string& tutorialCode,
                                                                        Systems::BattleMode mode) const override;
    [[nodiscard]] std::optional<std::pair<std::string, Systems::BattleMode>> TutorialLocationAndMode(
        const std::string& tutorialCode, Systems::BattleMode mode) const override;
    [[nodiscard]] std::vector<SimKit::SimAssetId> BotEmojiReactionSettings() const override;
    [[nodiscard]] bool AutoBattleAvailable(Systems::BattleMode mode) const override;
    [[nodiscard]] std::string GetTrainerName() const override;
    [[nodiscard]] std::vector<std::string> PlayerNamesReal() const override;
    [[nodiscard]] const SharedLogic::GameSettingsModels::ExperienceSettings* Experience() const override;

private:
    const SettingsProvider* provider_;
};

class BattleVariantsChoice final : public IBattleVariantsSource {
public:
    explicit BattleVariantsChoice(const Services::BattleVariantsDirector& variants) : variants_(&variants) {}
    [[nodiscard]] Systems::BattleMode CurrentSimulationBattleMode() const override;
    [[nodiscard]] Systems::BattleMode DefaultBattleMode() const override;
    [[nodiscard]] int32_t CurrentBotStrength() const override;

private:
    const Services::BattleVariantsDirector* variants_;
};

// The scenes director's battle scenes (loaded by location code from the downloadable content).
class BattleScenes final : public IBattleScenes {
public:
    BattleScenes(ScenesDirector& director, Engine::SceneManager& scenes) : director_(&director), scenes_(&scenes) {}
    [[nodiscard]] bool IsBattleSceneLoaded() const override;
    [[nodiscard]] std::string ActiveSceneName() const override;
    Tasks::Task<void> LoadBattleSceneAsync(std::string locationCode) override;
    void LoadStartScene() override;

private:
    ScenesDirector* director_;
    Engine::SceneManager* scenes_;
};

// The battle variants' locations, the trophy road's arena and the location meta signals.
class LocationRules final : public ILocationRules {
public:
    LocationRules(Signals::SignalHub& hub, IMetaModelHolder& models, const SettingsProvider& provider,
                  const Services::BattleVariantsDirector& variants, const Services::TrophyRoadSystem& trophyRoad)
        : hub_(&hub), models_(&models), provider_(&provider), variants_(&variants), trophyRoad_(&trophyRoad) {}
    [[nodiscard]] bool CurrentVariantIsSpecialEvent() const override;
    [[nodiscard]] std::vector<LocationWithProbability> CurrentAvailableLocations() const override;
    [[nodiscard]] std::vector<std::string> CurrentArenaLocations() const override;
    [[nodiscard]] std::optional<std::vector<LocationWithProbability>> FirstVariantLocations(Systems::BattleMode mode) const override;
    void FireUnlockBattleLocation(const std::string& code) override;
    void FireCheckStateBattleLocations() override;

private:
    Signals::SignalHub* hub_;
    IMetaModelHolder* models_;
    const SettingsProvider* provider_;
    const Services::BattleVariantsDirector* variants_;
    const Services::TrophyRoadSystem* trophyRoad_;
};

// Hands every installed model to the locations director (and the one already installed when it is
// made), and lets go of the model on a soft restart.
class LocationsModelLink {
public:
    LocationsModelLink(LocationsDirector& locations, IMetaModelHolder& models, Signals::SignalHub& hub);

private:
    Signals::SignalSubscription updated_;
    Signals::SignalSubscription restarted_;
};

// The connection check, the model's statistics, the user actions' new-location wish and the tutorial
// director's battle tutorials.
class GameEntryServices final : public IGameEntryServices {
public:
    GameEntryServices(Network::ConnectionDirector& connection, IMetaModelHolder& models, const UserActionsCollector& actions,
                      Tutorial::TutorialDirector& tutorial)
        : connection_(&connection), models_(&models), actions_(&actions), tutorial_(&tutorial) {}
    Tasks::Task<ServerCommunicationResult> CheckServerAvailability() override;
    [[nodiscard]] bool CanPressPlayStartBattle() const override;
    // The code of the battle tutorial started; empty when none is due.
    std::string StartBattleTutorial() override;
    [[nodiscard]] std::optional<std::string> TryGetNeedPlayOnNewLocation() const override;
    [[nodiscard]] int32_t TotalBattles() const override;

private:
    Network::ConnectionDirector* connection_;
    IMetaModelHolder* models_;
    const UserActionsCollector* actions_;
    Tutorial::TutorialDirector* tutorial_;
};

// The game director's game type, the room director's battle request and the running session.
class AutoBattleServices final : public Services::IAutoBattleServices {
public:
    AutoBattleServices(const GameDirector& game, const RoomDirector& room, BattleSessionRunner& runner)
        : game_(&game), room_(&room), runner_(&runner) {}
    [[nodiscard]] GameType CurrentGameType() const override;
    [[nodiscard]] std::string CurrentBattleRequestGuid() const override;
    void SendActivateArmyBotControlCommand(bool status) override;
    void SendSetBattleSpeedCommand(int32_t speed) override;

private:
    const GameDirector* game_;
    const RoomDirector* room_;
    BattleSessionRunner* runner_;
};

}  // namespace Halvrek::Client
