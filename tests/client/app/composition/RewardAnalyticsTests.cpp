// Claimed rewards and unlocked cards reach the analytics front end from the model's own notices: a prize
// that opens a chest reports each of the chest's rewards and the card it unlocked, whatever screen asked.
#include <gtest/gtest.h>

#include "client/hub/HubPayloads.h"
#include "client/integrations/analytics/AnalyticsDirector.h"
#include "client/services/MetaModelHolder.h"
#include "client/services/MetaSignals.h"
#include "client/app/composition/AnalyticsAdapters.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/settings/SettingsProvider.h"
#include "meta/model/MetaModel.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/hub/support/TestHubServer.h"
#include "tests/client/app/composition/CardSettingsFixtures.h"
#include "tests/client/app/composition/CompositionRig.h"

namespace Halvrek::Client {
namespace {

using SharedLogic::Source::RewardData::BaseReward;
using SharedLogic::Source::RewardData::RewardType;

struct RewardAnalyticsTest : Testing::SignedInApplicationTest {
    struct Claim {
        RewardType type;
        std::string code;
        int32_t value;
        friend bool operator==(const Claim&, const Claim&) = default;
    };
    struct Unlock {
        std::string code;
        int32_t amount;
        std::string rarity;
        friend bool operator==(const Unlock&, const Unlock&) = default;
    };
    std::vector<Claim> claims;
    std::vector<Unlock> unlocks;
    std::vector<Signals::SignalSubscription> heard;

    // The consolation prize is the starter chest (30 gold, 2 knights, 3 fireballs, 4 horsemen); the player
    // owns the fireballs, the knight is still locked and the horseman is no card of the settings.
    void ServePrizeChest() {
        auto provider = App().Resolve<SettingsProvider>();
        auto settings = Testing::StarterChestGameSettings(*provider->GameSettings());
        settings->battleRewardSettings->_consolationPrize = BaseReward(RewardType::Chest, std::string("starter"), 1);
        provider->SetGameSettings(settings);
        auto model = NewPlayerModel(*settings, true);
        for (auto& card : *model.collection->Cards)
            if (card->Code == "knight") {
                card->Grade = SharedLogic::MetaModels::CardsModel::CollectionModel::CardModel::LockedGrade;
                card->Copies = 0;
            }
        model.tutorials->HasConsolationPrize = true;
        hub.SetModelBytes(SharedLogic::Hub::WritePayload(model));
    }
    void Listen() {
        heard.push_back(App().Hub()->Subscribe<ClaimRewardAnalyticSignal>(std::function<void(const ClaimRewardAnalyticSignal&)>(
            [this](const ClaimRewardAnalyticSignal& s) { claims.push_back({s.Reward.RewardType, s.Reward.Code.value_or(""), s.Reward.Value}); })));
        heard.push_back(App().Hub()->Subscribe<CardUnlockAnalyticSignal>(std::function<void(const CardUnlockAnalyticSignal&)>(
            [this](const CardUnlockAnalyticSignal& s) { unlocks.push_back({s.CardCode, s.Amount, s.Rarity}); })));
    }
    size_t Count(const std::vector<std::string>& entries, const std::string& entry) {
        return static_cast<size_t>(std::count(entries.begin(), entries.end(), entry));
    }
};

TEST_F(RewardAnalyticsTest, AClaimedChestReportsEachRewardAndTheCardItUnlockedOncePerModel) {
    ServePrizeChest();
    Listen();
    App().Hub()->FireId<std::string>("UpdateUserId", "31337");
    auto analytics = App().Resolve<Integrations::Analytics::AnalyticsDirector>();
    ASSERT_TRUE(FramesUntil([&] { return analytics->IsInitialized(); }, 5));
    auto journal = App().Resolve<OfflineAnalyticsJournal>();

    // The chest's group lists its cards, then its gold.
    const std::vector<Claim> chest{{RewardType::Card, "knight", 2}, {RewardType::Card, "fireball", 3}, {RewardType::Card, "horseman", 4},
                                   {RewardType::Gold, "", 30}};
    // The second load installs a new model (the unapproved first claim replayed on it, so the knight is
    // owned there): it is watched in turn, and each reward is reported once.
    for (int load = 1; load <= 2; ++load) {
        SCOPED_TRACE(load);
        ASSERT_TRUE(LoadModel());
        auto* model = App().Resolve<IMetaModelHolder>()->CurrentMetaModel();
        ASSERT_NE(model, nullptr);
        const bool knightOwned = model->collection->IsCardUnlocked("knight");
        EXPECT_EQ(knightOwned, load == 2);
        claims.clear();
        unlocks.clear();
        const auto before = journal->Entries();
        App().Hub()->Fire(SharedMetaModel::Signals::ReceiveRewardConsolationPrizeMetaSignal{});
        EXPECT_EQ(claims, chest);
        const auto expectedUnlocks = knightOwned ? std::vector<Unlock>{} : std::vector<Unlock>{{"knight", 2, "Rare"}};
        EXPECT_EQ(unlocks, expectedUnlocks);
        const auto after = journal->Entries();
        EXPECT_EQ(Count(after, "event: Reward claim") - Count(before, "event: Reward claim"), chest.size());
        EXPECT_EQ(Count(after, "event: Card unlock") - Count(before, "event: Card unlock"), expectedUnlocks.size());
    }
}

} // namespace
} // namespace Halvrek::Client
