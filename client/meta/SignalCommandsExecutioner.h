#pragma once
// The client's only writer of the meta model. A fired meta signal runs its bound command at once on
// the client's model; the command's transaction is queued, saved in the preferences store, and sent
// with others in one ApproveCommands batch once additions have been quiet for a second (the send
// loop tries every 5 s, and from the 10th pending transaction every addition tries). Only an approval
// removes transactions from the saved list; after every model installation the saved list is
// executed again on the new model, unless it is a day old or was saved by another version.
//
// Everything runs on the main thread: the waits count the engine's scaled frame time (FrameTimers),
// the comparisons use the injected UTC clock.
//
// Faults of the plain flow that are mended:
// - a saved list that cannot be read is removed (with a log line) instead of failing every model
//   installation, and a batch rejected a second time in a row is dropped from the saved list and
//   reported instead of restarting the client again and again;
// - every queued transaction carries a sequence number that survives a replay, and an approval
//   removes transactions by that number: a model installed while a batch is in flight replaces the
//   transaction objects, and the approval must still remove them (or they are sent and approved twice);
// - a replay leaves the saved list as it was until it has run through, then saves once: a process
//   killed during a replay finds every transaction still saved;
// - a replay skips the saved transactions the new model already holds (its hash is the result hash
//   of one of them: the server approved them but its answer was lost);
// - a batch whose approve call failed (an error answer, a time-out, a lost connection) goes back to
//   the pending queue and is sent again, on top of the problem report and the reconnect watch;
// - a batch waits for a Ready channel and a hub client (a channel is Ready before its hub is
//   connected); one still waiting when the game restarts is dropped, as the pending queue is;
// - a send is bounded: a batch whose channel is not Ready within SendTimeout is sent all the same
//   while there is a hub (the state may belong to a channel that is not the hub's), or goes back to the
//   pending queue without a report when there is none; a call with no answer within SendTimeout counts
//   as a failed call. A connection that is gone without its call ever failing (its client dropped
//   with the call pending) no longer holds the batch for good; an answer that comes after all still
//   removes what it approved.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/hub/ClientLog.h"
#include "client/meta/ExecutorServices.h"
#include "client/meta/FrameTimers.h"
#include "client/meta/IKeyValueStore.h"
#include "client/meta/IMetaSignal.h"
#include "client/meta/MetaCommandFactory.h"
#include "client/meta/SignalsCommandsBinder.h"
#include "meta/model/commands/CommandTable.h"
#include "meta/model/commands/ICommandExecutioner.h"
#include "meta/model/serialization/CommandTransaction.h"
#include "platform/msgpack/DateTime.h"
#include "platform/msgpack/TypeNameRegistry.h"

namespace Halvrek::Meta {

class SignalCommandsExecutioner final : public SharedLogic::MetaModels::ICommandExecutioner {
public:
    static constexpr size_t CommandTransactionMaxCount = 10;
    static constexpr double CommandTransactionMaxCountSendDelay = 1.0;
    static constexpr double CommandTransactionSendTimer = 5.0;
    // Longer than the hub client's own call time-out, which normally answers first.
    static constexpr double SendTimeout = 40.0;

    // A queued transaction and its place in the order of execution, kept through replays.
    struct QueuedTransaction : SharedLogic::MetaModels::CommandTransaction {
        QueuedTransaction(const SharedLogic::MetaModels::CommandTransaction& t, uint64_t sequence)
            : CommandTransaction(t), sequence(sequence) {}
        uint64_t sequence;
    };
    using Transaction = std::shared_ptr<const QueuedTransaction>;
    using Clock = std::function<Wire::DateTime()>;

    // Every collaborator must outlive the executor.
    SignalCommandsExecutioner(Client::Common::MetaCommandFactory commands,
                              const SignalsCommandsBinder& binder, IMetaModelAccess& models, IHubAccess& hubs,
                              IConnectionEvents& connection, IKeyValueStore& preferences, FrameTimers& timers,
                              Clock utcNow, std::string applicationVersion,
                              SharedLogic::Hub::IClientLog& log);
    ~SignalCommandsExecutioner() override;
    SignalCommandsExecutioner(const SignalCommandsExecutioner&) = delete;
    SignalCommandsExecutioner& operator=(const SignalCommandsExecutioner&) = delete;

    // Starts the send loop.
    void Initialize();
    // Subscribes one handler per bound signal type on the hub (OnSignal), in binding order.
    void SubscribeSignals(Signals::SignalHub& hub);
    // Runs the command bound to the signal's type; nothing for an unbound type. A command that throws
    // is reported and rethrown.
    void OnSignal(const IMetaSignal& signal);
    // On RestoreNotApprovedTransactionListSignal: executes the saved list again on the new model.
    void RestoreNotApprovedTransactionList(SharedLogic::MetaModels::MetaModel& metaModel);
    // On GameRestartedSignal: the pending queue and the batches still waiting for a ready channel
    // empty, the saved list stays.
    void OnGameRestarted();
    // Stops the send loop and the pending retry.
    void Dispose();

    void ExecuteCommand(SharedLogic::MetaModels::IMetaCommand& metaCommand,
                        SharedLogic::MetaModels::ICommandExecutionerProvider& provider) override;
    void ExecuteCommand(std::string_view commandType, const SharedLogic::MetaModels::CommandArgs& args,
                        SharedLogic::MetaModels::ICommandExecutionerProvider& provider) override;

    [[nodiscard]] const std::vector<Transaction>& TransactionList() const { return transactionList_; }
    [[nodiscard]] const std::vector<Transaction>& NotApprovedTransactionList() const {
        return notApprovedTransactionList_;
    }
    [[nodiscard]] bool IsSendState() const { return isSendState_; }
    // The options the saved list is read with (they know the table's command names).
    [[nodiscard]] const Wire::SerializerOptions& ReadOptions() const { return readOptions_; }

private:
    void ExecuteCommandAddTransactionToList(std::string_view commandType,
                                            const SharedLogic::MetaModels::CommandArgs& args,
                                            SharedLogic::MetaModels::ArgumentOrder order,
                                            SharedLogic::MetaModels::MetaModel& model,
                                            SharedLogic::MetaRandom& generator, uint64_t sequence = 0);
    void RunCommand(SharedLogic::MetaModels::IMetaCommand& command, SharedLogic::MetaModels::MetaModel& model,
                    SharedLogic::MetaRandom& generator,
                    SharedLogic::MetaModels::ICommandExecutionerProvider& provider);
    void AddTransactionToList(Transaction transaction);
    void SaveNotApprovedTransactionList();
    void ScheduleSendLoop();
    void TrySendTransactionsWithDelay();
    void RetrySend();
    void SendTransactions();
    void WaitReadyThenApprove(uint64_t send);
    void Approve(uint64_t send);
    void OnSendTimedOut(uint64_t send);
    void OnAnswer(uint64_t send, const std::vector<Transaction>& batch, bool approved, const std::string* failure);
    void OnApproveResult(const std::vector<Transaction>& batch, bool approved, const std::string* failure);
    bool DropIfRejectedBefore(const std::vector<Transaction>& batch);
    void RemoveFromLists(const std::vector<Transaction>& batch);
    void RequeueFailed(const std::vector<Transaction>& batch);
    [[nodiscard]] std::string ClassNames(const std::vector<Transaction>& batch) const;

    const Client::Common::MetaCommandFactory commands_;
    const SignalsCommandsBinder& binder_;
    IMetaModelAccess& models_;
    IHubAccess& hubs_;
    IConnectionEvents& connection_;
    IKeyValueStore& preferences_;
    FrameTimers& timers_;
    Clock utcNow_;
    std::string applicationVersion_;
    SharedLogic::Hub::IClientLog& log_;
    Wire::TypeNameRegistry typeNames_;
    Wire::SerializerOptions readOptions_;

    std::vector<Transaction> transactionList_;
    std::vector<Transaction> notApprovedTransactionList_;
    Wire::DateTime lastTrySendTime_;
    Wire::DateTime notApprovedTransactionsSaveTime_;
    std::optional<Wire::DateTime> listModelLoadTime_;  // of the model the queued result hashes were made on
    std::string notApprovedTransactionsVersion_;
    std::optional<FrameTimers::TimerId> retrySend_;
    std::optional<FrameTimers::TimerId> sendLoop_;
    // A batch on its way: waiting for a ready channel (poll), then for the answer; bounded by deadline.
    struct Send {
        std::vector<Transaction> batch;
        std::optional<FrameTimers::TimerId> poll;
        FrameTimers::TimerId deadline = 0;
        bool called = false;
    };
    std::map<uint64_t, Send> sends_;
    uint64_t lastSend_ = 0;
    std::vector<Signals::SignalSubscription> signalSubscriptions_;
    bool isSendState_ = false;
    bool replaying_ = false;
    uint64_t lastSequence_ = 0;
    SharedLogic::MetaModels::MetaModel* currentMetaModel_ = nullptr;
    // Continuations of sends in flight check it: the executor may be gone when an answer arrives.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Halvrek::Meta
