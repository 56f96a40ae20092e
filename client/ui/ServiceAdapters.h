/*
 * Small adapters that let the informer and leaderboard code work through narrow interfaces instead
 * of the full client services. Each one stores the address of a service it does not own, so that
 * service must live longer than the adapter. Reads fetch the current value on each call, and hub
 * requests return the hub's own task.
 */
#pragma once
// The narrow service interfaces of this folder over the client's real services, for the composition
// root to bind.
#include <memory>

#include "client/connection/HubsDirector.h"
#include "client/services/PlayerData.h"
#include "client/services/PlayerDecks.h"
#include "client/ui/lobby/Informer.h"
#include "client/ui/lobby/LeaderboardDirector.h"
#include "client/web/AuthDirector.h"

namespace Halvrek::Client::UI {

class PlayerDecksBattleMode final : public Lobby::Panels::Informer::IPlayerDecksBattleMode {
public:
    explicit PlayerDecksBattleMode(const PlayerDecks& playerDecks) : playerDecks_(&playerDecks) {}
    // Read from the decks at each call, so a switch of mode is seen without rebuilding the
    // adapter.
    [[nodiscard]] SharedLogic::PlayerData::CardsData::BattleMode CurrentBattleMode() const override { return playerDecks_->CurrentBattleMode; }

private:
    const PlayerDecks* playerDecks_;
};

} // namespace Halvrek::Client::UI

namespace Halvrek::Client::Leaderboard {

class HubsLeaderboard final : public ILeaderboardHub {
public:
    explicit HubsLeaderboard(Network::HubsDirector& hubs) : hubs_(&hubs) {}
    // The region is taken by value and moved on; an empty optional from the hub reaches the caller
    // as it is.
    Tasks::Task<std::optional<SharedLogic::Messages::LeaderboardEntries::Boards>> LoadLeaderboards(Text region) override {
        return hubs_->LoadLeaderboards(std::move(region));
    }
    Tasks::Task<bool> AddLeaderboardEntry(SharedLogic::Messages::LeaderboardEntry entry) override {
        return hubs_->AddLeaderboardEntry(std::move(entry));
    }
    Tasks::Task<std::optional<SharedLogic::Messages::PlayerProfileData>> LoadRemotePlayerProfile(Text userId) override {
        return hubs_->LoadRemotePlayerProfile(std::move(userId));
    }

private:
    Network::HubsDirector* hubs_;
};

// Joins two sources: the id comes from the authentication director, the name and avatar from the
// player data.
class LeaderboardPlayer final : public ILeaderboardPlayer {
public:
    LeaderboardPlayer(const ::Halvrek::Integrations::Auth::AuthDirector& auth, const Services::PlayerData& playerData)
        : auth_(&auth), playerData_(&playerData) {}
    // Can be empty, so the caller has to check it before using the id; the name and the avatar
    // have no such empty state.
    [[nodiscard]] std::optional<std::string> UserId() const override { return auth_->UserId(); }
    [[nodiscard]] std::string Name() const override { return playerData_->Name; }
    [[nodiscard]] int32_t IdAvatar() const override { return playerData_->IdAvatar; }

private:
    const ::Halvrek::Integrations::Auth::AuthDirector* auth_;
    const Services::PlayerData* playerData_;
};

} // namespace Halvrek::Client::Leaderboard
