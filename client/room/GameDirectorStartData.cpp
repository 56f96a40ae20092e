// The battle's start data: the runtime configuration of each battle, the session start and the
// made-up opponent of a battle against the computer.
#include <chrono>
#include <random>

#include "client/room/BattleSessionRunner.h"
#include "client/room/GameDirector.h"
#include "client/room/RoomDirector.h"
#include "client/shell/util/Logger.h"
#include "meta/rules/settings/progression/ExperienceSettings.h"
#include "sim/rules/armies/PlayerHelper.h"

namespace Halvrek::Client {

namespace {

// A general-purpose generator seeded from the clock, made afresh for each draw site.
struct ClockSeededRandom {
    std::mt19937 engine{static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
    int32_t Next(int32_t minInclusive, int32_t maxExclusive) {
        // An empty or reversed range gives the minimum. Otherwise the bound is lowered by one
        // because the standard distribution includes its upper end: Next(3, 7) draws 3 to 6.
        if (maxExclusive <= minInclusive) return minInclusive;
        return std::uniform_int_distribution<int32_t>(minInclusive, maxExclusive - 1)(engine);
    }
};

}  // namespace

// Edits the stored base configuration in place and returns a copy. A lookup that finds nothing
// therefore leaves the value already there, from the base or from an earlier battle.
// CurrentGameType, mode, location and tutorial must be set before the call.
Systems::RuntimeConfig GameDirector::GenerateRuntimeConfig() {
    Systems::RuntimeConfig& c = baseConfig_;
    const Systems::BattleMode mode = CurrentBattleMode;
    const std::string& location = CurrentBattleLocationCode;
    if (auto v = settings_.TryGetBattleSettingsAsset(mode)) c.BattleSettings = *v;
    if (auto v = settings_.TryGetBotBattleSettingsAsset(mode)) c.BotBattleSettings = *v;
    if (auto v = settings_.TryGetMap(location)) c.Map = *v;
    if (auto v = settings_.TryGetMapSettings(location)) c.MapSettings = *v;
    if (auto v = settings_.TryGetBotMapSettings(location, mode)) c.BotMapSettings = *v;
    c.BattleSpeed = Systems::BattleSpeed::Normal;
    c.AutoBattleAvailable = settings_.AutoBattleAvailable(mode);
    // The deck choice depends on how many battles the player has fought; -1 is written when the
    // lookup gives no index.
    c.BotStaticDeckIndex = settings_.TryGetBotStaticDeckIndex(mode, profile_.TotalBattles()).value_or(-1);
    c.IsTutorial = CurrentGameType == GameType::Tutorial;
    if (CurrentGameType == GameType::Tutorial && CurrentTutorial) {
        if (auto v = settings_.TryGetBattleTutorial(*CurrentTutorial, mode)) c.Tutorial = *v;
    }
    c.DisableBotActions = false;
    c.UseSameGradeAllCards = CurrentGameType == GameType::Friendly;
    c.PlayerStaticDeck = std::string();
    c.BotStaticDeck = std::string();
    if (CurrentGameType == GameType::FakeMultiplayer) {
        const std::vector<SimKit::SimAssetId> reactions = settings_.BotEmojiReactionSettings();
        c.BotEmojiReactionSettings =
            reactions.empty() ? SimKit::SimAssetId{} : reactions[static_cast<size_t>(random_.Range(0, static_cast<int32_t>(reactions.size())))];
    } else {
        // Written out as empty because the stored configuration would otherwise carry the reaction
        // of an earlier battle into this one.
        c.BotEmojiReactionSettings = SimKit::SimAssetId{};
    }
    c.BotControlsPlayer = false;
    int32_t seed = 0;
    // Both clients of a room read the same property and so simulate from the same seed. Without a
    // room, or without that property, the seed is the hash of a fresh id.
    if (room_.InRoom() && room_.TryGetRoomProperty(RoomProperty::RandomSeed, seed)) c.Seed = seed;
    else c.Seed = Guid::NewGuid().GetHashCode();
    c.CardsAvailableOnCurrentArena = profile_.CardsAvailableForBot();

    std::string error;
    const auto bytes = Systems::RuntimeConfig::ToByteArray(c, &error);
    if (!bytes) {
        Logger::LogError("runtime configuration does not write: " + error);
        return c;
    }
    // Returns the configuration as it reads back from its own bytes, so the caller gets what the
    // written form holds. If reading back fails, the unconverted one is returned.
    auto copy = Systems::RuntimeConfig::FromByteArray(*bytes, &error);
    return copy ? *copy : c;
}

// Returns false when the configuration cannot be written, in which case the runner is not called
// and a session it already has keeps running.
bool GameDirector::RunPVPSimulation() {
    isSearchMatch = false;
    const auto bytes = Systems::RuntimeConfig::ToByteArray(GenerateRuntimeConfig());
    return bytes && runner_.StartMultiplayer(*bytes, room_);
}

bool GameDirector::RunPVBSimulation() {
    isSearchMatch = false;
    const auto bytes = Systems::RuntimeConfig::ToByteArray(GenerateRuntimeConfig());
    return bytes && runner_.StartAgainstComputer(*bytes);
}

// Reads the game type, mode and bot strength, so these must be settled first. The result goes
// through UpdateEnemyInfo, like a real player's data, and listeners are told the same way.
void GameDirector::UpdateEnemyInfoToFake() {
    PlayerRoomInfo info;
    if (CurrentGameType == GameType::Tutorial) {
        info.NickName = settings_.GetTrainerName();
        info.Level = 1;
        info.RankKey = std::string("BattleTutorial/TrainerRank");
        UpdateEnemyInfo(info);
        return;
    }
    const Systems::BotBattleSettings* bot = settings_.BotBattleSettings(CurrentBattleMode);
    // Without bot settings for the mode nothing is raised, and the opponent info set earlier
    // stays.
    if (bot == nullptr) return;
    const auto* exp = settings_.Experience();
    const auto* playerLevel = exp != nullptr ? exp->GetLevel(profile_.Experience()) : nullptr;
    // Levels count from 1 and indices from 0. A level 5 player has index 4; if the bot is given
    // index 6, it is shown as level 7 and its rank is looked up at index 6.
    const int32_t playerLevelIndex = playerLevel != nullptr ? playerLevel->Level() - 1 : 0;
    const int32_t botLevelIndex =
        Systems::PlayerHelper::GetBotLevelIndex(playerLevelIndex, CurrentBotStrength, settings_.MetaSettings(), bot);
    ClockSeededRandom generator;
    // Experience is drawn from the bot's level index, so the two shown values agree with each
    // other.
    info.Experience = exp != nullptr ? exp->GetRandomExperienceByLevelIndex(botLevelIndex, generator) : 0;
    const std::vector<std::string> names = settings_.PlayerNamesReal();
    if (!names.empty()) info.NickName = names[static_cast<size_t>(random_.Range(0, static_cast<int32_t>(names.size())))];
    info.Rating = botClientData_.GetRating(*bot, CurrentBotStrength);
    info.Level = botLevelIndex + 1;
    const auto* row = exp != nullptr ? exp->TryGetLevelByIndex(info.Level - 1) : nullptr;
    if (row != nullptr && row->LevelRank) info.RankKey = *row->LevelRank;
    UpdateEnemyInfo(info);
}

}  // namespace Halvrek::Client
