#pragma once
// The executor test's world: the real command table with one command that throws, a hub answered by
// hand, a clock moved frame by frame. Its set-up is compiled once, in ExecutorTestRig.cpp.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tests/client/meta/ExecutorTestSupport.h"
#include "tests/client/meta/FakeHub.h"

namespace Halvrek::Testing::ExecutorTestRig {

using SharedLogic::MetaModels::Commands::AddGoldCommand;

class ThrowingCommand final : public SharedLogic::MetaModels::BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.Tests.ThrowingCommand";
    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;
};
struct ThrowSignal final : Meta::IMetaSignal {
    [[nodiscard]] SharedLogic::MetaModels::CommandArgs GetArgs() const override { return {}; }
};
struct UnboundSignal final : Meta::IMetaSignal {
    [[nodiscard]] SharedLogic::MetaModels::CommandArgs GetArgs() const override { return {}; }
};

// The application's command table and the throwing command.
const SharedLogic::MetaModels::CommandTable& TestTable();

class ExecutorTest : public ::testing::Test {
protected:
    static constexpr double Step = 0.016;

    ExecutorTest();
    ~ExecutorTest() override;

    std::unique_ptr<Meta::SignalCommandsExecutioner> Make(const std::string& version);
    void Frame(double dt = Step);
    void Frames(double seconds);
    // The frame time at which the next approve request goes out; none within `limit` seconds.
    std::optional<double> RunUntilRequest(double limit = 12);
    void Fire(int32_t amount);

    Meta::SignalCommandsExecutioner& E() { return *executor; }

    Meta::SignalsCommandsBinder binder;
    TestModels models;
    FakeHub hub;
    RecordingConnection connection;
    Meta::InMemoryKeyValueStore store;
    Meta::FrameTimers timers;
    ManualClock clock;
    RecordingLog log;
    std::unique_ptr<Meta::SignalCommandsExecutioner> executor;
};

}  // namespace Halvrek::Testing::ExecutorTestRig
