/*
 * Runs model commands on the client at once, keeps their transactions until the server approves
 * them, and replays them on a newly delivered model. A signal becomes a command, and its
 * transaction enters both transactionList_ (still to send) and notApprovedTransactionList_ (saved,
 * not yet approved). A full list or the send loop then moves the first into a Send, which waits
 * for the channel, makes the call and ends by answer, timeout or restart. OnGameRestarted is for
 * leaving a model, RestoreNotApprovedTransactionList for the next one. Sequence numbers tie a
 * batch to the lists across replays.
 */
#include "client/meta/SignalCommandsExecutioner.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "client/meta/NotApprovedTransactionStore.h"
#include "meta/model/IPostExecutionEvents.h"
#include "meta/model/MetaModel.h"
#include "meta/model/commands/CommandExecutionerProvider.h"
#include "meta/model/commands/IMetaCommand.h"
#include "meta/model/hashing/Hashing.h"
#include "meta/model/random/RandomExtensions.h"
#include "platform/msgpack/TimeSpan.h"

namespace Halvrek::Meta {

namespace Store = NotApprovedTransactionStore;
using namespace SharedLogic::MetaModels;
using SharedLogic::MetaRandom;
using SharedLogic::Hub::LogChannel;
namespace RandomExtensions = SharedLogic::RandomExtensions;

namespace {

std::string_view ShortName(std::string_view fullName) {
    const size_t dot = fullName.rfind('.');
    return dot == std::string_view::npos ? fullName : fullName.substr(dot + 1);
}

std::string Describe(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& x) {
        return x.what();
    } catch (...) {
        return "unknown error";
    }
}

// Copies only the CommandTransaction part of each entry; the sequence is a matter of this process
// and is neither saved nor sent.
std::vector<CommandTransaction> Values(const std::vector<SignalCommandsExecutioner::Transaction>& list) {
    std::vector<CommandTransaction> out;
    out.reserve(list.size());
    for (const auto& t : list) out.push_back(*t);
    return out;
}

// What a batch asks for, whatever model it ran on: the commands and their arguments.
std::string BatchSignature(const std::vector<SignalCommandsExecutioner::Transaction>& batch) {
    // The result hash is left out because a replay on another model makes a new one; the same
    // commands with the same arguments must give the same signature before and after a restart.
    std::vector<CommandTransaction> requests;
    for (const auto& t : batch) requests.emplace_back(t->commandType, t->args, std::nullopt);
    return SharedLogic::Hashing::GenerateHash(Wire::MessagePackSerializer::Serialize(requests));
}

}  // namespace

// Starts nothing by itself: the send loop runs from Initialize on, and signals arrive from
// SubscribeSignals on.
SignalCommandsExecutioner::SignalCommandsExecutioner(
    Client::Common::MetaCommandFactory commands, const SignalsCommandsBinder& binder, IMetaModelAccess& models,
    IHubAccess& hubs, IConnectionEvents& connection, IKeyValueStore& preferences, FrameTimers& timers,
    Clock utcNow, std::string applicationVersion, SharedLogic::Hub::IClientLog& log)
    : commands_(commands),
      binder_(binder),
      models_(models),
      hubs_(hubs),
      connection_(connection),
      preferences_(preferences),
      timers_(timers),
      utcNow_(std::move(utcNow)),
      applicationVersion_(std::move(applicationVersion)),
      log_(log),
      readOptions_(Wire::SerializerOptions::Default()) {
    // LoadList can only read commands whose type names are known, so the names are registered
    // here. readOptions_ keeps a pointer to the member typeNames_, which ties it to this object.
    commands_.Commands().RegisterTypeNames(typeNames_);
    readOptions_.TypeNames = &typeNames_;
    transactionList_.reserve(CommandTransactionMaxCount);
    notApprovedTransactionList_.reserve(CommandTransactionMaxCount);
}

SignalCommandsExecutioner::~SignalCommandsExecutioner() {
    Dispose();
    // The callback of a pending approval holds a weak pointer to alive_ and does nothing once it
    // is gone; without this reset a late answer would reach a destroyed object.
    alive_.reset();
}

void SignalCommandsExecutioner::Initialize() {
    ScheduleSendLoop();
}

void SignalCommandsExecutioner::SubscribeSignals(Signals::SignalHub& hub) {
    signalSubscriptions_ = binder_.SubscribeAll(hub, [this](const IMetaSignal& signal) { OnSignal(signal); });
}

// The timers and subscriptions hold callbacks that capture `this`, so they go first. The batches
// dropped with sends_ are not lost: their transactions stay in notApprovedTransactionList_ and in
// the store until they are approved.
void SignalCommandsExecutioner::Dispose() {
    signalSubscriptions_.clear();
    if (retrySend_) timers_.Cancel(*retrySend_);
    if (sendLoop_) timers_.Cancel(*sendLoop_);
    retrySend_.reset();
    sendLoop_.reset();
    // Sends on their way stop waiting; an answer still to come is ignored unless it approves.
    for (const auto& entry : sends_) {
        if (entry.second.poll) timers_.Cancel(*entry.second.poll);
        timers_.Cancel(entry.second.deadline);
    }
    sends_.clear();
}

void SignalCommandsExecutioner::OnSignal(const IMetaSignal& signal) {
    const std::string* commandType = binder_.Find(signal);
    if (!commandType) return;
    ExecuteCommandAddTransactionToList(*commandType, signal.GetArgs(), ArgumentOrder::Constructor,
                                       models_.MetaModel(), models_.Random());
}

// Runs a command from within another one, on the model that RunCommand last set, so an outer
// command must have run first. No transaction is queued for it: only the outer command is sent and
// replayed.
void SignalCommandsExecutioner::ExecuteCommand(IMetaCommand& metaCommand,
                                               ICommandExecutionerProvider& provider) {
    RunCommand(metaCommand, *currentMetaModel_, models_.Random(), provider);
}

void SignalCommandsExecutioner::ExecuteCommand(std::string_view commandType, const CommandArgs& args,
                                               ICommandExecutionerProvider& provider) {
    provider.ExecuteCommand(commands_.InstantiateCommand(commandType, args));
}

// The order matters: run, make the transaction, queue and save it, then raise the events. A
// command that throws leaves before its transaction is made, so it is never queued. Sequence 0
// asks for the next number; a replay passes the number the transaction had before.
void SignalCommandsExecutioner::ExecuteCommandAddTransactionToList(std::string_view commandType,
                                                                   const CommandArgs& args,
                                                                   ArgumentOrder order, MetaModel& model,
                                                                   MetaRandom& generator, uint64_t sequence) {
    currentMetaModel_ = &model;
    auto command = commands_.InstantiateCommand(commandType, args, order);
    PostExecuteActions queue;
    CommandExecutionerProvider provider(*this, queue);
    RunCommand(*command, model, generator, provider);
    const auto made = command->CreateTransaction();
    // Saved beside the list, so that a later restore can hash the delivered model under the load
    // time these result hashes were made with.
    listModelLoadTime_ = model.loadTime;
    AddTransactionToList(std::make_shared<const QueuedTransaction>(
        CommandTransaction(made->GetCommandType(), made->GetArgs(), made->GetResultHash()),
        sequence != 0 ? sequence : ++lastSequence_));
    // The screens see the change only now, after the transaction is queued and saved.
    if (auto* events = dynamic_cast<IPostExecutionEvents*>(command.get()))
        events->InvokePostExecutionEvents();
}

void SignalCommandsExecutioner::RunCommand(IMetaCommand& command, MetaModel& model, MetaRandom& generator,
                                           ICommandExecutionerProvider& provider) {
    currentMetaModel_ = &model;
    command.Initialize(model, models_.GameSettings(), generator, provider, provider.GetPostExecuteActions());
    try {
        command.Execute();
    } catch (const std::exception& e) {
        // The error goes on to the caller after the restart is asked for and reported; a restore
        // relies on that to put its list back.
        connection_.RestartGameAfterModelDesync();
        const std::string_view type = command.GetCommandType();
        connection_.SendProblemInfo(
            ConnectionProblem::ExecuteCommandException,
            fmt::format("{} : Source: {} Message: {} StackTrace: ", ShortName(type), type, e.what()));
        log_.Write(LogChannel::Error, fmt::format("{} failed: {}", type, e.what()));
        throw;
    }
    // The generator's state becomes part of the model once a command has succeeded, and before the
    // transaction with its result hash is asked for. A command that throws does not get here.
    model.lastRandomState = RandomExtensions::GetState(generator);
}

// Both lists share the same object. Each new command also moves lastTrySendTime_, so the send
// delay counts from the latest command and a steady run of them keeps putting the send off, unless
// a send is already under way.
void SignalCommandsExecutioner::AddTransactionToList(Transaction transaction) {
    const Wire::DateTime now = utcNow_();
    lastTrySendTime_ = now;
    transactionList_.push_back(transaction);
    if (replaying_) {
        // The replay saves the whole list once it has run through, and sends after that.
        notApprovedTransactionList_.push_back(std::move(transaction));
        return;
    }
    // Saved before any send attempt, so that nothing is ever sent that a restart would not find.
    notApprovedTransactionList_.push_back(std::move(transaction));
    notApprovedTransactionsSaveTime_ = now;
    SaveNotApprovedTransactionList();
    if (transactionList_.size() >= CommandTransactionMaxCount) TrySendTransactionsWithDelay();
}

void SignalCommandsExecutioner::SaveNotApprovedTransactionList() {
    if (listModelLoadTime_) Store::SaveModelTime(preferences_, *listModelLoadTime_);
    Store::Save(preferences_, Values(notApprovedTransactionList_), notApprovedTransactionsSaveTime_,
                applicationVersion_);
}

void SignalCommandsExecutioner::ScheduleSendLoop() {
    sendLoop_ = timers_.After(CommandTransactionSendTimer, [this] {
        // The next round is scheduled before the attempt, so an exception from the send does not
        // end the loop.
        sendLoop_.reset();
        ScheduleSendLoop();
        TrySendTransactionsWithDelay();
    });
}

void SignalCommandsExecutioner::TrySendTransactionsWithDelay() {
    if (transactionList_.empty()) return;
    const Wire::DateTime now = utcNow_();
    // With a send already under way the delay does not apply: what has gathered since goes out at
    // once as a batch of its own.
    if (isSendState_) {
        lastTrySendTime_ = now;
        SendTransactions();
        return;
    }
    // The delay must be exceeded, not just reached. If it were 2 s, a command at 10 s would hold
    // back an attempt at exactly 12 s and start another wait.
    if (!(now > lastTrySendTime_ + Wire::TimeSpan::FromSeconds(CommandTransactionMaxCountSendDelay))) {
        RetrySend();
        return;
    }
    SendTransactions();
}

// Keeps one retry at most by cancelling the one before. The timer counts scaled frame time while
// the check in TrySendTransactionsWithDelay reads the UTC clock, so a retry can come too early; it
// then simply schedules the next.
void SignalCommandsExecutioner::RetrySend() {
    if (retrySend_) timers_.Cancel(*retrySend_);
    retrySend_ = timers_.After(CommandTransactionMaxCountSendDelay, [this] {
        retrySend_.reset();
        TrySendTransactionsWithDelay();
    });
}

// Without a hub the queue stays as it is for a later attempt. Otherwise the whole queue becomes
// one batch under a new id, by which its timers and its answer find it again, while its
// transactions stay in notApprovedTransactionList_ until approved.
void SignalCommandsExecutioner::SendTransactions() {
    if (!hubs_.MetaGameHub()) return;
    const uint64_t id = ++lastSend_;
    Send& send = sends_[id];
    send.batch = transactionList_;
    transactionList_.clear();
    isSendState_ = true;
    // Set before the wait begins, because that call can get as far as an answer at once, which
    // cancels the deadline and erases the entry. `send` must not be used after it.
    send.deadline = timers_.After(SendTimeout, [this, id] { OnSendTimedOut(id); });
    WaitReadyThenApprove(id);
}

void SignalCommandsExecutioner::WaitReadyThenApprove(uint64_t id) {
    const auto send = sends_.find(id);
    if (send == sends_.end()) return;
    send->second.poll.reset();
    // A channel may be Ready before its hub is connected (a restart's connect in progress): that is no
    // failed call, the batch waits for both.
    if (hubs_.ChannelState() == Rpc::ConnectivityState::Ready && hubs_.MetaGameHub()) {
        Approve(id);
        return;
    }
    // A wait of 0 made while timers run comes up in the next frame, so this polls once per frame
    // until the channel and hub are there or the deadline ends the wait.
    send->second.poll = timers_.After(0, [this, id] { WaitReadyThenApprove(id); });
}

void SignalCommandsExecutioner::Approve(uint64_t id) {
    Send& send = sends_.at(id);
    // From here on the server may have seen the batch: a restart leaves this send alone, and a
    // timeout reports it as a failed call.
    send.called = true;
    // A copy, since OnAnswer erases the entry that owns the batch while still using it. The
    // callback below carries its own copy too, so an approval that comes after the timeout can
    // still say which transactions it covers.
    const std::vector<Transaction> batch = send.batch;
    SharedLogic::Hub::IMetaGameHub* hub = hubs_.MetaGameHub();
    if (!hub) {
        const std::string failure = "no hub client";
        OnAnswer(id, batch, false, &failure);
        return;
    }
    Rpc::Pending<bool> answer;
    try {
        answer = hub->ApproveCommands(Values(batch));
    } catch (const std::exception& e) {
        const std::string failure = e.what();
        OnAnswer(id, batch, false, &failure);
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    answer.Then([this, alive, id, batch](const Rpc::Pending<bool>& result) {
        if (!alive.lock()) return;
        if (result.HasError()) {
            const std::string failure = Describe(result.Error());
            OnAnswer(id, batch, false, &failure);
        } else {
            OnAnswer(id, batch, result.Get(), nullptr);
        }
    });
}

// The entry in sends_ decides between answer and timeout: whichever comes first erases it, so the
// result of a send is handled once.
void SignalCommandsExecutioner::OnAnswer(uint64_t id, const std::vector<Transaction>& batch, bool approved,
                                         const std::string* failure) {
    const auto send = sends_.find(id);
    if (send != sends_.end()) {
        timers_.Cancel(send->second.deadline);
        sends_.erase(send);
        OnApproveResult(batch, approved, failure);
        return;
    }
    // The send timed out and its batch was queued again; an approval that comes after all still holds.
    if (failure || !approved) return;
    log_.Write(LogChannel::ApprovedCommands, fmt::format("Commands: {} Approved: True (late)", ClassNames(batch)));
    RemoveFromLists(batch);
    SaveNotApprovedTransactionList();
}

// A call made while the first period runs has only the rest of that period for its answer. If none
// was made by then and there is a hub, it is made here with a full new period, so a send can last
// two periods in all.
void SignalCommandsExecutioner::OnSendTimedOut(uint64_t id) {
    const auto send = sends_.find(id);
    if (send == sends_.end()) return;
    Send& waiting = send->second;
    if (waiting.poll) timers_.Cancel(*waiting.poll);
    waiting.poll.reset();
    const std::string_view state = Rpc::ConnectivityStateName(hubs_.ChannelState());
    if (!waiting.called && hubs_.MetaGameHub()) {
        // The channel's state is only a hint (one dropped under a live hub stays Shutdown): the call,
        // bounded in its turn, tells.
        log_.Write(LogChannel::Network,
                   fmt::format("The hub channel was not Ready within {} s ({}); the commands are sent all the same",
                               SendTimeout, state));
        // The new deadline must be in place before Approve, which may answer at once and cancel
        // it.
        waiting.deadline = timers_.After(SendTimeout, [this, id] { OnSendTimedOut(id); });
        Approve(id);
        return;
    }
    const std::vector<Transaction> batch = std::move(waiting.batch);
    const bool called = waiting.called;
    sends_.erase(send);
    if (called) {
        const std::string failure = fmt::format("no answer within {} s", SendTimeout);
        OnApproveResult(batch, false, &failure);
        return;
    }
    // No hub any more and no call made: nothing to report; the batch waits in the queue for a hub.
    log_.Write(LogChannel::Network,
               fmt::format("No hub within {} s ({}); the commands wait for the next send", SendTimeout, state));
    RequeueFailed(batch);
    isSendState_ = false;
}

// A failure says nothing about the commands, so they go back to the queue. A rejection does not
// queue them again: they stay in the saved list, to be replayed after the restart, unless this was
// the second one. An approval takes them out of both lists.
void SignalCommandsExecutioner::OnApproveResult(const std::vector<Transaction>& batch, bool approved,
                                                const std::string* failure) {
    const std::string_view state = Rpc::ConnectivityStateName(hubs_.ChannelState());
    if (failure) {
        log_.Write(LogChannel::Network,
                   fmt::format("Request approve command failed. ChannelState: {}\n{}", state, *failure));
        connection_.SendProblemInfo(ConnectionProblem::CommandsApprovedRequestProblem,
                                    fmt::format("ChannelState: {} Exception: {}", state, *failure));
        connection_.CommandsApprovedRequestProblem();
        RequeueFailed(batch);
    } else if (!approved) {
        const std::string names = ClassNames(batch);
        log_.Write(LogChannel::ApprovedCommands, fmt::format("Commands: {} Approved: False", names));
        // Decided before the restart is asked for, so that the restore finds the list already
        // without a batch that was dropped.
        const bool dropped = DropIfRejectedBefore(batch);
        connection_.SendProblemInfo(
            ConnectionProblem::CommandsNotApproved,
            dropped ? names + " (rejected again: dropped from the saved commands)" : names);
        connection_.RestartGameAfterModelDesync();
    }
    if (approved) {
        RemoveFromLists(batch);
        // An approval clears the mark, so only two rejections of the same batch with no approval
        // between them drop it. The save that follows makes the deletion durable.
        preferences_.DeleteKey(Store::RejectedBatchSaveKey);
        SaveNotApprovedTransactionList();
    }
    isSendState_ = false;
}

// The first rejection of commands A, B stores their signature and returns false. If A, B are
// rejected again after the replay, the signature matches and they are dropped. A batch A, B, C has
// another signature, so it replaces the mark and counts as a first rejection.
bool SignalCommandsExecutioner::DropIfRejectedBefore(const std::vector<Transaction>& batch) {
    const std::string signature = BatchSignature(batch);
    if (Store::LoadText(preferences_, Store::RejectedBatchSaveKey) != signature) {
        Store::SaveText(preferences_, Store::RejectedBatchSaveKey, signature);
        preferences_.Save();
        return false;
    }
    RemoveFromLists(batch);
    preferences_.DeleteKey(Store::RejectedBatchSaveKey);
    SaveNotApprovedTransactionList();
    log_.Write(LogChannel::Error,
               fmt::format("Dropped commands the server rejected twice: {}", ClassNames(batch)));
    return true;
}

void SignalCommandsExecutioner::RemoveFromLists(const std::vector<Transaction>& batch) {
    // By sequence: a replay since the send has put new objects in place of the batch's.
    const auto inBatch = [&](const Transaction& t) {
        return std::any_of(batch.begin(), batch.end(),
                           [&](const Transaction& b) { return b->sequence == t->sequence; });
    };
    std::erase_if(notApprovedTransactionList_, inBatch);
    // The queue is cleaned as well, because a batch that timed out or was replayed may be pending
    // again when its approval comes.
    std::erase_if(transactionList_, inBatch);
}

void SignalCommandsExecutioner::RequeueFailed(const std::vector<Transaction>& batch) {
    // What of the batch is still unapproved and not pending again (a replay queues everything anew)
    // goes back to the front of the queue, in its order, as the current objects.
    std::vector<Transaction> again;
    // With batch 1, 2, queue 3 and transaction 1 approved in the meantime, only 2 is still in the
    // unapproved list, and the queue becomes 2, 3. Keeping the order matters because each result
    // hash builds on the commands before it.
    for (const auto& b : batch) {
        const auto same = [&](const Transaction& t) { return t->sequence == b->sequence; };
        if (std::any_of(transactionList_.begin(), transactionList_.end(), same)) continue;
        const auto saved = std::find_if(notApprovedTransactionList_.begin(), notApprovedTransactionList_.end(), same);
        if (saved != notApprovedTransactionList_.end()) again.push_back(*saved);
    }
    transactionList_.insert(transactionList_.begin(), again.begin(), again.end());
}

std::string SignalCommandsExecutioner::ClassNames(const std::vector<Transaction>& batch) const {
    std::string out;
    for (const auto& t : batch) {
        if (!out.empty()) out += ", ";
        out += ShortName(t->commandType.value_or(""));
    }
    return out;
}

// Brings a newly delivered model up to what the player had done: reads the saved list, drops it if
// stale, skips what the model already holds, and runs the rest through the normal command path
// with saving and sending held back. An error from a command is passed on after the list in memory
// is put back.
void SignalCommandsExecutioner::RestoreNotApprovedTransactionList(MetaModel& metaModel) {
    transactionList_.clear();
    const Wire::DateTime now = utcNow_();
    // A missing version counts as the running one. A list from another version is not even read,
    // and is replaced in the store at the end.
    notApprovedTransactionsVersion_ = Store::LoadVersion(preferences_).value_or(applicationVersion_);
    const bool otherVersion = notApprovedTransactionsVersion_ != applicationVersion_;

    const Wire::DateTime saveTime = Store::LoadTime(preferences_).value_or(now);
    std::vector<CommandTransaction> saved;
    if (!otherVersion) {
        try {
            saved = Store::LoadList(preferences_, readOptions_);
        } catch (const std::exception& e) {
            // Left in place it would fail every model installation from now on.
            log_.Write(LogChannel::Error,
                       fmt::format("Dropped the saved unapproved commands, they do not read: {}", e.what()));
        }
    }
    // A list exactly one day old is already too old. A missing or unreadable time counts as now,
    // which keeps the list.
    if (now - saveTime >= Wire::TimeSpan::FromDays(1)) saved.clear();
    if (otherVersion || saved.empty()) preferences_.DeleteKey(Store::RejectedBatchSaveKey);

    // The model may already hold a prefix of the list: the server approved it and its answer was lost.
    // Its hash is then the result hash of the prefix's last transaction.
    if (!saved.empty()) {
        // Hashed under the load time the saved hashes were made with; the delivery set a new one.
        const Wire::DateTime delivered = metaModel.loadTime;
        metaModel.loadTime = Store::LoadModelTime(preferences_).value_or(delivered);
        const std::string modelHash = SharedLogic::Hashing::GenerateHash(metaModel);
        metaModel.loadTime = delivered;
        // Searched from the end to find the longest prefix. With result hashes h1, h2, h3 and a
        // model hash of h2, the match is at i = 1, the first two are erased and only the third is
        // run. With no match all are run.
        for (size_t i = saved.size(); i-- > 0;) {
            if (saved[i].resultHash != modelHash) continue;
            log_.Write(LogChannel::ApprovedCommands,
                       fmt::format("The model holds {} saved commands already; they are not executed again", i + 1));
            saved.erase(saved.begin(), saved.begin() + static_cast<std::ptrdiff_t>(i + 1));
            break;
        }
    }

    // Each saved transaction keeps its sequence when the list in memory is the saved one (they end alike).
    std::vector<uint64_t> sequences(saved.size(), 0);
    const std::vector<Transaction> previous = std::move(notApprovedTransactionList_);
    // Aligned at the end, as the saved list may have lost its front: with 5, 6, 7 in memory and
    // two saved, they are compared with 6 and 7 and take over those numbers. That lets an answer
    // to a batch sent before the replay still find its transactions; one that differs gets a new
    // number.
    for (size_t i = 0; i < saved.size() && saved.size() <= previous.size(); ++i) {
        const Transaction& p = previous[previous.size() - saved.size() + i];
        if (p->commandType == saved[i].commandType && p->args == saved[i].args) sequences[i] = p->sequence;
    }
    for (auto& s : sequences)
        if (s == 0) s = ++lastSequence_;

    notApprovedTransactionList_.clear();
    replaying_ = true;
    static const CommandArgs none;
    try {
        for (size_t i = 0; i < saved.size(); ++i)
            ExecuteCommandAddTransactionToList(saved[i].commandType.value_or(""),
                                               saved[i].args ? *saved[i].args : none, ArgumentOrder::Transaction,
                                               metaModel, models_.Random(), sequences[i]);
    } catch (...) {
        // The store still holds the saved list; in memory it stands as it was read, not half replayed.
        replaying_ = false;
        transactionList_.clear();
        notApprovedTransactionList_.clear();
        // The sequences are kept here too, so that the next restore can match this list again.
        for (size_t i = 0; i < saved.size(); ++i)
            notApprovedTransactionList_.push_back(std::make_shared<const QueuedTransaction>(saved[i], sequences[i]));
        throw;
    }
    replaying_ = false;
    // One save for the whole replay.
    notApprovedTransactionsSaveTime_ = now;
    // Only the list's key is deleted, which is enough because LoadList takes a missing key as an
    // empty list. The save also makes the deletion of the rejection mark durable.
    if (notApprovedTransactionList_.empty()) {
        preferences_.DeleteKey(Store::NotApprovedTransactionsSaveKey);
        preferences_.Save();
    } else {
        SaveNotApprovedTransactionList();
    }
    // The size check was skipped for each replayed command, so it is made up for here.
    if (transactionList_.size() >= CommandTransactionMaxCount) TrySendTransactionsWithDelay();
}

// Empties the send queue but not notApprovedTransactionList_, from which the next restore takes
// its sequences.
void SignalCommandsExecutioner::OnGameRestarted() {
    transactionList_.clear();
    // A batch still waiting for its channel belongs to the model the restart leaves: the saved list is
    // replayed on the next one. Sent now it would go out beside that replay, on no hub or a hub being made.
    for (auto it = sends_.begin(); it != sends_.end();) {
        // A batch already sent cannot be taken back, so its entry stays to receive the answer, and
        // isSendState_ stays set as long as such a send is left.
        if (it->second.called) {
            ++it;
            continue;
        }
        if (it->second.poll) timers_.Cancel(*it->second.poll);
        timers_.Cancel(it->second.deadline);
        it = sends_.erase(it);
    }
    if (sends_.empty()) isSendState_ = false;
}

}  // namespace Halvrek::Meta
