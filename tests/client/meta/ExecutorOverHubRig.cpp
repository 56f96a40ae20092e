// The executor-over-hub test's server book and set-up, compiled once.
#include "tests/client/meta/ExecutorOverHubRig.h"

#include "client/hub/HubArguments.h"
#include "meta/model/commands/CommandsFactory.h"

namespace Halvrek::Testing::ExecutorOverHubRig {

// The names are registered once here; Approve points its serializer options at them, and no other
// method touches them.
ServerBook::ServerBook() { SharedLogic::MetaModels::MetaCommandTable().RegisterTypeNames(names_); }

bool ServerBook::Approve(std::span<const uint8_t> argument) {
    Wire::SerializerOptions options = Wire::SerializerOptions::Default();
    options.TypeNames = &names_;
    const auto batch = std::get<0>(
        SharedLogic::Hub::HubArguments::Read<std::vector<CommandTransaction>>(argument, options));
    // Held from the copy to the write back. Otherwise two batches could start from the same model
    // and the later write would lose the earlier batch's changes.
    std::lock_guard lock(mutex_);
    SharedLogic::MetaModels::MetaModel copy = world_.model;
    // The transactions run in order on one copy, so each sees the results of those before it. If
    // the third of three gives another hash, the function returns before the write back, and the
    // first two leave no trace in the model, the count or the arguments.
    for (const auto& t : batch) {
        SharedLogic::MetaModels::CommandsFactory factory(copy, &world_.settings,
                                                         SharedLogic::MetaModels::MetaCommandTable());
        if (factory.ExecuteCommand(t, false) != t.resultHash) return false;
    }
    world_.model = copy;
    ++approvedBatches_;
    for (const auto& t : batch) approvedArgs_.push_back(t.args);
    return true;
}

std::vector<std::optional<std::vector<SharedLogic::MetaModels::UntaggedValue>>> ServerBook::ApprovedArgs() const {
    std::lock_guard lock(mutex_);
    return approvedArgs_;
}

// Replaces only the model; the batch count and the approved arguments carry on.
void ServerBook::Reset(const SharedLogic::MetaModels::MetaModel& model) {
    std::lock_guard lock(mutex_);
    world_.model = model;
}

// Written out under the lock, so the bytes show the model before or after a whole batch, never
// between.
std::vector<uint8_t> ServerBook::ModelBytes() const {
    std::lock_guard lock(mutex_);
    return SharedLogic::Hub::WritePayload(world_.model);
}

int32_t ServerBook::Gold() const {
    std::lock_guard lock(mutex_);
    return world_.Gold();
}

int ServerBook::ApprovedBatches() const {
    std::lock_guard lock(mutex_);
    return approvedBatches_;
}

ExecutorOverHubTest::ExecutorOverHubTest() {
    // Comes before the executor exists, so that both sides start from the same model when the
    // first transaction is made.
    book.Reset(models.model);
    binder.Bind<AddGoldSignal, AddGoldCommand>();
    server.SetHandler(
        SharedLogic::Hub::HubMethods::ApproveCommands, [this](const SharedLogic::Hub::HubCall& call) {
            return Reply::Answer({static_cast<uint8_t>(book.Approve(call.argument) ? 0xC3 : 0xC2)});
        });
    // The bytes are made anew at each call, so a client that loads after an approval receives a
    // model with that batch applied.
    server.SetHandler(
        SharedLogic::Hub::HubMethods::LoadMetaModel,
        [this](const SharedLogic::Hub::HubCall&) { return Reply::Answer(book.ModelBytes()); });
    executor = std::make_unique<SignalCommandsExecutioner>(Client::Common::MetaCommandFactory(SharedLogic::MetaModels::MetaCommandTable()),
                                                           binder, models, hub, connection, store, timers,
                                                           clock.Function(), "1.4.120", log);
    executor->Initialize();
}

// The executor goes first, while the hub access it was given still has its client. The client
// follows before the base fixture is torn down.
ExecutorOverHubTest::~ExecutorOverHubTest() {
    executor.reset();
    hub.client.reset();
}

void ExecutorOverHubTest::ConnectHub() {
    hub.client = Connect();
    // A bare pointer to what the fixture's channel owns, so it is set again along with the client
    // after each Connect.
    hub.channel = channel.get();
    ASSERT_FALSE(hub.client->Connected().HasError());
}

// A frame is 0.02 s of simulated time, so 50 frames make a second whatever the real time taken.
// The clock moves before the timers, so a timer callback already reads the new time.
void ExecutorOverHubTest::Frame() {
    queue.RunPending();
    clock.Advance(0.02);
    timers.Advance(0.02);
}

void ExecutorOverHubTest::RunFrames(int n) {
    for (int i = 0; i < n; ++i) Frame();
}

size_t ExecutorOverHubTest::Saved() { return SavedList(store, *executor).size(); }

void ExecutorOverHubTest::ReloadModel() {
    auto loaded = hub.client->LoadMetaModel();
    // On failure this leaves only ReloadModel; the calling test goes on with the old model still
    // in place.
    ASSERT_TRUE(Await(loaded));
    models.model = loaded.Get();
    // The random state has to come from the loaded model before the saved list is executed, or the
    // replay would start with the state left by the earlier run.
    models.random = SharedLogic::RandomExtensions::Restore(models.model.lastRandomState.Get());
    executor->RestoreNotApprovedTransactionList(models.model);
}

}  // namespace Halvrek::Testing::ExecutorOverHubRig
