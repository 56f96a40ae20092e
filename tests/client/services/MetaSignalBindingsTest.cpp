// Every meta signal against the command table: the command it runs, the values it hands out in
// constructor order, and that the table builds that command from them. Then firing through the hub.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <typeindex>

#include "client/meta/SignalsCommandsBinder.h"
#include "client/services/MetaSignalBindings.h"
#include "client/services/MetaSignals.h"
#include "meta/model/commands/IMetaCommand.h"
#include "meta/rules/commands/MetaCommandTable.h"
#include "platform/tasks/FrameLoop.h"
#include "tests/client/services/MetaSignalCases.h"

namespace Halvrek::Testing {
namespace {

namespace S = Client::SharedMetaModel::Signals;
using S::BattleMode;
using S::RewardSource;
using S::RuneType;
using SharedLogic::MetaModels::CommandArgs;
using SharedLogic::MetaModels::CommandArguments::Args;
using Texts = std::vector<std::string>;
using Ints = std::vector<int32_t>;

using MetaSignalCases::Case;
using MetaSignalCases::Table;

TEST(MetaSignalBindingsTest, EverySignalRunsItsOwnCommandWithItsArgumentsInConstructorOrder) {
    Meta::SignalsCommandsBinder binder;
    Client::MetaSignalBindings::BindSignalsAndCommands(binder);
    const auto table = Table();
    // These stop the test before the loop, which uses one index for both the table and the
    // binder's order. With unequal sizes it would read past the end or leave bindings unchecked.
    ASSERT_EQ(table.size(), 130u);
    ASSERT_EQ(binder.SignalToCommand.size(), 130u);
    ASSERT_EQ(binder.order.size(), 130u);

    // Insert reports false for a name already in the set, so a passing run proves that no two
    // signals share a command.
    std::set<std::string_view> commands;
    for (size_t i = 0; i < table.size(); ++i) {
        const Case& c = table[i];
        SCOPED_TRACE(std::string(c.command));
        EXPECT_EQ(binder.order[i], c.type) << "binding order";
        // A null result means the signal's type is unbound, so it has to be ruled out before the
        // name is read through the pointer.
        const std::string* bound = binder.Find(*c.signal);
        ASSERT_NE(bound, nullptr);
        EXPECT_EQ(*bound, c.command);
        EXPECT_TRUE(commands.insert(c.command).second) << "command bound twice";
        EXPECT_EQ(c.signal->GetArgs(), c.expected);
        // Builds the real command from what the signal itself hands out, taken by position. This
        // catches a signal that agrees with its row but not with the command's constructor; the
        // command made must then report the name it was asked for by.
        const auto made = SharedLogic::MetaModels::MetaCommandTable().Create(
            c.command, c.signal->GetArgs(), SharedLogic::MetaModels::ArgumentOrder::Constructor);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetCommandType(), c.command);
    }
}

TEST(MetaSignalBindingsTest, BasesAndUnboundSignalsHaveNoCommand) {
    Meta::SignalsCommandsBinder binder;
    Client::MetaSignalBindings::BindSignalsAndCommands(binder);
    // Binding a derived signal does not bind its base: SpendGoldSignal has a command below, while
    // SpendResourceSignal has none.
    EXPECT_EQ(binder.Find(S::SpendResourceSignal(50)), nullptr);
    EXPECT_EQ(binder.Find(S::AddResourceSignal(50)), nullptr);
    EXPECT_EQ(binder.Find(S::WarPassIssueRewardSignal(1, 2)), nullptr);
    EXPECT_EQ(binder.Find(S::SetDynamicsVictoriesMetaSignal(1, 3)), nullptr);
    EXPECT_EQ(binder.Find(S::CheckStateNationsMetaSignal()), nullptr);
    EXPECT_EQ(binder.Find(S::ClearBotDecksSignal()), nullptr);
    // A derived signal finds its own entry, not its base's.
    EXPECT_EQ(*binder.Find(S::SpendGoldSignal(50)), "Halvrek.SharedLogic.MetaModels.Commands.SpendGoldCommand");
    // Having no command does not keep a signal from handing out its arguments.
    EXPECT_EQ(S::SetDynamicsVictoriesMetaSignal(1, 3).GetArgs(), Args(1, 3));
    EXPECT_EQ(S::CheatSetGradeCommanderMetaSignal("cmd", 4).GetArgs(), Args(std::string("cmd"), 4));
}

TEST(MetaSignalBindingsTest, BindingTwiceFails) {
    Meta::SignalsCommandsBinder binder;
    Client::MetaSignalBindings::BindSignalsAndCommands(binder);
    // The full binding above already covers the resource signals, so repeating that one group is
    // enough to throw.
    EXPECT_THROW(Client::MetaSignalBindings::BindResourceModel(binder), std::logic_error);
}

TEST(MetaSignalBindingsTest, CardExperienceIsCarriedInMillionthsTruncatedTowardZero) {
    struct Value {
        float given;
        int32_t carried;
    };
    // The negative value tells truncation from rounding down: -0.0000015 is about -1.5 millionths,
    // which must give -1, where rounding down would give -2.
    for (const Value v : {Value{0.25f, 250000}, Value{-0.0000015f, -1}, Value{1.0f, 1000000}, Value{0.0f, 0}}) {
        const S::AddExperienceCardMetaSignal s("c", v.given, 0, 1);
        EXPECT_EQ(s.value, v.carried) << v.given;
    }
}

TEST(MetaSignalBindingsTest, TrophyRoadRewardHandsOutVisualIdLast) {
    // The three integers differ because their types are alike, so only the values can reveal a
    // swap.
    EXPECT_EQ(S::IssueTrophyRoadRewardSignal(2, 1, 7).GetArgs(), Args(2, 1, 7));
}

TEST(MetaSignalBindingsTest, BindingDeclaresOnTheHubAndSubscribesInOrder) {
    Tasks::FrameLoop loop;
    Signals::SignalHub hub(loop, "app");
    // Given a hub, the binder also declares the signals it binds. Bases and unbound signals stay
    // undeclared there, which is what makes the last Fire throw.
    Meta::SignalsCommandsBinder binder(hub);
    Client::MetaSignalBindings::BindSignalsAndCommands(binder);
    EXPECT_TRUE(hub.IsDeclared<S::AddGoldSignal>());
    EXPECT_TRUE(hub.IsDeclared<S::AddAutoBattlesByAdsMetaSignal>());
    EXPECT_FALSE(hub.IsDeclared<S::SpendResourceSignal>());
    EXPECT_FALSE(hub.IsDeclared<S::CheckStateNationsMetaSignal>());

    // Declared before the subscriptions, whose handler writes to it by reference, so that it is
    // destroyed after them.
    std::vector<std::type_index> seen;
    auto subscriptions =
        binder.SubscribeAll(hub, [&](const Meta::IMetaSignal& s) { seen.emplace_back(typeid(s)); });
    EXPECT_EQ(subscriptions.size(), 130u);
    hub.Fire(S::SpendGoldSignal(50));
    hub.Fire(S::CheckStateCardsSignal());
    // Both signals are here although the loop was never run, so Fire delivers before it returns.
    // The handler gets a base reference, and typeid still yields the concrete signal.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::type_index(typeid(S::SpendGoldSignal)));
    EXPECT_EQ(seen[1], std::type_index(typeid(S::CheckStateCardsSignal)));
    // The throw comes before any delivery, so the count stays at 2.
    EXPECT_THROW(hub.Fire(S::CheckStateNationsMetaSignal()), Signals::SignalException);
    EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
}  // namespace Halvrek::Testing
