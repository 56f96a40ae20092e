/*
 * Gives a test one World, which holds hand-driven clocks, a frame loop, a signal hub and a
 * temporary directory, and any number of ClientStacks built on it. A stack owns its doubles,
 * points a room director at the test server's port and builds a game director over that room.
 * Tests script the directors by changing the doubles' public fields, and read back what the scene
 * and random doubles recorded. Time moves when a test calls World::Frame. The World has to outlive
 * its stacks, which are built on its loop, hub and directory.
 */
#pragma once
// A client of the room battle as the tests build it: scripted doubles of the services around the
// room and game directors, a real room connection to the test's server, and the built-in battle.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DefaultBattle.h"
#include "client/room/BattleSessionRunner.h"
#include "client/room/GameDirector.h"
#include "client/room/RoomDirector.h"
#include "client/shell/util/ShellSignals.h"
#include "meta/rules/settings/progression/ExperienceSettings.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/signals/SignalHub.h"
#include "platform/tasks/FrameLoop.h"
#include "sim/rules/settings/BotBattleSettings.h"
#include "sim/rules/settings/DefaultContent.h"
#include "sim/rules/settings/MetaSettings.h"

namespace Halvrek::Client::Testing {

// Fields may be changed between calls, and the next getter call returns the new value. The deck
// figures are fixed and agree with one another: a cost of 30 over 8 cards gives the average of
// 3.75, so change them together.
struct ProfileDouble : IRoomPlayerProfile {
    std::string userId = "user-a";
    std::string name = "Ann";
    int32_t trophies = 100;
    int32_t experience = 0;
    int32_t totalBattles = 5;
    bool HaveAuthData() const override { return true; }
    std::string UserId() const override { return userId; }
    std::string Name() const override { return name; }
    int32_t IdAvatar() const override { return 3; }
    int32_t Trophies() const override { return trophies; }
    int32_t DeckLevel() const override { return 4; }
    int32_t DeckCost() const override { return 30; }
    float DeckAverageCost() const override { return 3.75f; }
    int32_t DeckCardCount() const override { return 8; }
    int32_t Experience() const override { return experience; }
    int32_t TotalBattles() const override { return totalBattles; }
    std::vector<std::string> botCards;
    std::vector<std::string> CardsAvailableForBot() const override { return botCards; }
};

struct SettingsDouble : IBattleSettingsSource {
    std::shared_ptr<const SimKit::AssetDatabase> assets;
    SharedLogic::GameSettingsModels::ExperienceSettings experience;
    // Setting this to nullopt makes Matchmaking answer that no settings exist, whatever the mode.
    std::optional<MatchmakingSettings> matchmaking = MatchmakingSettings{0.1f, 50, 200};
    int32_t battleTime = 180;

    SettingsDouble() {
        std::string error;
        // The error text is not read here. The lookups below and ClientStack test the pointer, so
        // null assets show up as null settings and an empty bot card list.
        assets = App::DefaultBattle::Assets(error);
        std::vector<SharedLogic::Box<SharedLogic::GameSettingsModels::PlayerLevel>> rows;
        // Lowest experience of levels 0 to 3, in rising order. The profile's default experience of
        // 0 meets the first row exactly, and 250 would lie between the rows that start at 100 and
        // 300.
        const int32_t mins[] = {0, 100, 300, 600};
        for (int32_t i = 0; i < 4; ++i) {
            SharedLogic::GameSettingsModels::PlayerLevel row;
            row.levelIndex = i;
            row.MinExperience = mins[i];
            row.LevelRank = "Rank/" + std::to_string(i);
            rows.emplace_back(row);
        }
        experience._levels = std::move(rows);
    }
    int32_t BattleTime(Systems::BattleMode) const override { return battleTime; }
    std::optional<MatchmakingSettings> Matchmaking(Systems::BattleMode) const override { return matchmaking; }
    std::optional<SimKit::SimAssetId> TryGetBattleSettingsAsset(Systems::BattleMode m) const override {
        return Systems::DefaultContent::BattleSettingsFor(m);
    }
    std::optional<SimKit::SimAssetId> TryGetBotBattleSettingsAsset(Systems::BattleMode m) const override {
        return Systems::DefaultContent::BotBattleSettingsFor(m);
    }
    // Finds the asset by the same id that TryGetBotBattleSettingsAsset returns, so the id and the
    // settings object agree for a mode.
    const Systems::BotBattleSettings* BotBattleSettings(Systems::BattleMode m) const override {
        return assets ? assets->Find<Systems::BotBattleSettings>(Systems::DefaultContent::BotBattleSettingsFor(m)) : nullptr;
    }
    const Systems::MetaSettings* MetaSettings() const override {
        return assets ? assets->Find<Systems::MetaSettings>(Systems::DefaultContent::Meta) : nullptr;
    }
    std::optional<SimKit::SimAssetId> TryGetMap(const std::string&) const override { return std::nullopt; }
    std::optional<SimKit::SimAssetId> TryGetMapSettings(const std::string&) const override {
        return Systems::DefaultContent::MapSettings;
    }
    // The location decides the answer. LocationsDouble gives "forest" from GetRandom, which has
    // bot map settings, and "meadow" from the choice by battle mode, which gets nullopt.
    std::optional<SimKit::SimAssetId> TryGetBotMapSettings(const std::string& location, Systems::BattleMode) const override {
        if (location == "forest") return Systems::DefaultContent::BotMapSettings;
        return std::nullopt;
    }
    std::optional<int32_t> TryGetBotStaticDeckIndex(Systems::BattleMode, int32_t) const override { return std::nullopt; }
    std::optional<SimKit::SimAssetId> TryGetBattleTutorial(const std::string& code, Systems::BattleMode) const override {
        if (code == "battle-tutorial") return Systems::DefaultContent::Tutorial;
        return std::nullopt;
    }
    // The mode passed in is ignored: the tutorial is placed in "forest" with WinPoints, a location
    // for which TryGetBotMapSettings has an answer.
    std::optional<std::pair<std::string, Systems::BattleMode>> TutorialLocationAndMode(const std::string& code,
                                                                                      Systems::BattleMode) const override {
        if (code == "battle-tutorial") return std::make_pair(std::string("forest"), Systems::BattleMode::WinPoints);
        return std::nullopt;
    }
    std::vector<SimKit::SimAssetId> BotEmojiReactionSettings() const override {
        return {Systems::DefaultContent::BotEmojiReactions};
    }
    bool AutoBattleAvailable(Systems::BattleMode) const override { return true; }
    std::string GetTrainerName() const override { return "Trainer Oda"; }
    std::vector<std::string> PlayerNamesReal() const override { return {"Brannoc", "Ilse"}; }
    const SharedLogic::GameSettingsModels::ExperienceSettings* Experience() const override { return &experience; }
};

struct VariantsDouble : IBattleVariantsSource {
    Systems::BattleMode mode = Systems::BattleMode::WinPoints;
    Systems::BattleMode CurrentSimulationBattleMode() const override { return mode; }
    Systems::BattleMode DefaultBattleMode() const override { return Systems::BattleMode::WinPoints; }
    int32_t CurrentBotStrength() const override { return 0; }
};

struct ScenesDouble : IBattleScenes {
    bool battleLoaded = false;
    std::vector<std::string> loads;
    int32_t startSceneLoads = 0;
    bool IsBattleSceneLoaded() const override { return battleLoaded; }
    // The loads list survives LoadStartScene, so the flag has to be tested as well; otherwise the
    // last battle scene would still be named after the return to the lobby.
    std::string ActiveSceneName() const override { return battleLoaded && !loads.empty() ? loads.back() : "Lobby"; }
    // Nothing is awaited inside, so once the body runs it records the load and finishes in one go.
    // The code is taken by value, which gives the coroutine its own copy.
    Tasks::Task<void> LoadBattleSceneAsync(std::string code) override {
        loads.push_back(code);
        battleLoaded = true;
        co_return;
    }
    void LoadStartScene() override {
        battleLoaded = false;
        ++startSceneLoads;
    }
};

// Range gives the scripted values in turn (clamped into the range), then the range's minimum.
struct RandomDouble : IClientRandom {
    std::vector<int32_t> ranges;
    // Records the bounds of each Range call, including empty ranges that use up no scripted value.
    std::vector<std::pair<int32_t, int32_t>> asked;
    float value = 0.5f;
    int32_t Range(int32_t lo, int32_t hi) override {
        asked.emplace_back(lo, hi);
        // Leaves before a scripted value is taken, and also keeps the clamp below valid, since
        // that needs lo to be no greater than hi - 1.
        if (hi <= lo) return lo;
        int32_t v = lo;
        if (!ranges.empty()) {
            v = ranges.front();
            ranges.erase(ranges.begin());
        }
        // The upper bound is exclusive: a scripted 9 asked for with Range(0, 4) comes back as 3.
        return std::clamp(v, lo, hi - 1);
    }
    float Value() override { return value; }
};

struct LocationsDouble : ILocationChooser {
    std::string GetRandom() override { return "forest"; }
    // Differs from GetRandom's answer, so the chosen location shows which of the two calls was
    // made.
    std::string GetRandomLocationByBattleMode(Systems::BattleMode) override { return "meadow"; }
};

// One frame loop and signal hub shared by the clients of a test, on hand-driven clocks.
struct World {
    Tasks::ManualRealtimeClock realtime;
    Tasks::ManualWallClock wall{Wire::DateTime(2026, 6, 1, 12, 0, 0, Wire::DateTimeKind::Utc)};
    // Built from the two clocks above and used by the hub below, so the order of these members
    // matters for construction and for destruction in reverse.
    Tasks::FrameLoop loop{realtime, wall};
    Signals::SignalHub signals{loop, "App"};
    std::filesystem::path dir;

    World() {
        // The object's address separates Worlds alive together in one process, and the process id
        // separates test programs running side by side.
        dir = std::filesystem::temp_directory_path() /
              ("room-tests-" + std::to_string(reinterpret_cast<uintptr_t>(this)) + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        signals.DeclareSignal<MatchSearchFailSignal>().OptionalSubscriber();
        signals.DeclareSignal<ChangeConnectionStateSignal>().OptionalSubscriber();
    }
    ~World() {
        // The overload with an error code reports failure without throwing; an exception leaving a
        // destructor would end the test program.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // One frame of dt seconds on both clocks.
    void Frame(double dt) {
        // A second is 10,000,000 ticks, so a dt of 0.5 adds 5,000,000. The wall clock moves first,
        // so work run by this frame already sees the new time.
        wall.Advance(Wire::TimeSpan::FromTicks(static_cast<int64_t>(dt * 1e7)));
        loop.RunFrame(dt);
    }
};

// Members are destroyed in reverse order: the directors and the runner go first, then the prefs,
// then the doubles they were given.
struct ClientStack {
    ProfileDouble profile;
    SettingsDouble settings;
    VariantsDouble variants;
    ScenesDouble scenes;
    RandomDouble random;
    LocationsDouble locations;
    std::unique_ptr<Prefs::PrefsStore> prefs;
    std::unique_ptr<RoomDirector> room;
    std::unique_ptr<BattleSessionRunner> runner;
    std::unique_ptr<GameDirector> game;
    int32_t dataSentForStart = 0;

    // Clients sharing a World need different prefs names, because the same name leads to the same
    // path in its directory.
    ClientStack(World& world, uint16_t port, const std::string& userId, const std::string& prefsName) {
        profile.userId = userId;
        if (settings.assets) profile.botCards = App::DefaultBattle::ArenaCards(*settings.assets);
        profile.name = "Nick-" + userId;
        prefs = std::make_unique<Prefs::PrefsStore>(world.dir / prefsName);
        Room::AppSettings app;
        app.Port = port;
        app.AppVersion = "1.0";
        app.FixedRegion = "eu";
        room = std::make_unique<RoomDirector>(world.loop, world.signals, *prefs, profile, settings, scenes, app);
        room->Initialize();
        SimKit::SessionSettings session;
        session.InputDelay = 2;
        runner = std::make_unique<BattleSessionRunner>(settings.assets, session);
        game = std::make_unique<GameDirector>(world.loop, world.signals, *room, locations, variants, settings, profile,
                                              scenes, random, *runner, App::DefaultBattle::VsComputerConfig(Systems::BattleMode::WinPoints));
        game->Initialize();
    }
};

}  // namespace Halvrek::Client::Testing
