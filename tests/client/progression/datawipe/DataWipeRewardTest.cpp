// The data-wipe compensation over the real gem and trophy commands: the stored flags and trophies,
// and the popup's grant that brings the trophies to the pre-wipe value.
#include "client/progression/datawipe/DataWipeReward.h"

#include <algorithm>

#include "client/lobby/conductor/LobbySignals.h"
#include "meta/rules/commands/resources/AddGemsCommand.h"
#include "meta/rules/commands/trophyroad/AddTrophiesCommand.h"
#include "platform/engine/World.h"
#include "meta/model/MetaModel.h"
#include "tests/client/progression/PrefsScope.h"
#include "tests/client/services/MetaServicesRig.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::Progression;
using Wipe = RewardForDataWipeController;

// Lets the trophy road system be built; saved results go nowhere.
struct NoLeaderboard final : Client::Services::ILeaderboardResults {
    void SaveResult() override {}
};
struct Conductor final : ILobbyConductorUI {
    void OpenShopPanel(SharedLogic::Shop::ShopItemCategory) override {}
    void OpenBattleVariantsPanel() override {}
    void ClosePanel() override { ++closes; }
    float WidthFactor() const override { return 1; }
    int closes = 0;
};

// Runs the popup against real services. The members are declared in the order they depend on each
// other: the world needs the rig's loop, and the two services need the rig's hub, so the rig comes
// before them and outlives them.
class DataWipeRewardTest : public ::testing::Test {
protected:
    DataWipeRewardTest() {
        // A routed signal runs its real command on the rig's model, which is why the tests can
        // read gems and trophies from the model afterwards.
        rig.Route<SharedLogic::MetaModels::Commands::AddGemsCommand>("AddGemsSignal");
        rig.Route<SharedLogic::Commands::TrophyRoad::AddTrophiesCommand>("AddTrophyMetaSignal");
        rig.recordOnly = {"MigrateTrophyRoadMetaSignal"};  // the trophy road's start-up step
        // Points at a list the rig owns and adds to, so it stays valid for the whole test and
        // keeps the signals of earlier confirmations.
        received = &rig.Record<Client::Lobby::RewardForDataWipeReceivedSignal>();
        rig.Record<Client::TrophyRoadLevelUpSignal>();
        rig.Record<Client::TrophyRoadRewardUnlockSignal>();
        rig.Record<Client::TrophyRoadStepReachedSignal>();
        rig.Declare<Client::OnCurrencyAccrualSignal>();
    }
    // Confirms the popup with the player at `trophies` now.
    void Confirm(int32_t trophies) {
        // Set before Install, which applies the edit, so the popup finds the model with these
        // trophies already in place.
        rig.edit = [trophies](SharedLogic::MetaModels::MetaModel& m) { m.gameProgression->TrophyRoadModel->Trophies->Value = trophies; };
        rig.Install();
        auto& view = world.CreateUIObject("Popup").AddComponent<DataWipePopupLobbyPanelViewUI>();
        DataWipePopupLobbyPanelMediatorUI popup(view, conductor, resources, rig.hub, road, rig, rig);
        popup.Initialize();
        // Notes the gem balance at the instant the popup announces the claim. The balance after
        // the confirmation minus this value is the grant, provided the event comes first.
        popup.OnClickReceiveReward.Subscribe([this] { order.push_back(rig.model->gameResources->Gems->Value); });
        popup.OnNavigation(UINavigationAction::OnClickConfirm);
    }

    PrefsScope prefs;
    MetaServicesRig rig;
    Engine::World world{rig.loop};
    NoLeaderboard leaderboard;
    Client::Services::PlayerResourceDirector resources{rig.hub, rig, rig};
    Client::Services::TrophyRoadSystem road{rig.hub, rig, rig, rig, leaderboard, rig, rig};
    Conductor conductor;
    std::vector<Client::Lobby::RewardForDataWipeReceivedSignal>* received = nullptr;
    // Gem balances seen by the popup's event, one for each confirmation since the last clear.
    std::vector<int32_t> order;
};

// Reading applies a floor of 150: with nothing stored the answer is 150, a stored 80 also reads as
// 150, and 900 is returned as it is.
TEST_F(DataWipeRewardTest, FlagsStartClearAndTrophiesAreAtLeastTheMinimum) {
    EXPECT_FALSE(Wipe::ShouldOffer());
    EXPECT_EQ(Wipe::TrophiesBeforeWipe(), 150);
    Wipe::SetNeedIssueReward();
    Wipe::SetTrophies(80);
    EXPECT_TRUE(Wipe::ShouldOffer());
    EXPECT_EQ(Wipe::TrophiesBeforeWipe(), 150);
    Wipe::SetTrophies(900);
    EXPECT_EQ(Wipe::TrophiesBeforeWipe(), 900);
}

// The final count is the largest of 150, the stored count and the current one. For stored and
// current 900/30 it is 900, for 80/10 it is 150, for 300/500 it is 500 and for 300/300 it is 300,
// so just the first two cases send a trophy command.
TEST_F(DataWipeRewardTest, ConfirmingGrantsGemsAndRestoresTheTrophiesOnce) {
    struct Case {
        int32_t stored, now;
    };
    // A player past the pre-wipe count (500 over 300) keeps it: the compensation never takes trophies.
    for (const Case c : {Case{900, 30}, Case{80, 10}, Case{300, 500}, Case{300, 300}}) {
        // The confirmation of the previous case changed the stored flag, so each case starts from
        // cleared preferences and sets its own.
        prefs.store->DeleteAll();
        Wipe::SetNeedIssueReward();
        Wipe::SetTrophies(c.stored);
        const int32_t expected = std::max({150, c.stored, c.now});
        order.clear();
        // The count of trophy commands below must not include those of earlier cases.
        rig.fired.clear();
        Confirm(c.now);
        const auto names = rig.Names();
        EXPECT_EQ(std::count(names.begin(), names.end(), "AddTrophyMetaSignal"), expected > c.now ? 1 : 0)
            << "a trophy command only when trophies are added";
        EXPECT_EQ(rig.model->gameProgression->TrophyRoadModel->Trophies->Value, expected) << c.stored << " " << c.now;
        EXPECT_EQ(rig.model->gameResources->Gems->Value - order.at(0), 5000);  // the event came before the grant
        // The record is not cleared between cases, so the newest signal is read with back(), which
        // needs a list that is not empty.
        ASSERT_FALSE(received->empty());
        EXPECT_EQ(received->back().GemReward, 5000);
        // The signal carries the resulting total, not the amount added: 900 in the first case,
        // although 870 were granted.
        EXPECT_EQ(received->back().Trophies, expected);
        EXPECT_FALSE(Wipe::ShouldOffer());
    }
    // The conductor is shared by the four cases, and each confirmation closes the panel once.
    EXPECT_EQ(conductor.closes, 4);
}

TEST_F(DataWipeRewardTest, CancellingChangesNothingAndKeepsTheOffer) {
    Wipe::SetNeedIssueReward();
    rig.Install();
    auto& view = world.CreateUIObject("Popup").AddComponent<DataWipePopupLobbyPanelViewUI>();
    DataWipePopupLobbyPanelMediatorUI popup(view, conductor, resources, rig.hub, road, rig, rig);
    popup.Initialize();
    // Counted after Initialize, so signals fired while the rig and the popup were set up do not
    // matter, just those caused by the cancel.
    const size_t fired = rig.fired.size();
    popup.OnNavigation(UINavigationAction::OnClickCancel);
    EXPECT_EQ(conductor.closes, 1);
    EXPECT_EQ(rig.fired.size(), fired);
    // The flag survives a cancel, so the reward can be offered again.
    EXPECT_TRUE(Wipe::ShouldOffer());
}

}  // namespace
}  // namespace Halvrek::Testing
