#pragma once
// The room and game directors' vocabulary (room and player property keys, game types, the profile of a
// battle participant, the trophy-window rule) and the few operations they use of services owned by
// other parts of the client: the player's profile, the battle settings, the scenes, the battle
// variants and the engine's shared random generator. Each is seen through the calls made on it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/shell/util/GameType.h"
#include "platform/simkit/SimAssetId.h"
#include "platform/tasks/Task.h"
#include "sim/schema/components/BattleMode.h"

namespace Halvrek::SharedLogic::GameSettingsModels {
class ExperienceSettings;
}
namespace Halvrek::Systems {
class BotBattleSettings;
class MetaSettings;
}  // namespace Halvrek::Systems

namespace Halvrek::Client {

enum class RoomProperty : int32_t {
    GameStarted = 0,
    BattleStarted = 1,
    SceneCode = 10,
    BattleWithBot = 11,
    RandomSeed = 12,
    ReadyPlayersCount = 13,
};
enum class PlayerProperty : int32_t {
    IsConnected = 0,
    SceneLoaded = 1,
    IsReconnected = 2,
    UserId = 10,
    AvatarId = 11,
    NickName = 12,
    Rating = 13,
    ArmyLevel = 14,
    ArmyCost = 15,
    ArmyCostAvg = 16,
    SquadsCount = 17,
    Experience = 18,
    Level = 19,
    PlayerId = 20,
    RankKey = 21,
};
// The key of a property: its value's name.
[[nodiscard]] const char* ToName(RoomProperty property);
[[nodiscard]] const char* ToName(PlayerProperty property);

[[nodiscard]] const char* ToName(GameType type);
[[nodiscard]] constexpr bool IsPvPGameType(GameType t) { return t == GameType::Multiplayer || t == GameType::Friendly; }
[[nodiscard]] constexpr bool IsBattleWithBot(GameType t) { return !IsPvPGameType(t); }
[[nodiscard]] constexpr bool IsFriendlyBattle(GameType t) { return t == GameType::Friendly; }

struct PlayerRoomInfo {
    std::optional<std::string> UserId;
    std::optional<std::string> NickName;
    int32_t AvatarId = 0;
    int32_t Rating = 0;
    int32_t Experience = 0;
    int32_t Level = 0;
    int32_t ArmyLevel = 0;
    int32_t ArmyCost = 0;
    float ArmyCostAvg = 0;
    std::optional<std::string> RankKey;
    int32_t SquadsCount = 0;
    bool operator==(const PlayerRoomInfo&) const = default;
};

struct MatchmakingSettings {
    float SpreadPercent = 0;
    int32_t MinSpread = 0;
    int32_t MaxSpread = 0;
};

// The trophy window: spread = floor(SpreadPercent x t) clamped to [MinSpread, MaxSpread];
// [max(t - spread, 0), t + spread].
[[nodiscard]] std::pair<int32_t, int32_t> TrophyWindow(int32_t trophies, const MatchmakingSettings& settings);

// A multicast callback raised synchronously; handlers are removed by the id Add gave.
template <class... Args>
class RoomEvent {
public:
    int Add(std::function<void(Args...)> handler) {
        handlers_.emplace_back(next_, std::move(handler));
        return next_++;
    }
    void Remove(int id) { std::erase_if(handlers_, [id](const auto& h) { return h.first == id; }); }
    void Raise(Args... args) {
        auto handlers = handlers_;
        for (auto& [id, handler] : handlers) handler(args...);
    }
    [[nodiscard]] size_t HandlerCount() const { return handlers_.size(); }

private:
    std::vector<std::pair<int, std::function<void(Args...)>>> handlers_;
    int next_ = 1;
};

// What the room director shows of the local player (player data, decks, trophies, experience, sign-in).
class IRoomPlayerProfile {
public:
    virtual ~IRoomPlayerProfile() = default;
    [[nodiscard]] virtual bool HaveAuthData() const = 0;
    [[nodiscard]] virtual std::string UserId() const = 0;
    [[nodiscard]] virtual std::string Name() const = 0;
    [[nodiscard]] virtual int32_t IdAvatar() const = 0;
    [[nodiscard]] virtual int32_t Trophies() const = 0;
    // The current deck of the battle mode's deck set.
    [[nodiscard]] virtual int32_t DeckLevel() const = 0;
    [[nodiscard]] virtual int32_t DeckCost() const = 0;
    [[nodiscard]] virtual float DeckAverageCost() const = 0;
    [[nodiscard]] virtual int32_t DeckCardCount() const = 0;
    [[nodiscard]] virtual int32_t Experience() const = 0;
    [[nodiscard]] virtual int32_t TotalBattles() const = 0;
    // Card codes a computer opponent may use on the current arena.
    [[nodiscard]] virtual std::vector<std::string> CardsAvailableForBot() const = 0;
};

// The battle settings the directors look up (settings provider, battle variants, content).
class IBattleSettingsSource {
public:
    virtual ~IBattleSettingsSource() = default;
    // Whole seconds of a battle of the mode (the first battle settings when the mode has none).
    [[nodiscard]] virtual int32_t BattleTime(Systems::BattleMode mode) const = 0;
    // The matchmaking rule of the battle variant of the mode; none when the settings hold no variant.
    [[nodiscard]] virtual std::optional<MatchmakingSettings> Matchmaking(Systems::BattleMode mode) const = 0;
    [[nodiscard]] virtual std::optional<SimKit::SimAssetId> TryGetBattleSettingsAsset(Systems::BattleMode mode) const = 0;
    [[nodiscard]] virtual std::optional<SimKit::SimAssetId> TryGetBotBattleSettingsAsset(Systems::BattleMode mode) const = 0;
    [[nodiscard]] virtual const Systems::BotBattleSettings* BotBattleSettings(Systems::BattleMode mode) const = 0;
    [[nodiscard]] virtual const Systems::MetaSettings* MetaSettings() const = 0;
    [[nodiscard]] virtual std::optional<SimKit::SimAssetId> TryGetMap(const std::string& location) const = 0;
    [[nodiscard]] virtual std::optional<SimKit::SimAssetId> TryGetMapSettings(const std::string& location) const = 0;
    [[nodiscard]] virtual std::optional<SimKit::SimAssetId> TryGetBotMapSettings(const std::string& location,
                                                                                Systems::BattleMode mode) const = 0;
    [[nodiscard]] virtual std::optional<int32_t> TryGetBotStaticDeckIndex(Systems::BattleMode mode, int32_t totalBattles) const = 0;
    // The battle tutorial of that code and mode, else the code's default entry.
    [[nodiscard]] virtual std::optional<SimKit::SimAssetId> TryGetBattleTutorial(const std::string& tutorialCode,
                                                                                Systems::BattleMode mode) const = 0;
    [[nodiscard]] virtual std::optional<std::pair<std::string, Systems::BattleMode>> TutorialLocationAndMode(
        const std::string& tutorialCode, Systems::BattleMode mode) const = 0;
    [[nodiscard]] virtual std::vector<SimKit::SimAssetId> BotEmojiReactionSettings() const = 0;
    [[nodiscard]] virtual bool AutoBattleAvailable(Systems::BattleMode mode) const = 0;
    [[nodiscard]] virtual std::string GetTrainerName() const = 0;
    [[nodiscard]] virtual std::vector<std::string> PlayerNamesReal() const = 0;
    [[nodiscard]] virtual const SharedLogic::GameSettingsModels::ExperienceSettings* Experience() const = 0;
};

// The battle variant selector of the lobby.
class IBattleVariantsSource {
public:
    virtual ~IBattleVariantsSource() = default;
    [[nodiscard]] virtual Systems::BattleMode CurrentSimulationBattleMode() const = 0;
    [[nodiscard]] virtual Systems::BattleMode DefaultBattleMode() const = 0;
    [[nodiscard]] virtual int32_t CurrentBotStrength() const = 0;
};

class IBattleScenes {
public:
    virtual ~IBattleScenes() = default;
    [[nodiscard]] virtual bool IsBattleSceneLoaded() const = 0;
    [[nodiscard]] virtual std::string ActiveSceneName() const = 0;
    virtual Tasks::Task<void> LoadBattleSceneAsync(std::string locationCode) = 0;
    virtual void LoadStartScene() = 0;
};

// The engine's shared pseudo-random generator: Range(min, max) in [min, max) (min when empty), Value() in [0, 1].
class IClientRandom {
public:
    virtual ~IClientRandom() = default;
    [[nodiscard]] virtual int32_t Range(int32_t minInclusive, int32_t maxExclusive) = 0;
    [[nodiscard]] virtual float Value() = 0;
};

}  // namespace Halvrek::Client
