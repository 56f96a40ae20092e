/*
 * Lets a test call the mediator or raise an event on the view, then read the outcome from the
 * widgets or from what the fakes recorded. The fakes answer with fixed or settable values: a test
 * fills the hub's profile or the deck flag before it acts, and reads the saves, copies, lines and
 * strip afterwards. The world, tweens and routines share the rig's frame loop, so a test runs
 * frames to let loads and animations go on.
 */
#pragma once
// The profile panel's fixture: a small model and settings on the meta-services rig, the real player
// data and leaderboard director with scripted backends, the panel's view and its mediator. Its
// set-up is compiled once, in ProfilePanelRig.cpp, for the panel's test files.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/progression/profile/ProfileLobbyPanel.h"
#include "platform/engine/World.h"
#include "tests/client/services/MetaServicesRig.h"

namespace Halvrek::Testing::Profile {

using namespace Client::Progression;
namespace Msg = SharedLogic::Messages;

struct Hub final : Client::Leaderboard::ILeaderboardHub {
    // Empty makes the remote load fail; a test sets it to let the load succeed.
    std::optional<Msg::PlayerProfileData> profile;
    int saves = 0;
    Tasks::Task<std::optional<Msg::LeaderboardEntries::Boards>> LoadLeaderboards(Text) override;
    Tasks::Task<bool> AddLeaderboardEntry(Msg::LeaderboardEntry) override;
    Tasks::Task<std::optional<Msg::PlayerProfileData>> LoadRemotePlayerProfile(Text) override;
};
struct LeaderboardPlayer final : Client::Leaderboard::ILeaderboardPlayer {
    std::optional<std::string> UserId() const override { return "me"; }
    std::string Name() const override { return "Me"; }
    int32_t IdAvatar() const override { return 1; }
};
struct UserInfo final : Client::Services::IUserInfo {
    std::string UserId() const override { return "me"; }
    void UpdateNickname(const std::string& n) override { nicknames.push_back(n); }
    std::vector<std::string> nicknames;
};
struct Backend final : Client::Services::IPlayerDataBackend {
    bool IsAuthenticated() const override { return false; }
    Tasks::Task<std::optional<Msg::UserData>> GetPlayerData() override;
    Tasks::Task<std::optional<std::string>> PostPlayerData(Msg::SharedPlayerData) override;
};
// Keeps the calls in order, so a test sees both which panel was asked for and how often. The id
// matches the one the other fakes give, and asking for that id as a remote player shows the local
// profile.
struct Navigation final : IProfileNavigation, IProfileIdentity {
    void OpenAvatarChangePanel() override { lines.push_back("avatar"); }
    void OpenMainPanel() override { lines.push_back("main"); }
    void ClosePanel() override { lines.push_back("close"); }
    std::optional<std::string> GetPlayerId() const override { return "me"; }
    std::vector<std::string> lines;
};
struct Pictures final : IAvatarIcons, IUIDataProvider, ILobbySpritesProvider {
    std::string GetAvatarIcon(int32_t id) const override { return "avatar" + std::to_string(id); }
    bool TryGetArena(int32_t level, std::string& sprite) const override {
        // Other levels have no themed sprite and leave the argument as it was. The local profile's
        // arena 0 takes this path and ends up with a road sprite.
        if (level != 1) return false;
        sprite = "themed1";
        return true;
    }
    std::optional<MapUIData> GetMapData(const std::string&) const override { return std::nullopt; }
    std::string GetTrophyRoadArenaSprite(const std::string& code) const override { return code + "ArenaPlaceholder"; }
    std::string GetTrophyRoadMapRewardSprite(const std::string& code) const override { return code; }
};
struct Decks final : IProfileDecks {
    void GetDeckCost(const DeckModel& model, int32_t& cost, float& average) const override {
        // Three for each slot, with empty ones included: five slots cost 15.
        cost = static_cast<int32_t>(model.Slots->size()) * 3;
        average = 3.5f;
    }
    void CopyDeck(int32_t mode, const DeckModel&) override { copies.push_back(mode); }
    bool HasSavedDeck() const override { return !copies.empty(); }
    bool CanChangeDeck() const override { return canChange; }
    int32_t DefaultBattleMode() const override { return defaultMode; }
    std::pair<int32_t, int32_t> GetFoundedAndAllCardsCount(const SharedLogic::RecordArray<CardModel>& cards) const override {
        // A missing list counts as no cards; the total is fixed at 40.
        return {static_cast<int32_t>(cards ? cards->size() : 0), 40};
    }
    std::vector<int32_t> copies;
    bool canChange = true;
    int32_t defaultMode = 2;
};
struct DeckStrip final : IProfileDeckView {
    // Has to run before TryPutCard and Obscure, which index both vectors directly with slots from
    // 0 to n - 1. It also wipes the earlier cards, so nothing of a longer deck is left behind.
    void Setup(int32_t n) override {
        slots = n;
        cards.assign(static_cast<size_t>(n), "");
        obscured.assign(static_cast<size_t>(n), false);
    }
    int32_t SlotCount() const override { return slots; }
    bool TryPutCard(int32_t slot, const std::string& code, int32_t, std::optional<int32_t> grade) override {
        // Code and grade are joined, knight with grade 4 giving knight:4, so one string comparison
        // checks both. A card without a grade stays a bare code.
        cards[static_cast<size_t>(slot)] = code + (grade ? ":" + std::to_string(*grade) : "");
        return true;
    }
    void Obscure(int32_t slot, bool status) override { obscured[static_cast<size_t>(slot)] = status; }
    int32_t slots = 0;
    std::vector<std::string> cards;
    std::vector<bool> obscured;
};

DeckSetModel DeckSet(int32_t mode, std::vector<std::pair<std::string, int32_t>> slots);

class ProfilePanelTest : public ::testing::Test {
protected:
    ProfilePanelTest();
    ~ProfilePanelTest() override;

    // Stays first: members are constructed in declaration order, and the world, tweens, routines,
    // director and player data below are built from the rig.
    MetaServicesRig rig;
    Engine::World world{rig.loop};
    Engine::TweenManager tweens{rig.loop};
    Tasks::StepRoutines routines{rig.loop};
    std::shared_ptr<Hub> hub = std::make_shared<Hub>();
    Engine::DeviceInfo device;
    Client::Leaderboard::LeaderboardDirector director{hub, rig, std::make_shared<LeaderboardPlayer>(), device};
    UserInfo userInfo;
    Backend backend;
    Client::Services::PlayerData playerData{userInfo, rig.hub, backend};
    Navigation navigation;
    Pictures pictures;
    Decks decks;
    DeckStrip strip;
    // Points to a component that lives in the world above; the fixture does not delete it.
    ProfileLobbyPanelViewUI* view = nullptr;
    // Made in the constructor's body, once the view exists. Being declared last, it is destroyed
    // first, while the view and the services it was given are still alive.
    std::unique_ptr<ProfileLobbyPanelMediatorUI> mediator;
};

}  // namespace Halvrek::Testing::Profile
