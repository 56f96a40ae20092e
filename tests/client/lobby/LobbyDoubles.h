#pragma once
// Scripted stand-ins for the services the lobby reads, each answering what the test sets and
// writing what it was asked to do into a journal.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/lobby/conductor/LobbyServices.h"
#include "client/services/MetaServicePorts.h"
#include "meta/model/MetaModelForward.h"
#include "meta/model/commands/CommandArguments.h"

namespace Halvrek::Client::Lobby::Testing {

struct ScriptedTutorials final : ITutorialDirector {
    bool battleInProgress = false, lobbyInProgress = false, fastStart = false, canReceiveReward = false;
    int rewardsReceived = 0;
    bool IsBattleInProgress() const override { return battleInProgress; }
    bool IsLobbyInProgress() const override { return lobbyInProgress; }
    bool CanFastStartBattle() const override { return fastStart; }
    bool IsCanReceiveRewardForComplete() const override { return canReceiveReward; }
    void ReceiveRewardForComplete() override { ++rewardsReceived; }
};

struct ScriptedEntry final : ILobbyEntryDirector {
    std::vector<LobbyTutorialStartType> checks;
    void CheckStartTutorialIfNeeded(LobbyTutorialStartType t) override { checks.push_back(t); }
};

struct ScriptedDailyLogin final : IDailyLoginRewards {
    bool canView = false, ready = false;
    int saved = 0;
    bool CanViewRewardsToday() const override { return canView; }
    bool HasReadyToClaimReward() const override { return ready; }
    void SaveViewRewardsToday() override { ++saved; }
};

struct ScriptedShop final : IShopAvailability {
    bool freeProduct = false;
    bool affordable = false;
    bool IsFreeProductAvailable() const override { return freeProduct; }
    bool CanBuy(const SharedLogic::Shop::PurchasableProduct&) const override { return affordable; }
};

struct ScriptedRelease final : IReleaseVersionSource {
    std::string version = "1.2.0";
    std::string ReleaseVersion() const override { return version; }
};

struct ScriptedRooms final : IFriendlyBattleRooms {
    std::vector<std::string> calls;
    void JoinPrivateRoom(const std::string& roomId) override { calls.push_back("Join(" + roomId + ")"); }
    void CancelFriendlyBattle(const std::string& userId, SharedLogic::Messages::CancelFriendlyBattleReason r) override {
        calls.push_back("Cancel(" + userId + "," + std::to_string(static_cast<int>(r)) + ")");
    }
};

// Records the meta signals fired, with their arguments as text where they are texts.
struct RecordingMetaSignals final : Services::IMetaSignalPort {
    struct Fired {
        std::string name;
        SharedLogic::MetaModels::CommandArgs args;
    };
    std::vector<Fired> fired;
    void FireMetaSignal(std::string_view name, SharedLogic::MetaModels::CommandArgs args) override {
        fired.push_back({std::string(name), std::move(args)});
    }
    [[nodiscard]] std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& f : fired) out.push_back(f.name);
        return out;
    }
};

// A model held by the test, with what the lobby reads. The model lives in the lobby's
// test-support library; a test that reads its parts includes the model's header itself.
struct HeldModel final : Services::IMetaModelFeed {
    HeldModel();
    ~HeldModel() override;
    HeldModel(const HeldModel&) = delete;
    HeldModel& operator=(const HeldModel&) = delete;

private:
    std::unique_ptr<SharedLogic::MetaModels::MetaModel> owned_;

public:
    SharedLogic::MetaModels::MetaModel& model;
    SharedLogic::MetaModels::MetaModel* CurrentMetaModel() override { return &model; }
    Signals::SignalSubscription SubscribeMetaModelUpdated(std::function<void(SharedLogic::MetaModels::MetaModel&)>) override {
        return {};
    }
};

}  // namespace Halvrek::Client::Lobby::Testing
