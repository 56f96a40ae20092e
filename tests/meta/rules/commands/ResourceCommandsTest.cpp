/*
 * Runs the commands that add, spend or set gold, gems, token doublers, experience, runes and
 * books, and checks the amounts left in the model together with the notices sent. A recorder
 * subscribes to the model's events and turns them into one ordered log of text, so a test can
 * compare content and order at once. Currency notices wait in a queue until the command's
 * post-execution step, while rune and book notices fire during the command. Further tests cover
 * refused amounts and the transaction a command leaves behind, which a second world replays to
 * reach an equal model.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "meta/model/resources/CounterArithmetic.h"
#include "meta/model/serialization/CommandTransaction.h"
#include "meta/rules/commands/resources/AddBooksMetaCommand.h"
#include "meta/rules/commands/resources/AddExperienceCommand.h"
#include "meta/rules/commands/resources/AddGemsCommand.h"
#include "meta/rules/commands/resources/AddGoldCommand.h"
#include "meta/rules/commands/resources/AddRunesMetaCommand.h"
#include "meta/rules/commands/resources/AddTokenDoublersCommand.h"
#include "meta/rules/commands/resources/CheatSetBooksMetaCommand.h"
#include "meta/rules/commands/resources/SpendBooksMetaCommand.h"
#include "meta/rules/commands/resources/SpendGemsCommand.h"
#include "meta/rules/commands/resources/SpendGoldCommand.h"
#include "meta/rules/commands/resources/SpendRunesMetaCommand.h"
#include "meta/rules/commands/resources/SpendTokenDoublersCommand.h"
#include "tests/meta/rules/commands/RulesCommandKit.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::MetaModels::Commands;
using Halvrek::SharedLogic::RulesTesting::World;
using MetaModels::CommandTransaction;
using MetaModels::ResourceModel::BookType;
using MetaModels::ResourceModel::RuneType;
using Shop::CurrencyType;

namespace {

// Collects notices as text in the order they arrive. The handlers capture this, so a recorder must
// stay where it was built and still exist whenever the world fires an event. The tests build it
// after the world and after setting starting amounts.
struct Recorder {
    std::vector<std::string> log;
    explicit Recorder(World& w) {
        auto& r = *w.model.gameResources;
        r.Gold->OnChange.Subscribe([this](int32_t v) { log.push_back("gold " + std::to_string(v)); });
        r.Gems->OnChange.Subscribe([this](int32_t v) { log.push_back("gems " + std::to_string(v)); });
        r.TokenDoublers->OnChange.Subscribe([this](int32_t v) { log.push_back("doublers " + std::to_string(v)); });
        // Enumerations are logged as numbers: "accrual 2 25 1" means currency 2 (gold), amount 25,
        // source 1 (Shop).
        r.OnCurrencyAccrual.Subscribe([this](CurrencyType c, int32_t a, RewardSource s) {
            log.push_back("accrual " + std::to_string(static_cast<int>(c)) + " " + std::to_string(a) + " " +
                          std::to_string(static_cast<int>(s)));
        });
        // The number is the change actually made to the stack: spending 9 from a stack of 2 logs
        // "runes 1 -2".
        r.OnRunesChange.Subscribe([this](RuneType t, int32_t a) {
            log.push_back("runes " + std::to_string(static_cast<int>(t)) + " " + std::to_string(a));
        });
        r.OnBooksChange.Subscribe([this](BookType t, int32_t a) {
            log.push_back("books " + std::to_string(static_cast<int>(t)) + " " + std::to_string(a));
        });
        w.model.gameProgression->ExperienceModel->LevelUp.Subscribe(
            [this](int32_t l) { log.push_back("level " + std::to_string(l)); });
        w.model.gameProgression->ExperienceModel->OnAddPoints.Subscribe(
            [this](int32_t a) { log.push_back("points " + std::to_string(a)); });
    }
};

}  // namespace

// Each case starts from the same three amounts in a fresh world, runs one command and checks all
// three counters, so a command that touches the wrong currency shows up too.
TEST(ResourceCommandsTest, CurrencyCountersAndTheirNotices) {
    struct Case {
        std::function<std::unique_ptr<MetaModels::BaseMetaCommand>()> make;
        int32_t gold, gems, doublers;  // after, from 100 / 50 / 10
        std::vector<std::string> notices;
    };
    // A spend beyond what is held stops at 0, but its notice carries the full request: 150 from
    // 100 gold leaves 0 and logs "gold -150". Adding 0 still sends both notices. Accrual is
    // reported for added gold and gems, but not for doublers or for spending.
    const Case cases[] = {
        {[] { return std::make_unique<AddGoldCommand>(25, RewardSource::Shop); }, 125, 50, 10, {"gold 25", "accrual 2 25 1"}},
        {[] { return std::make_unique<AddGoldCommand>(0, RewardSource::Battle); }, 100, 50, 10, {"gold 0", "accrual 2 0 4"}},
        {[] { return std::make_unique<AddGemsCommand>(7, RewardSource::DailyLogin); }, 100, 57, 10, {"gems 7", "accrual 1 7 9"}},
        {[] { return std::make_unique<AddTokenDoublersCommand>(3); }, 100, 50, 13, {"doublers 3"}},
        {[] { return std::make_unique<SpendGoldCommand>(150); }, 0, 50, 10, {"gold -150"}},
        {[] { return std::make_unique<SpendGemsCommand>(20); }, 100, 30, 10, {"gems -20"}},
        {[] { return std::make_unique<SpendTokenDoublersCommand>(11); }, 100, 50, 0, {"doublers -11"}},
    };
    for (const auto& c : cases) {
        World w;
        auto& r = *w.model.gameResources;
        r.Gold->Value = 100;
        r.Gems->Value = 50;
        r.TokenDoublers->Value = 10;
        Recorder rec(w);
        auto command = c.make();
        // Passing false leaves the notices in the returned queue, which lets the test look at them
        // before they fire.
        auto& queue = w.Run(*command, false);
        EXPECT_TRUE(rec.log.empty()) << "currency notices wait for the end of the outermost command";
        // One queue entry per notice: adding gold queues two, the change and the accrual.
        EXPECT_EQ(queue.size(), c.notices.size());
        command->InvokePostExecutionEvents();
        EXPECT_EQ(r.Gold->Value, c.gold) << command->GetCommandType();
        EXPECT_EQ(r.Gems->Value, c.gems);
        EXPECT_EQ(r.TokenDoublers->Value, c.doublers);
        EXPECT_EQ(rec.log, c.notices) << command->GetCommandType();
    }
}

// Amounts no rule produces and sums past a currency's range are refused, the model unchanged, on the
// client and the server alike (both run these commands).
TEST(ResourceCommandsTest, AmountsOutsideACurrencysRangeAreRefusedAndTheModelStays) {
    using MetaModels::ResourceModel::CounterRangeError;
    // Static, so that the lambdas below can use it without a capture even though make_unique takes
    // its arguments by reference.
    static constexpr int32_t max = MetaModels::ResourceModel::MaxCurrencyAmount;
    struct Case {
        const char* what;
        int32_t held;  // gold, gems and doublers held, and the rune and book stacks
        std::function<std::unique_ptr<MetaModels::BaseMetaCommand>()> make;
        bool refused;
    };
    // The limit applies to the sum of held and added: the maximum is accepted on top of 0 and
    // refused on top of 1. Negative amounts are refused for adding and spending alike, since a
    // negative spend would otherwise add. The minimum of int32 is the extreme case, as its
    // negation does not fit in int32.
    const Case cases[] = {
        {"gold up to the bound", 0, [] { return std::make_unique<AddGoldCommand>(max, RewardSource::Shop); }, false},
        {"gold past the bound", 1, [] { return std::make_unique<AddGoldCommand>(max, RewardSource::Shop); }, true},
        {"gold of 1e9", 0, [] { return std::make_unique<AddGoldCommand>(1'000'000'000, RewardSource::Shop); }, true},
        {"negative gold", 100, [] { return std::make_unique<AddGoldCommand>(-1, RewardSource::Shop); }, true},
        {"gems of 1e9", 0, [] { return std::make_unique<AddGemsCommand>(1'000'000'000, RewardSource::Shop); }, true},
        {"negative gems", 100, [] { return std::make_unique<AddGemsCommand>(-5, RewardSource::Shop); }, true},
        {"doublers past the bound", max, [] { return std::make_unique<AddTokenDoublersCommand>(1); }, true},
        {"a negative spend", 100, [] { return std::make_unique<SpendGoldCommand>(-50); }, true},
        {"a spend of int32 min", 100, [] { return std::make_unique<SpendGemsCommand>(std::numeric_limits<int32_t>::min()); }, true},
        {"runes past the bound", max, [] { return std::make_unique<Runes::AddRunesMetaCommand>(1, 1); }, true},
        {"negative books", 5, [] { return std::make_unique<Books::AddBooksMetaCommand>(1, -3); }, true},
        {"a negative book spend", 5, [] { return std::make_unique<Books::SpendBooksMetaCommand>(1, -3); }, true},
        {"books up to the bound", max - 1, [] { return std::make_unique<Books::AddBooksMetaCommand>(1, 1); }, false},
    };
    for (const auto& c : cases) {
        World w;
        auto& r = *w.model.gameResources;
        // One held value fills every counter and both stacks, so a case needs no word on which
        // resource its command uses. The stacks have type 1, the type the rune and book commands
        // above name.
        r.Gold->Value = r.Gems->Value = r.TokenDoublers->Value = c.held;
        r.Runes->emplace_back(MetaModels::ResourceModel::TypeRuneModel(1, c.held));
        r.Books->emplace_back(MetaModels::ResourceModel::TypeBookModel(1, c.held));
        // The whole model is kept, not just the counter in question, so a partial change anywhere
        // would be noticed. The accepted cases show that the comparison does see a change.
        const MetaModels::MetaModel before = w.model;
        auto command = c.make();
        if (c.refused) {
            EXPECT_THROW(w.Run(*command), CounterRangeError) << c.what;
            EXPECT_TRUE(w.model == before) << c.what;
        } else {
            EXPECT_NO_THROW(w.Run(*command)) << c.what;
            EXPECT_FALSE(w.model == before) << c.what;
        }
    }
}

// The constructor takes amount then source, but the transaction lists source then amount. Both are
// integers, so a mix-up would not fail by itself and has to be checked by value.
TEST(ResourceCommandsTest, GoldAndGemTransactionsCarryTheSourceFirstAndRebuildUnswapped) {
    World w;
    AddGemsCommand gems(40, RewardSource::WarPass);
    w.Run(gems);
    // Taken after the run, because the transaction also carries the hash of the resulting model,
    // which the replay below is measured against.
    const auto t = gems.CreateTransaction();
    ASSERT_TRUE(t->GetArgs().has_value());
    ASSERT_EQ(t->GetArgs()->size(), 2u);
    EXPECT_EQ((*t->GetArgs())[0].AsInteger(), 3) << "RewardSource WarPass";
    EXPECT_EQ((*t->GetArgs())[1].AsInteger(), 40) << "amount";
    EXPECT_EQ(*t->GetCommandType(), "Halvrek.SharedLogic.MetaModels.Commands.AddGemsCommand");

    // The server rebuilds it from the transaction and reaches the same model.
    World server;
    // Bound to the second world's model, settings and table, so nothing but the transaction
    // connects the two worlds.
    MetaModels::CommandsFactory factory(server.model, &server.settings, server.table);
    const CommandTransaction received(*t->GetCommandType(), *t->GetArgs(), t->GetResultHash());
    const auto rebuilt = factory.CreateCommand(received);
    // A cast to a reference throws std::bad_cast if the factory built some other command.
    const auto& made = dynamic_cast<const AddGemsCommand&>(*rebuilt);
    // Read in the wrong order, the amount would be 3 and the source 40.
    EXPECT_EQ(made.amount, 40);
    EXPECT_EQ(made.RewardSource, RewardSource::WarPass);
    // Executing returns the hash of the replaying model. It can only match because both worlds
    // start out equal.
    EXPECT_EQ(factory.ExecuteCommand(received, false), t->GetResultHash());
    EXPECT_EQ(server.model.gameResources->Gems->Value, 40);
    EXPECT_TRUE(server.model == w.model);
}

// Points stay between 0 and the last level's minimum of 300: 0 + 120 gives 120, 120 + 1000 is held
// at 300, and 300 - 500 is held at 0.
TEST(ResourceCommandsTest, ExperienceIsHeldWithinTheTableAndReportsLevelChanges) {
    World w;
    Recorder rec(w);
    w.Run<AddExperienceCommand>(120);
    EXPECT_EQ(w.model.gameProgression->ExperienceModel->points, 120);
    w.Run<AddExperienceCommand>(1000);
    EXPECT_EQ(w.model.gameProgression->ExperienceModel->points, 300) << "held at the last level's minimum";
    w.Run<AddExperienceCommand>(-500);
    EXPECT_EQ(w.model.gameProgression->ExperienceModel->points, 0);
    // The points notice repeats the requested amount, not the part that took effect: 1000 is
    // logged although only 180 points were gained. The level notice comes first and names the new
    // level, also when it falls.
    EXPECT_EQ(rec.log, (std::vector<std::string>{"level 2", "points 120", "level 3", "points 1000", "level 1",
                                                 "points -500"}));
}

// Stacks are found by type and added on first use. Spending takes at most what is there, and a
// stack that reaches 0 is kept.
TEST(ResourceCommandsTest, RuneAndBookStacksFireAtOnce) {
    World w;
    Recorder rec(w);
    auto& r = *w.model.gameResources;
    r.Runes->emplace_back(MetaModels::ResourceModel::TypeRuneModel(1, 2));

    Runes::AddRunesMetaCommand celt(7, 5);
    // The queue is left unfired here, so a logged notice can only have come from the execution
    // itself.
    w.Run(celt, false);
    EXPECT_EQ(rec.log, std::vector<std::string>{"runes 7 5"}) << "fired during the command, not queued";
    w.Run<Runes::AddRunesMetaCommand>(7, 5);
    // The second add joins the stack the first one made, 5 + 5 = 10, behind the type 1 stack that
    // was already there.
    ASSERT_EQ(r.Runes->size(), 2u);
    EXPECT_EQ((*r.Runes)[1]->TypeId, 7);
    EXPECT_EQ((*r.Runes)[1]->Amount, 10);

    // Only 2 are held, so the stack drops to 0 and the notice says -2. Currencies differ here:
    // they report the requested amount.
    w.Run<Runes::SpendRunesMetaCommand>(1, 9);
    EXPECT_EQ((*r.Runes)[0]->Amount, 0);
    w.Run<Runes::SpendRunesMetaCommand>(9, 1);  // no stack: nothing at all

    r.Books = std::nullopt;  // a model that never held books
    // Adding has to create the missing list before it can add a stack to it.
    w.Run<Books::AddBooksMetaCommand>(3, 4);
    ASSERT_TRUE(r.Books.has_value());
    w.Run<Books::SpendBooksMetaCommand>(3, 10);
    ASSERT_EQ(r.Books->size(), 1u);
    EXPECT_EQ((*r.Books)[0]->Amount, 0) << "the stack stays at 0";
    // The stack is already at 0, yet setting it to 0 still sends a notice.
    w.Run<Books::CheatSetBooksMetaCommand>(3, 0);
    w.Run<Books::CheatSetBooksMetaCommand>(42, 6);  // a kind outside the enumeration is stored as given
    EXPECT_EQ((*r.Books)[1]->TypeId, 42);
    EXPECT_EQ((*r.Books)[1]->Amount, 6);

    // The spend on the missing type 9 leaves no entry between "runes 1 -2" and "books 3 4".
    EXPECT_EQ(rec.log, (std::vector<std::string>{"runes 7 5", "runes 7 5", "runes 1 -2", "books 3 4", "books 3 -4",
                                                 "books 3 0", "books 42 6"}));
}

// Rune transactions keep the constructor's order, unlike those for gold and gems. The world holds
// no stack of type 6, so a spend that takes nothing still yields a complete transaction.
TEST(ResourceCommandsTest, StackCommandsListTypeThenAmount) {
    World w;
    Runes::SpendRunesMetaCommand spend(6, 2);
    w.Run(spend);
    const auto t = spend.CreateTransaction();
    ASSERT_EQ(t->GetArgs()->size(), 2u);
    EXPECT_EQ((*t->GetArgs())[0].AsInteger(), 6);
    EXPECT_EQ((*t->GetArgs())[1].AsInteger(), 2);
    EXPECT_EQ(*t->GetCommandType(), "Halvrek.SharedLogic.MetaModels.Commands.Runes.SpendRunesMetaCommand");
}
