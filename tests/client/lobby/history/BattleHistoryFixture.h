#pragma once
// The battle history's fixture: the lobby scope with a conductor over a held model, the history panel's
// view and its mediator over scripted services, and recorded battles. One class for every file of the
// history's tests (one test suite, one fixture).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/progression/history/BattleHistory.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "tests/client/lobby/LobbyDoubles.h"
#include "tests/client/lobby/LobbyRig.h"

namespace Halvrek::Client::Lobby::Testing::History {

using Lines = std::vector<std::string>;
using SharedLogic::Messages::BattleResults;
using SharedLogic::Messages::FriendStates;

// A player's side of a recorded battle and a record of the player against an opponent (compiled once,
// in BattleHistoryFixture.cpp).
PlayerBattleData Side(const std::string& userId, const std::string& nick, int32_t team, int32_t gained, int cards);
BattleResultData Record(int32_t winner, bool friendly, const std::string& opponentId, int cards = 6);

struct HistoryServices final : IBattleHistoryServices {
    std::optional<BattleResults> results;
    std::optional<FriendStates> friends;
    InviteResult invite{true, ""};
    Lines invites;
    Tasks::FrameLoop* slowLoop = nullptr;  // when set, the answer comes a frame later
    Tasks::Task<std::optional<BattleResults>> LoadBattleResults() override {
        if (slowLoop) co_await slowLoop->NextFrame();
        co_return results;
    }
    Tasks::Task<std::optional<FriendStates>> GetFriends() override { co_return friends; }
    Tasks::Task<InviteResult> SendFriendInvite(std::string userId) override {
        invites.push_back(userId);
        co_return invite;
    }
    std::string GetUserId() const override { return "me"; }
    std::string Name() const override { return "New name"; }
    int32_t IdAvatar() const override { return 9; }
    std::string AvatarSprite(int32_t avatarId) const override { return "avatars/" + std::to_string(avatarId); }
    int32_t GetLevel(int32_t) const override { return 4; }
    std::string GetBattleVariantSprite(const std::string& code) const override { return "BattleVariantIcon_" + code; }
    const BattleHistoryItemViewUI* cellTemplate = nullptr;
    const BattleHistoryItemViewUI* LoadCellTemplate() override { return cellTemplate; }
    // This rig's cells have text slots only: no card view is ever set up.
    bool SetupCard(Halvrek::UI::GameResultCardUI&, const HistoryCard&) override { return false; }
};

struct HistoryRig : ::testing::Test, LobbyScope {
    HeldModel held;
    ScriptedRelease release;
    std::shared_ptr<LobbyConductorUI> conductor;
    std::shared_ptr<HistoryServices> services = std::make_shared<HistoryServices>();
    Engine::GameObject* root = nullptr;
    std::unique_ptr<Lobby::BattleHistoryPanelMediatorUI> screen;

    // Out of line: the conductor, the panel's view and its mediator are made once, in
    // BattleHistoryFixture.cpp.
    HistoryRig();
    ~HistoryRig() override;
    void SetUp() override;
    [[nodiscard]] bool On(const char* name) const { return FindDescendant(root->transform(), name)->activeSelf(); }
    // The shown cell of the data index (the list names each "Cell <index>").
    BattleHistoryItemViewUI* Shown(size_t i) {
        auto* object = FindDescendant(root->transform(), "Cell " + std::to_string(i));
        return object && object->activeInHierarchy() ? object->GetComponent<BattleHistoryItemViewUI>() : nullptr;
    }
    BattleHistoryItemViewUI& Cell(size_t i) {
        auto* cell = Shown(i);
        if (!cell) throw std::runtime_error("cell " + std::to_string(i) + " is not shown");
        return *cell;
    }
    Progression::RecycledCellScroller* list = nullptr;
};

}  // namespace Halvrek::Client::Lobby::Testing::History
