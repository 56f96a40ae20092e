// Currencies read from the installed model; additions through the real commands.
#include "client/services/PlayerResourceDirector.h"

#include "meta/rules/commands/resources/AddGemsCommand.h"
#include "meta/rules/commands/resources/AddGoldCommand.h"
#include "meta/rules/commands/resources/AddRunesMetaCommand.h"
#include "meta/rules/commands/resources/AddTokenDoublersCommand.h"
#include "meta/rules/commands/resources/SpendGemsCommand.h"
#include "meta/rules/commands/resources/SpendRunesMetaCommand.h"
#include "meta/model/MetaModel.h"
#include "tests/client/services/MetaServicesRig.h"

namespace Halvrek::Testing {
namespace {

using Client::Services::PlayerResourceDirector;
using SharedLogic::MetaModels::Commands::AddGemsCommand;
using SharedLogic::MetaModels::Commands::AddGoldCommand;
using SharedLogic::MetaModels::Commands::AddTokenDoublersCommand;
using SharedLogic::MetaModels::Commands::RewardSource;
using SharedLogic::MetaModels::Commands::Runes::AddRunesMetaCommand;
using RuneType = SharedLogic::MetaModels::ResourceModel::RuneType;
using Rarity = PlayerResourceDirector::Rarity;
using Nation = PlayerResourceDirector::Nation;

// Each test shapes a model through rig.edit, installs it with rig.Install and then calls the
// director. The director only fires signals; the rig routes them by name to the real commands,
// which change the installed model, so a getter read afterwards shows what the rules did and not a
// stubbed answer.
class PlayerResourceDirectorTest : public ::testing::Test {
protected:
    // The spend commands are routed beside the additions because setting an amount below the
    // current one goes out as a spend.
    PlayerResourceDirectorTest() {
        rig.Route<AddGoldCommand>("AddGoldSignal");
        rig.Route<AddGemsCommand>("AddGemsSignal");
        rig.Route<AddTokenDoublersCommand>("AddTokenDoublersSignal");
        rig.Route<AddRunesMetaCommand>("AddRunesMetaSignal");
        rig.Route<SharedLogic::MetaModels::Commands::SpendGemsCommand>("SpendGemsSignal");
        rig.Route<SharedLogic::MetaModels::Commands::Runes::SpendRunesMetaCommand>("SpendRunesMetaSignal");
    }
    // Replaces the whole list, so a type left out of stacks has no entry at all, which differs
    // from an entry with amount 0. Static, so that the rig.edit lambdas can call it without
    // capturing the test.
    static void Runes(SharedLogic::MetaModels::MetaModel& m, std::vector<std::pair<RuneType, int32_t>> stacks) {
        std::vector<SharedLogic::Box<SharedLogic::MetaModels::ResourceModel::TypeRuneModel>> list;
        for (auto [t, a] : stacks) {
            SharedLogic::MetaModels::ResourceModel::TypeRuneModel r;
            r.TypeId = static_cast<int32_t>(t);
            r.Amount = a;
            list.emplace_back(r);
        }
        m.gameResources->Runes = std::move(list);
    }

    // Declared first because the lines below use it: the two vectors are references handed out by
    // Record, and the director takes the rig in its constructor. Destruction runs in reverse, so
    // the director goes before the rig.
    MetaServicesRig rig;
    std::vector<Client::OnCurrencyAccrualSignal>& accruals = rig.Record<Client::OnCurrencyAccrualSignal>();
    std::vector<Client::OnVirtualCurrencyPaymentSignal>& payments = rig.Record<Client::OnVirtualCurrencyPaymentSignal>();
    PlayerResourceDirector director{rig.hub, rig, rig};
};

TEST_F(PlayerResourceDirectorTest, AdditionsRunTheirCommandsAndTheGainReachesTheScreens) {
    rig.Install();
    // Taken from the installed model so that the check holds whatever gold the rig starts with.
    const int32_t gold = director.Gold();
    director.AddGold(120, RewardSource::DailyLogin);
    EXPECT_EQ(director.Gold(), gold + 120);  // changed inside the fire
    director.AddGems(7, RewardSource::Shop);
    director.AddTokenDoublers(2);
    EXPECT_EQ(director.TokenDoublers(), 2);
    // Stops the test before accruals[0] and accruals[1] are read from a vector that is too short.
    // At least two are asked for, not exactly two, as this test does not settle whether the
    // doublers report a gain too.
    ASSERT_GE(accruals.size(), 2u);
    EXPECT_EQ(accruals[0].CType, SharedLogic::Shop::CurrencyType::Gold);
    EXPECT_EQ(accruals[0].Amount, 120);
    EXPECT_EQ(accruals[0].Source, RewardSource::DailyLogin);
    EXPECT_EQ(accruals[1].CType, SharedLogic::Shop::CurrencyType::Gems);

    director.AddRunes(RuneType::Epic, 4);
    EXPECT_EQ(director.GetRunes(static_cast<int32_t>(RuneType::Epic)), 4);
    EXPECT_EQ(director.GetRunesOf(Rarity::Epic), 4);  // a rarity selects the kind of the same name
}

TEST_F(PlayerResourceDirectorTest, SetAddsTheDifference) {
    // 130 gems set to 100 leaves a difference of -30, so one signal with the argument 30 is
    // expected.
    rig.edit = [](auto& m) { m.gameResources->Gems->Value = 130; };
    rig.Install();
    director.SetGems(100, RewardSource::None);
    ASSERT_EQ(rig.fired.size(), 1u);
    // Lowered by spending the difference: the rules refuse a negative addition.
    EXPECT_EQ(rig.fired[0].name, "SpendGemsSignal");
    EXPECT_EQ(rig.fired[0].args, SharedLogic::MetaModels::CommandArguments::Args(30));
    EXPECT_EQ(director.Gems(), 100);
    // The first call raises the stack to 5, the second must lower it by 3. Had the second call
    // added its amount, the stack would hold 7.
    director.SetRunes(RuneType::Rome, 5);
    director.SetRunes(RuneType::Rome, 2);
    EXPECT_EQ(director.GetRunes(static_cast<int32_t>(RuneType::Rome)), 2);
}

TEST_F(PlayerResourceDirectorTest, RunesAndBooksWithoutAListOrAStackAreZero) {
    // Here the lists themselves are absent; the second half of the test covers a list that exists
    // but lacks the requested type.
    rig.edit = [](auto& m) {
        m.gameResources->Runes.reset();
        m.gameResources->Books.reset();
    };
    rig.Install();
    EXPECT_EQ(director.GetRunes(3), 0);
    EXPECT_EQ(director.GetBooks(3), 0);
    EXPECT_FALSE(director.CanSpendRunes(1, Rarity::Common, Nation::Rome));
    rig.edit = [](auto& m) { Runes(m, {{RuneType::Rare, 9}}); };
    // The same director serves the second model without being rebuilt, so it must read its counts
    // from the current model.
    rig.Install();
    EXPECT_EQ(director.GetRunes(static_cast<int32_t>(RuneType::Epic)), 0);
    EXPECT_EQ(director.GetRunes(static_cast<int32_t>(RuneType::Rare)), 9);
}

TEST_F(PlayerResourceDirectorTest, RunesOfRarityNationAndUniversalCountTogether) {
    // Epic 3 + Rome 4 + Universal 3 = 10, exactly the cost. Asked for Rare, the Epic stack drops
    // out and 0 + 4 + 3 = 7 is too little.
    rig.edit = [](auto& m) { Runes(m, {{RuneType::Epic, 3}, {RuneType::Rome, 4}, {RuneType::Universal, 3}}); };
    rig.Install();
    EXPECT_TRUE(director.CanSpendRunes(10, Rarity::Epic, Nation::Rome));
    EXPECT_FALSE(director.CanSpendRunes(10, Rarity::Rare, Nation::Rome));
    // One universal rune fewer gives 3 + 4 + 2 = 9, one short of the cost.
    rig.edit = [](auto& m) { Runes(m, {{RuneType::Epic, 3}, {RuneType::Rome, 4}, {RuneType::Universal, 2}}); };
    rig.Install();
    EXPECT_FALSE(director.CanSpendRunes(10, Rarity::Epic, Nation::Rome));
}

}  // namespace
}  // namespace Halvrek::Testing
