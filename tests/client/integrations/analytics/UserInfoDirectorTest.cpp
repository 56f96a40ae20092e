// The analytics profile: registration and sessions, battles, frame rates, currencies, products, the
// stored text and the user properties.
#include "client/integrations/analytics/UserInfoDirector.h"

#include "meta/rules/commands/resources/AddGoldCommand.h"
#include "meta/rules/commands/resources/SpendGoldCommand.h"
#include <nlohmann/json.hpp>

#include "meta/model/MetaModel.h"
#include "tests/client/services/MetaServicesRig.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::Integrations::Analytics;
using Wire::DateTime;

struct MemoryStore final : IUserInfoStore {
    bool TryGetString(const std::string& key, std::string& value) override {
        const auto it = values.find(key);
        if (it == values.end()) return false;
        value = it->second;
        return true;
    }
    void SetString(const std::string& key, const std::string& value) override {
        values[key] = value;
        ++writes;
    }
    std::map<std::string, std::string> values;
    int writes = 0;
};

class UserInfoDirectorTest : public ::testing::Test {
protected:
    UserInfoDirectorTest() {
        rig.Route<SharedLogic::MetaModels::Commands::AddGoldCommand>("AddGoldSignal");
        rig.Route<SharedLogic::MetaModels::Commands::SpendGoldCommand>("SpendGoldSignal");
        rig.Declare<Client::OnCurrencyAccrualSignal>();
        rig.Declare<Client::OnVirtualCurrencyPaymentSignal>();
        gold = &rig.Record<GoldSpendedSignal>();
        rig.Declare<GemsSpendedSignal>();
        focus = &rig.Record<ApplicationOnFocusEvent>();
    }
    std::unique_ptr<UserInfoDirector> Start(const std::string& version = "1.2.0") {
        return std::make_unique<UserInfoDirector>(store, rig.hub, rig, rig, ClientFacts{version, 3072, true}, [this] { return now; },
                                                  [] { return 12.7; });
    }
    const PropertyValue& Property(const UserProperties& p, const std::string& key) {
        for (const auto& [k, v] : p)
            if (k == key) return v;
        throw std::out_of_range(key);
    }

    MetaServicesRig rig;
    MemoryStore store;
    DateTime now{2026, 12, 1, 10, 0, 0, Wire::DateTimeKind::Utc};
    std::vector<GoldSpendedSignal>* gold = nullptr;
    std::vector<ApplicationOnFocusEvent>* focus = nullptr;
};

TEST_F(UserInfoDirectorTest, TheFirstStartRegistersAndLaterStartsCountSessions) {
    {
        auto d = Start();
        EXPECT_TRUE(d->IsFirstSession());
        EXPECT_TRUE(d->IsFirstDay());
        EXPECT_FALSE(d->ClientVersionWasUpdated());
        EXPECT_EQ(d->Info().SessionsCount, 1);
        EXPECT_FALSE(d->Info().IsRetained);
        EXPECT_EQ(d->UserId(), "empty");
        EXPECT_EQ(d->Info().DeviceInfo.DeviceRAM, 3072);
        d->Tick();
        EXPECT_EQ(d->Info().FirstSessionLength, 12);
    }
    ASSERT_TRUE(store.values.count(UserInfoDirector::UserInfoKey));
    now = now.AddHours(25);
    auto d = Start("1.3.0");
    EXPECT_FALSE(d->IsFirstSession());
    EXPECT_FALSE(d->IsFirstDay());
    EXPECT_TRUE(d->Info().IsRetained);
    EXPECT_TRUE(d->ClientVersionWasUpdated());
    EXPECT_EQ(d->OldVersion(), "1.2.0");
    EXPECT_EQ(d->Info().SessionsCount, 2);
    EXPECT_EQ(d->Info().DaysInGame, 0);  // 10:00 on the 1st to midnight of the 2nd: not a whole day
    EXPECT_EQ(d->Info().LastSeenDate, (DateTime{2026, 12, 2, 0, 0, 0, Wire::DateTimeKind::Utc}));
    EXPECT_EQ(d->Info().FirstSessionLength, 12);  // kept from the first session
}

TEST_F(UserInfoDirectorTest, BattleOutcomesAndTheFirstBattle) {
    auto d = Start();
    d->AddLoseBattle();
    d->AddWinBattle();
    d->AddWinBattle();
    d->AddDrawBattle();
    auto s = d->Info().Statistics;
    EXPECT_EQ(s.WinFirstBattle, false);
    EXPECT_EQ(s.BattleWinStrikeCount, 2);  // a draw keeps the streak
    EXPECT_EQ(s.BattleCount, 4);
    d->AddLoseBattle();
    EXPECT_EQ(d->Info().Statistics.BattleWinStrikeCount, 0);
}

TEST_F(UserInfoDirectorTest, FrameRatesHalveTheWeightOfEarlierBattlesAndRestartEveryTenth) {
    auto d = Start();
    d->AddWinBattle();  // 1 battle: folding
    d->UpdateFPSInfo({60, 40, 70, 45.5, 30});  // stored 0: taken as they are
    d->UpdateFPSInfo({50, 30, 60, 40.5, 20});
    auto v = d->Info().DeviceInfo;
    EXPECT_EQ(v.AverageFPS, 55);
    EXPECT_EQ(v.AverageLowFPS, 35);
    EXPECT_DOUBLE_EQ(v.Percentile20FPS, 43);
    EXPECT_EQ(v.MinFPS, 30);  // 20 is not above the stored 30
    for (int i = 0; i < 9; ++i) d->AddWinBattle();  // 10 battles: the next call restarts
    d->UpdateFPSInfo({33, 22, 44, 11, 5});
    v = d->Info().DeviceInfo;
    EXPECT_EQ(v.AverageFPS, 33);
    EXPECT_EQ(v.MinFPS, 5);
    EXPECT_DOUBLE_EQ(v.Percentile20FPS, 11);
}

TEST_F(UserInfoDirectorTest, CurrencyChangesOfTheModelAreCountedAndSpendsAreSignalled) {
    auto d = Start();
    rig.Install();
    rig.FireMetaSignal("AddGoldSignal", SharedLogic::MetaModels::CommandArguments::Args(120, SharedLogic::MetaModels::Commands::RewardSource::Shop));
    rig.FireMetaSignal("SpendGoldSignal", SharedLogic::MetaModels::CommandArguments::Args(50));
    const auto s = d->Info().Statistics;
    EXPECT_EQ(s.GoldTotalAcquired, 120);
    EXPECT_EQ(s.GoldTotalSpent, 50);
    EXPECT_EQ(s.GoldBalance, rig.model->gameResources->Gold->Value);
    ASSERT_EQ(gold->size(), 1u);
    EXPECT_EQ((*gold)[0].count, 50);
}

TEST_F(UserInfoDirectorTest, ProductsLandingInfoFocusAndTheStoredText) {
    auto d = Start();
    SharedLogic::Shop::PurchasableProduct free, gems, gold;
    free.productId = "com.orvendal.free";
    free.currency = SharedLogic::Shop::CurrencyType::Free;
    gems.productId = "local.halvrek.chest_big";
    gems.currency = SharedLogic::Shop::CurrencyType::Gems;
    gold.productId = "com.orvendal.pack";
    gold.currency = SharedLogic::Shop::CurrencyType::Gold;
    d->OnProductBought(free);
    d->OnProductBought(gems);
    d->OnProductBought(gold);
    EXPECT_EQ(d->Info().Statistics.PurchasedProducts, (std::vector<std::string>{"chest_big", "pack"}));
    EXPECT_TRUE(d->Info().Statistics.IsPayingGems);
    d->onConversionDataSuccess({{"af_status", std::string("Organic")}, {"campaign", std::nullopt}});
    EXPECT_EQ(d->Info().landingInfo.TrafficSource, "Organic");
    EXPECT_EQ(d->Info().landingInfo.Campaign, std::nullopt);
    EXPECT_EQ(d->Info().landingInfo.AdSetId, "empty");
    d->OnApplicationFocus(false);
    d->OnApplicationFocus(true);
    d->OnApplicationFocus(true);
    ASSERT_EQ(focus->size(), 2u);
    EXPECT_EQ(focus->back().count, 2);

    const auto properties = d->GetUserInfoForEventAnalytics();
    EXPECT_EQ(properties.size(), 56u);
    EXPECT_EQ(properties.front().first, "FirstSeen");
    EXPECT_EQ(std::get<std::string>(Property(properties, "FirstSeen")), "2026-12-01");
    EXPECT_EQ(std::get<std::string>(Property(properties, "WinFirstBattle")), "n/a");
    EXPECT_EQ(std::get<int64_t>(Property(properties, "ArenaLevel")), 1);
    EXPECT_EQ(std::get<std::string>(Property(properties, "GraphicQuality")), "Fantastic");

    // Written and read back; a first battle still unset reads back as false.
    const auto stored = FromJson(store.values[UserInfoDirector::UserInfoKey]);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Statistics.PurchasedProducts, (std::vector<std::string>{"chest_big", "pack"}));
    EXPECT_EQ(stored->landingInfo.Campaign, std::nullopt);
    EXPECT_EQ(stored->Statistics.WinFirstBattle, false);
    EXPECT_EQ(stored->CreationDate, now);
    auto legacy = nlohmann::json::parse(store.values[UserInfoDirector::UserInfoKey]);
    legacy["Statistics"]["PurchasedProducts"] = "a;b;";
    EXPECT_EQ(FromJson(legacy.dump())->Statistics.PurchasedProducts, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(FromJson("{not json"));
}

}  // namespace
}  // namespace Halvrek::Testing
