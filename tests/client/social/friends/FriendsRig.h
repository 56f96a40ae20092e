/*
 * Lets the friends screens run without a server, a lobby or a real scroller. A test sets answers
 * such as the hub's friends or the rooms' open flag, drives the panel, and then reads what the
 * doubles recorded as strings and counters. The hub's and rooms' calls are coroutines, so their
 * results may need frames on the loop to reach the caller; room creation in particular stays
 * suspended until open is set. The list builds its rows at once on each reload, which lets tests
 * look up a row by friend.
 */
#pragma once
// Stand-ins for the friends screens' tests: a scripted hub, the player, the lobby conductor, the
// game director's rooms, the platform services, and a recycled list whose rows are all visible.
#include <functional>
#include <string>
#include <vector>

#include "client/social/friends/FriendsPanelMediatorUI.h"

namespace Halvrek::Testing::FriendsRig {

using namespace Client::Social;
namespace M = SharedLogic::Messages;
using Status = M::PlayerGameStatus;

// Requests are recorded but never change the answers: after RemoveFriend the friend is still in
// friends until the test alters it.
struct Hub final : IFriendsHub {
    // The answers are coroutines, compiled once in FriendsRig.cpp.
    Tasks::Task<std::optional<M::FriendStates>> GetFriends() override;
    Tasks::Task<std::optional<M::FriendInvites>> GetFriendInvites() override;
    Tasks::Task<M::FriendInviteResult> InviteFriend(std::string userId) override;
    Tasks::Task<bool> RemoveFriend(std::string userId) override;
    Tasks::Task<void> AcceptFriend(std::string userId, bool isAccepted) override;
    Tasks::Task<bool> InviteFriendlyBattle(std::string userId, std::string room, SharedLogic::PlayerData::CardsData::BattleMode,
                                           std::string, int32_t) override;
    // Ignored and not recorded, so a test cannot see cancellations here.
    void CancelFriendlyBattle(const std::string&, M::CancelFriendlyBattleReason) override {}
    std::optional<M::FriendStates> friends;
    std::optional<M::FriendInvites> invites;
    // Entries stay in call order. A battle is stored as id@room, and an accepted entry ends in +
    // or -.
    std::vector<std::string> invited, removed, battles, accepted;
};

// Declares on a hub the signals the friends service and its screens send and receive (compiled in
// FriendsPanelRig.cpp, which has the directors' headers).
void DeclareFriendsSignals(Signals::SignalHub& signals);

// The fixed id shows up in expected texts, such as room names that start with "ME_vs_".
struct Me final : IPlayerIdentity {
    std::string GetUserId() const override { return "ME"; }
};

// Opens nothing; each call adds one line to a single log, so comparing the log checks the order of
// calls as well as their arguments.
struct Conductor final : IFriendsConductor {
    void ClosePanel() override { log.push_back("close"); }
    void CloseAllExcept(size_t n) override { log.push_back("closeAllExcept" + std::to_string(n)); }
    // The category is written as its enum number, so the value 0 gives "shop0".
    void OpenShopPanel(SharedLogic::Shop::ShopItemCategory c) override { log.push_back("shop" + std::to_string(static_cast<int>(c))); }
    void OpenRemotePlayerProfilePanel(const std::string& id) override { log.push_back("profile " + id); }
    // Keeps the callback instead of answering it. The test plays the user by calling pending with
    // true or false, and a later confirmation replaces the callback.
    void OpenConfirmationCollectionPanel(std::function<void(bool)> cb, Client::Collection::ConfirmationCollectionConfig c) override {
        log.push_back("confirm " + c.MainLocalizationKey);
        pending = std::move(cb);
    }
    void OpenFriendsInvitesPanel(bool insteadTop, Client::Collection::TabStartup<FriendTabType>) override {
        log.push_back(insteadTop ? "invites instead" : "invites");
    }
    // The old and new tab numbers are written without a gap, so old 0 and new 1 give "friends 01".
    void OpenFriendsPanel(Client::Collection::TabStartup<FriendTabType> s) override {
        log.push_back("friends " + std::to_string(static_cast<int>(s.OldCollectionTab)) + std::to_string(static_cast<int>(s.NewCollectionTab)));
    }
    // An invitation without a sender is logged with an empty id, so reading the optional cannot
    // fail.
    void OpenFriendlyBattleRequestPopupPanel(const M::FriendlyBattleInvite& invite) override {
        log.push_back("popup " + invite.sourceUserId.value_or(""));
    }
    void OpenNetworkPanelFriendlyBattle(int32_t timeout, const M::PlayerProfileData& p) override {
        log.push_back("network " + std::to_string(timeout) + " " + p.nickname.value_or(""));
    }
    std::vector<std::string> log;
    std::function<void(bool)> pending;
};

// Holds room creation open for as long as the test wants, which makes it possible to act in the
// middle of a battle request.
struct Rooms final : IFriendlyBattleRooms {
    explicit Rooms(Tasks::FrameLoop& l) : loop(l) {}
    Tasks::Task<void> CreateFriendlyBattleRoom(std::string roomName, std::string) override;  // in FriendsRig.cpp
    // Always allows cancelling, so a caller that asks first still reaches CancelMatchSearch and
    // its counter.
    bool CanCancelMatchSearch() const override { return true; }
    void CancelMatchSearch() override { ++cancels; }
    SharedLogic::PlayerData::CardsData::BattleMode CurrentBattleMode() const override { return {}; }
    std::string CurrentBattleLocationCode() const override { return "map"; }
    Tasks::FrameLoop& loop;
    bool open = false;
    int cancels = 0;
    // Records the requested names, including those whose creation has not finished.
    std::vector<std::string> rooms;
};

struct Platform final : IFriendsPanelPlatform {
    int32_t Gold() const override { return 10; }
    int32_t Gems() const override { return 2; }
    std::string GetAvatarIcon(int32_t avatar) const override { return "avatar" + std::to_string(avatar); }
    // Integer division drops the rest: 500 and 599 both give level 5.
    int32_t ExperienceLevel(int32_t experience) const override { return experience / 100; }
    // Keeps only the latest share, with its three parts split by bars.
    void Share(const std::string& title, const std::string& subject, const std::string& text) override {
        shared = title + "|" + subject + "|" + text;
    }
    // The same value on each call makes room names predictable; two rooms for the same pair of
    // players would get the same name.
    std::string NewGuid() override { return "0123abcd-0000-0000-0000-000000000001"; }
    std::string shared;
};

// Every row is visible: a reload asks the source for each of them.
class AllRowsList final : public Client::Progression::RecycledCellList {
public:
    explicit AllRowsList(Engine::World& w) : world(w) {}
    void SetSource(Client::Progression::IRecycledCellSource* s) override { source = s; }
    // Hides and frees the existing rows before asking for cells, so rows are reused and those left
    // over after the list shrinks stay inactive. Without a source the list ends up empty.
    void ReloadData(float) override {
        ++reloads;
        for (auto& row : rows) row->gameObject().SetActive(false);
        free = rows;
        heights.clear();
        if (!source) return;
        for (int32_t i = 0; i < source->GetNumberOfCells(*this); ++i) {
            heights.push_back(source->GetCellViewSize(*this, i));
            // With every row visible, the data index and the cell index are the same number.
            source->GetCellView(*this, i, i);
        }
    }
    void RefreshActiveCellViews() override {}
    // Takes free rows from the front, so the first cell gets the first row again after a reload,
    // and clones the template only when none are left. A template of another type makes the
    // reference cast throw std::bad_cast.
    Client::Progression::RecycledCellView* GetCellView(const Client::Progression::RecycledCellView& cellTemplate) override {
        const auto& t = dynamic_cast<const FriendPlayerItemUI&>(cellTemplate);
        FriendPlayerItemUI* row = nullptr;
        if (!free.empty()) {
            row = free.front();
            free.erase(free.begin());
        } else {
            row = world.Instantiate(t.gameObject()).GetComponent<FriendPlayerItemUI>();
            rows.push_back(row);
        }
        // A reused row was hidden by the reload, so it has to be switched on here before RowOf can
        // find it.
        row->gameObject().SetActive(true);
        return row;
    }
    float GetScrollPositionForDataIndex(int32_t, bool) const override { return 0; }
    int32_t StartDataIndex() const override { return 0; }
    // Gives -1 for an empty list, which is below StartDataIndex and so describes an empty range.
    int32_t EndDataIndex() const override { return static_cast<int32_t>(heights.size()) - 1; }
    UI::ScrollRect* ScrollRect() const override { return nullptr; }
    void OnBeginDrag(const Client::Progression::PointerEventData&) override { ++drags; }
    void OnDrag(const Client::Progression::PointerEventData&) override { ++drags; }
    void OnEndDrag(const Client::Progression::PointerEventData&) override { ++drags; }
    std::vector<Client::Progression::RecycledCellView*> ActiveCells() const override { return {}; }

    Engine::World& world;
    Client::Progression::IRecycledCellSource* source = nullptr;
    // rows keeps each row ever made, while free holds those not yet handed out in the current
    // reload. Both are plain pointers to components in the world.
    std::vector<FriendPlayerItemUI*> rows, free;
    std::vector<float> heights;
    int reloads = 0, drags = 0;
};

// Makes a complete record, so tests name only what they vary. The fixed avatar and experience lead
// to "avatar3" and level 5 through Platform.
inline M::FriendState Friend(const std::string& id, bool online, int32_t trophies, Status status = Status::InLobby) {
    M::FriendState s;
    s.userId = id;
    s.isOnline = online;
    s.gameStatus = status;
    M::PlayerProfileData p;
    p.nickname = "nick-" + id;
    p.trophyPoints = trophies;
    p.avatar = "3";
    p.experience = 500;
    s.profileData = p;
    return s;
}


}  // namespace Halvrek::Testing::FriendsRig
