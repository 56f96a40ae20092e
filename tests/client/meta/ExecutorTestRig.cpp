// The executor test's set-up, compiled once.
#include "tests/client/meta/ExecutorTestRig.h"

#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Halvrek::Testing::ExecutorTestRig {

// The exception leaves Execute before anything changes, so a test can check what the executor does
// with a command that fails: it must report it, rethrow it and queue nothing.
void ThrowingCommand::Execute() { throw std::runtime_error("broken rule"); }

const SharedLogic::MetaModels::CommandTable& TestTable() {
    // A function-local static is built on the first call and then shared by every fixture. The
    // real entries are copied into a new vector, so the added throwing command never reaches
    // MetaCommandTable itself.
    static const SharedLogic::MetaModels::CommandTable table = [] {
        auto entries = std::vector<SharedLogic::MetaModels::CommandFactoryEntry>(
            SharedLogic::MetaModels::MetaCommandTable().Entries().begin(),
            SharedLogic::MetaModels::MetaCommandTable().Entries().end());
        entries.push_back(
            SharedLogic::MetaModels::MakeCommandEntry<ThrowingCommand,
                                                      SharedLogic::MetaModels::CommandConstructor<>>());
        return SharedLogic::MetaModels::CommandTable(std::move(entries));
    }();
    return table;
}

ExecutorTest::ExecutorTest() {
    binder.Bind<AddGoldSignal, AddGoldCommand>();
    binder.Bind<ThrowSignal, ThrowingCommand>();
    // Comes after the bindings. The executor is also the last member declared, so it is destroyed
    // before the hub, store and timers it was made with.
    executor = Make("1.2.1");
}

ExecutorTest::~ExecutorTest() = default;

std::unique_ptr<Meta::SignalCommandsExecutioner> ExecutorTest::Make(const std::string& version) {
    return std::make_unique<Meta::SignalCommandsExecutioner>(Client::Common::MetaCommandFactory(TestTable()), binder, models, hub, connection, store,
                                                             timers, clock.Function(), version, log);
}

void ExecutorTest::Frame(double dt) {
    // The clock moves first, so a send run by timers.Advance reads the UTC time of its own frame,
    // not of the one before.
    clock.Advance(dt);
    timers.Advance(dt);
}

void ExecutorTest::Frames(double seconds) {
    // Rounds to whole frames: 0.5 s is 31.25 steps, so 31 frames or 0.496 s pass.
    for (int i = 0, n = static_cast<int>(std::lround(seconds / Step)); i < n; ++i) Frame();
}

std::optional<double> ExecutorTest::RunUntilRequest(double limit) {
    const size_t before = hub.requests.size();
    const double end = timers.Now() + limit;
    // The limit is checked before each frame, so the last one may run past it: 0.1 s allows seven
    // frames, 0.112 s.
    while (timers.Now() < end) {
        Frame();
        if (hub.requests.size() > before) return timers.Now();
    }
    return std::nullopt;
}

void ExecutorTest::Fire(int32_t amount) { executor->OnSignal(AddGoldSignal(amount)); }

}  // namespace Halvrek::Testing::ExecutorTestRig
