#pragma once
// The executor over a real hub: a server that replays every approved batch on its own copy of the
// model, and the client's executor, hub access and frames. Its set-up is compiled once, in
// ExecutorOverHubRig.cpp.
#include <gtest/gtest.h>

#include <mutex>
#include <span>

#include "meta/model/hub/HubMethodId.h"
#include "client/hub/HubPayloads.h"
#include "meta/model/MetaModel.h"
#include "meta/model/hashing/Hashing.h"
#include "tests/client/hub/support/HubTestSupport.h"
#include "tests/client/meta/ExecutorTestSupport.h"

namespace Halvrek::Testing::ExecutorOverHubRig {

using Meta::SignalCommandsExecutioner;
using SharedLogic::MetaModels::Commands::AddGoldCommand;
using Action = TestHubServer::Action;
using Reply = TestHubServer::Reply;

// The server's side of the meta game: its model, and approval by replay.
class ServerBook {
public:
    ServerBook();

    // Applies the batch when every replayed hash matches; the model is left as it was otherwise.
    bool Approve(std::span<const uint8_t> argument);
    // The server starts from the client's model (a new player's model carries creation times).
    void Reset(const SharedLogic::MetaModels::MetaModel& model);
    [[nodiscard]] std::vector<uint8_t> ModelBytes() const;
    [[nodiscard]] int32_t Gold() const;
    [[nodiscard]] int ApprovedBatches() const;
    // The arguments of every approved transaction, in the order of approval.
    [[nodiscard]] std::vector<std::optional<std::vector<SharedLogic::MetaModels::UntaggedValue>>> ApprovedArgs() const;

private:
    mutable std::mutex mutex_;
    Wire::TypeNameRegistry names_;
    TestModels world_;
    int approvedBatches_ = 0;
    std::vector<std::optional<std::vector<SharedLogic::MetaModels::UntaggedValue>>> approvedArgs_;
};

class RealHub final : public Meta::IHubAccess {
public:
    SharedLogic::Hub::IMetaGameHub* MetaGameHub() override { return client.get(); }
    Rpc::ConnectivityState ChannelState() override {
        return channel ? channel->State() : Rpc::ConnectivityState::Shutdown;
    }
    std::shared_ptr<SharedLogic::Hub::MetaGameHubClient> client;
    Rpc::RpcChannel* channel = nullptr;
};

class ExecutorOverHubTest : public HubServerFixture {
protected:
    ExecutorOverHubTest();
    ~ExecutorOverHubTest() override;

    void ConnectHub();
    // One frame of the client: what the transport posted, then the frame's timers.
    void Frame();
    template <class Pred>
    bool RunUntil(Pred pred) {
        const auto deadline = std::chrono::steady_clock::now() + TestTimeout;
        while (!pred()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frame();
            queue.WaitAndRun(std::chrono::milliseconds(1));
        }
        return true;
    }
    void RunFrames(int n);
    size_t Saved();
    // What the client does after a reconnect: the server's model, installed, and the saved list
    // executed again on it.
    void ReloadModel();

    Meta::SignalsCommandsBinder binder;
    ServerBook book;
    TestModels models;
    RealHub hub;
    RecordingConnection connection;
    Meta::InMemoryKeyValueStore store;
    Meta::FrameTimers timers;
    ManualClock clock;
    std::unique_ptr<SignalCommandsExecutioner> executor;
};

}  // namespace Halvrek::Testing::ExecutorOverHubRig
