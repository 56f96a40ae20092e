/*
 * Lets a test run the matchmaking screen against scripted answers and read back what it did. A
 * test builds on MatchmakingRig, sets fields on the doubles, calls Make for the screen, then
 * raises events through Handlers. Game and Services log into one shared list, so their calls can
 * be compared in order, while the view parts record separately. SetUp has to come before Make,
 * which hands the conductor to the screen, and Make before Text, Enemy and Back, which search the
 * tree it builds.
 */
#pragma once
// The matchmaking screen's fixture: the lobby scope with a scripted game, player and services behind
// the screen's mediator. Its set-up is compiled once, in NetworkLobbyRig.cpp, for the screen's tests.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/lobby/matchmaking/NetworkLobbyPanel.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "tests/client/lobby/LobbyDoubles.h"
#include "tests/client/lobby/LobbyRig.h"

namespace Halvrek::Client::Lobby::Testing::Matchmaking {

using Lines = std::vector<std::string>;
using SharedLogic::Messages::CancelFriendlyBattleReason;

// Tokens from Add capture this object's address, so it must not be moved, copied over or destroyed
// while one is alive.
template <class... Args>
struct Handlers {
    std::vector<std::function<void(Args...)>> list;
    std::shared_ptr<void> Add(std::function<void(Args...)> h) {
        list.push_back(std::move(h));
        const size_t index = list.size() - 1;
        // The deleter runs even though the stored pointer is null. It blanks the slot and keeps
        // the list's length, because later tokens remember their slot by index: erasing slot 0 of
        // two would leave the second token pointing at a slot that is gone.
        return std::shared_ptr<void>(nullptr, [this, index](void*) { list[index] = nullptr; });
    }
    void Raise(Args... args) {
        // The copy lets a handler subscribe or drop a token while the loop runs. One that is added
        // during a raise is first called by the next raise.
        auto copy = list;
        for (auto& h : copy)
            if (h) h(args...);
    }
};

struct Game final : IMatchmakingGame {
    LobbyGameType type = LobbyGameType::Multiplayer;
    // Setting cancellable does not raise cancellability, and raising that event does not set the
    // field; a test that needs both does both.
    bool searching = true, cancellable = false;
    Lines* calls = nullptr;
    Handlers<const OpponentInfo&> enemy;
    Handlers<bool> cancellability;
    Handlers<> joinFailed;
    LobbyGameType CurrentGameType() const override { return type; }
    int32_t CurrentBattleMode() const override { return 2; }
    bool IsSearchMatch() const override { return searching; }
    bool CanCancelMatchSearch() const override { return cancellable; }
    // Leaves searching as it was, so the double still reports a search after a cancel.
    void CancelMatchSearch() override { calls->push_back("CancelMatchSearch"); }
    std::shared_ptr<void> SubscribeEnemyInfo(std::function<void(const OpponentInfo&)> h) override { return enemy.Add(std::move(h)); }
    std::shared_ptr<void> SubscribeCancellability(std::function<void(bool)> h) override { return cancellability.Add(std::move(h)); }
    std::shared_ptr<void> SubscribeJoinRoomFailed(std::function<void()> h) override { return joinFailed.Add(std::move(h)); }
};

struct Player final : IMatchmakingPlayer {
    bool fastStart = false;
    int32_t Trophies() const override { return 320; }
    std::string Name() const override { return "Ana"; }
    int32_t IdAvatar() const override { return 3; }
    int32_t Level() const override { return 5; }
    std::string RankKey() const override { return "rank5"; }
    int32_t CurrentArenaLevel() const override { return 1; }
    std::string CurrentArenaSprite() const override { return "arena2"; }
    int32_t CurrentSimulationBattleMode() const override { return 1; }
    bool CanFastStartBattle() const override { return fastStart; }
};

struct Services final : IMatchmakingServices {
    Lines* calls = nullptr;
    bool reachable = true;
    Handlers<CancelFriendlyBattleReason> friendlyCancelled;
    void PlayNetworkPanelMusic() override { calls->push_back("music network"); }
    void PlayBackgroundSound() override { calls->push_back("music lobby"); }
    void StopBackgroundSound() override { calls->push_back("music stop"); }
    void PlayNetworkOpponentFound() override { calls->push_back("sound found"); }
    Tasks::Task<bool> CheckServerAvailability() override;
    void OpenInfoModal(const std::string& h, const std::string& i, const std::string& b) override {
        calls->push_back("info " + h + "|" + i + "|" + b);
    }
    void RevokeFriendlyBattle(const std::string& id) override { calls->push_back("revoke " + id); }
    void StartNewTimerByUserId(const std::string& id) override { calls->push_back("timer start " + id); }
    void StopTimerByUserId(const std::string& id, bool forget) override { calls->push_back("timer stop " + id + (forget ? " forget" : "")); }
    void AddProfileTimerObserver(IProfileAvatarTimer& ring, const std::string& id) override {
        rings.push_back(&ring);
        calls->push_back("ring on " + id);
    }
    void RemoveProfileTimerObserver(IProfileAvatarTimer& ring, const std::string& id) override {
        // Compares with the ring added last: after one add, removing that ring logs "own ring off"
        // and the id, and removing a different one logs "other". The empty check guards back().
        calls->push_back(std::string(!rings.empty() && &ring == rings.back() ? "own" : "other") + " ring off " + id);
    }
    // Borrowed pointers in the order of adding; a removal does not take them out.
    std::vector<IProfileAvatarTimer*> rings;
    std::shared_ptr<void> SubscribeFriendlyBattleCancelled(std::function<void(CancelFriendlyBattleReason)> h) override {
        return friendlyCancelled.Add(std::move(h));
    }
};

// Logs apart from the shared list, so calls on a plate cannot be ordered against those on
// Services. A line reads nick, rating, avatar, level, rank, as in "Bo 400 a11 l7 rank7".
struct Plate final : Engine::Cloneable<Plate>, IPlayerDataPlate {
    Lines calls;
    void Setup(int32_t rating, const std::string& nick, int32_t avatar, int32_t level, const std::string& rank) override {
        calls.push_back(nick + " " + std::to_string(rating) + " a" + std::to_string(avatar) + " l" + std::to_string(level) + " " + rank);
    }
    void SetupStartFriendlyInvite() override { calls.push_back("invite sent"); }
    void SetupSuccessFriendlyInvite() override { calls.push_back("invite success"); }
    void SetupUnsuccessFriendlyInvite(CancelFriendlyBattleReason r) override {
        calls.push_back("invite failed " + std::to_string(static_cast<int>(r)));
    }
};
struct Ring final : Engine::Cloneable<Ring>, IProfileAvatarTimer {
    int normalLooks = 0;
    void SetupNormalState() override { ++normalLooks; }
};
// Each update overwrites the one before, so a test sees the last and not how many there were.
struct Arena final : Engine::Cloneable<Arena>, IArenaCard {
    std::string shown;
    void UpdateNetworkArena(const std::string& mode, int32_t arena, const std::string& sprite, LobbyGameType type) override {
        shown = mode + " " + std::to_string(arena) + " " + sprite + " " + std::to_string(static_cast<int>(type));
    }
};

// The order of the members is also the order of teardown, reversed: the screen goes before the
// conductor and the doubles it was given, and the log goes last.
struct MatchmakingRig : ::testing::Test, LobbyScope {
    MatchmakingRig();
    ~MatchmakingRig() override;

    Lines calls;
    std::shared_ptr<Game> game = std::make_shared<Game>();
    std::shared_ptr<Player> player = std::make_shared<Player>();
    std::shared_ptr<Services> services = std::make_shared<Services>();
    HeldModel held;
    ScriptedRelease release;
    std::shared_ptr<LobbyConductorUI> conductor;
    Engine::GameObject* root = nullptr;
    std::shared_ptr<Lobby::NetworkLobbyPanelMediatorUI> screen;
    // Has to be set before Make, which adds the ring's object only when this is true.
    bool withRing = false;

    void SetUp() override;
    Engine::GameObject& Child(const std::string& name);
    Lobby::NetworkLobbyPanelMediatorUI& Make();
    [[nodiscard]] std::string Text(const char* name) const;
    Plate& Enemy();
    Halvrek::UI::Button& Back();
    [[nodiscard]] size_t StackSize() const;
};

}  // namespace Halvrek::Client::Lobby::Testing::Matchmaking
