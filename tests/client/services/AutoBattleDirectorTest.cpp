// Auto-battle tokens spent, bought and refilled through the real auto-battle commands; the daily
// refill timer on the frame loop with the client clock moving with it.
#include "client/services/AutoBattleDirector.h"

#include "client/shell/graphics/GraphicsSignals.h"

#include "meta/rules/commands/autobattle/ActivateAutoBattleMetaCommand.h"
#include "meta/rules/commands/autobattle/AddAutoBattlesInBattlesCommand.h"
#include "meta/rules/commands/autobattle/CheckStateAutoBattleMetaCommand.h"
#include "meta/rules/commands/battle/CheckStateBattleVariantsCommand.h"
#include "meta/rules/commands/battle/SetDefaultBattleVariantCommand.h"
#include "meta/rules/commands/resources/AddGemsCommand.h"
#include "meta/model/MetaModel.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/services/MetaServicesRig.h"

namespace Halvrek::Testing {
namespace {

using Client::Services::AutoBattleDirector;
using Client::Services::GameType;
namespace Battle = SharedLogic::Commands::Battle;

// Answers null for any event code, so the variants director has no special events to work with
// here.
struct NoEvents final : Client::Services::ISpecialEventsManager {
    std::shared_ptr<Client::Services::IRepeatableSpecialEvent> TryGetSpecialEventInfo(const std::string&) override {
        return nullptr;
    }
};

// The fixture itself plays the battle for the director. Commands sent to the battle land in sent,
// and nothing answers them: a test fires UpdateArmyBotControlSignal or UpdateBattleSpeedSignal
// itself when the battle's reply is needed.
class AutoBattleDirectorTest : public ::testing::Test, public Client::Services::IAutoBattleServices {
protected:
    // One battle id for the whole fixture, so a token spent on it covers later taps in the same
    // test.
    const std::string guid = "0f8fad5b-d9cb-469f-a165-70867728950e";

    AutoBattleDirectorTest() {
        SharedLogic::GameSettingsModels::AutoBattleSettings settings;
        // The tests count on these numbers: a refill brings 3 tokens, and a token costs 10 gems.
        settings.TokensDaily = 3;
        settings.TokensForWarPass = 2;
        settings.TokenPrice = 10;
        rig.settings.AutoBattleSettings = settings;
        SharedLogic::GameSettingsModels::BattleVariantSettings variant;
        variant.BattleMode = SharedLogic::PlayerData::CardsData::BattleMode::WinPoints;
        variant.AvailableOnStart = true;
        variant.AutoBattleAvailable = true;
        rig.settings.BattleVariants.Emplace().Variants.emplace().emplace_back(variant);

        rig.Route<Battle::CheckStateAutoBattleMetaCommand>("CheckStateAutoBattleMetaSignal");
        rig.Route<Battle::ActivateAutoBattleMetaCommand>("ActivateAutoBattleMetaSignal");
        rig.Route<Battle::AddAutoBattlesInBattlesCommand>("AddAutoBattlesInBattlesMetaSignal");
        rig.Route<Battle::CheckStateBattleVariantsCommand>("CheckStateBattleVariantsSignal");
        rig.Route<Battle::SetDefaultBattleVariantCommand>("SetDefaultBattleVariantSignal");
        rig.Route<SharedLogic::MetaModels::Commands::AddGemsCommand>("AddGemsSignal");
        rig.Declare<Client::UpdateArmyBotControlSignal>();
        rig.Declare<Client::UpdateBattleSpeedSignal>();
        rig.Declare<Client::FinishBattleSignal>();
        rig.Declare<Client::OnCurrencyAccrualSignal>();
        // Comes last, once the signals above are routed or declared and the members are built.
        director.Initialize();
    }
    GameType CurrentGameType() const override { return gameType; }
    std::string CurrentBattleRequestGuid() const override { return guid; }
    void SendActivateArmyBotControlCommand(bool status) override { sent.push_back(status ? "bot on" : "bot off"); }
    void SendSetBattleSpeedCommand(int32_t speed) override { sent.push_back("speed " + std::to_string(speed)); }

    void Frames(double seconds, double dt = 0.5) {
        // The small tolerance stops rounding from adding a frame. Ten steps of 0.1 add up to
        // slightly less than 1.0, and a plain comparison would then run an eleventh frame.
        for (double t = 0; t < seconds - 1e-9; t += dt) {
            // The clock moves before the frame runs, so a timer checked in that frame compares
            // against the new time.
            rig.clock.Advance(dt);
            rig.loop.RunFrame(dt);
        }
    }
    // Counts the check-state signals fired so far, which stand for refill attempts. Clearing
    // rig.fired also resets this count.
    int Refills() const {
        int n = 0;
        for (const auto& f : rig.fired) n += f.name == "CheckStateAutoBattleMetaSignal";
        return n;
    }

    MetaServicesRig rig;
    // These are references to lists obtained from the rig, so the rig has to be declared above
    // them.
    std::vector<Client::OnBuyAutoBattlesInBattles>& boughtSignals = rig.Record<Client::OnBuyAutoBattlesInBattles>();
    std::vector<Client::OnVirtualCurrencyPaymentSignal>& payments = rig.Record<Client::OnVirtualCurrencyPaymentSignal>();
    std::vector<Client::AnalyticSignal>& analytics = rig.Record<Client::AnalyticSignal>();
    GameType gameType = GameType::Multiplayer;
    std::vector<std::string> sent;
    NoEvents events;
    Client::Services::PlayerResourceDirector resources{rig.hub, rig, rig};
    Client::Services::BattleVariantsDirector variants{rig.hub, rig.loop, rig, rig, events, rig, rig};
    // Declared after the rig, resources and variants because it is built from them. It is also
    // given the fixture, as its battle services.
    AutoBattleDirector director{rig.hub, rig.loop, rig, rig, rig, rig, *this, resources, variants};
};

TEST_F(AutoBattleDirectorTest, ANewPlayerGetsTheDailyTokensOnTheFirstModel) {
    rig.Install();
    EXPECT_EQ(Refills(), 1);
    EXPECT_EQ(director.Tokens(), 3);
    EXPECT_TRUE(director.IsTimerRunning());
    EXPECT_TRUE(director.AutoBattleAvailableForActiveBattleVariant());
    // The fixture configures a single variant, WinPoints, so a mode missing from the settings gets
    // no auto-battle.
    EXPECT_FALSE(director.AutoBattleAvailableForBattleMode(SharedLogic::PlayerData::CardsData::BattleMode::FlagPoints));
}

TEST_F(AutoBattleDirectorTest, OneTokenPerRatedBattle) {
    rig.Install();
    director.ClickActivateArmyBotControl();
    EXPECT_EQ(director.Tokens(), 2);
    // The model keeps the id of the battle the token was spent on, which is how a second tap in
    // this battle costs nothing.
    EXPECT_EQ(rig.model->autoBattle->ActiveBattleGuid, guid);
    EXPECT_EQ(sent, (std::vector<std::string>{"bot on"}));  // within the same tap
    // Plays the battle's reply. The tap has sent the command, and this signal reports the bot as
    // on.
    rig.hub.Fire(Client::UpdateArmyBotControlSignal{true});
    EXPECT_TRUE(director.IsAutoBattleActive);
    director.ClickSpeed(Systems::BattleSpeed::X3);
    rig.hub.Fire(Client::UpdateBattleSpeedSignal{3});
    rig.hub.Fire(Client::UpdateArmyBotControlSignal{false});
    director.ClickSpeed(Systems::BattleSpeed::X2);  // ignored: the bot is not playing
    director.ClickActivateArmyBotControl();         // this battle's token is spent: toggles directly
    EXPECT_EQ(director.Tokens(), 2);
    // The X2 request is missing because the bot had been reported off by then. For the same reason
    // the second tap asks for the bot on, not off.
    EXPECT_EQ(sent, (std::vector<std::string>{"bot on", "speed 3", "bot on"}));
    // Three entries match the three taps that took effect; the ignored X2 adds none.
    ASSERT_EQ(analytics.size(), 3u);
    EXPECT_EQ(analytics[0].Parameters.at("Status"), "True");
    EXPECT_EQ(analytics[1].Event, Client::AnalyticEvents::BattleSpeed);
    EXPECT_EQ(analytics[1].Parameters.at("Speed"), "X3");
    rig.hub.Fire(Client::UpdateArmyBotControlSignal{true});
    // The battle ends with the bot still reported on, so the director has to clear the flag
    // itself.
    rig.hub.Fire(Client::FinishBattleSignal{});
    EXPECT_FALSE(director.IsAutoBattleActive);
}

// A director that attached a second handler to the same model would answer one tap with two "bot
// on" commands.
TEST_F(AutoBattleDirectorTest, TheSameModelAnnouncedTwiceStillSwitchesTheBotOnOnce) {
    rig.Install();
    rig.hub.Fire(ModelUpdatedForTest{rig.model.get()});
    director.ClickActivateArmyBotControl();
    EXPECT_EQ(sent, (std::vector<std::string>{"bot on"}));
}

TEST_F(AutoBattleDirectorTest, TrainingIsFreeAndWithoutTokensATapDoesNothing) {
    // Has to be set before Install, since it shapes the model being installed. Dating the last
    // refill to the load day means none is due, so the tokens stay at 0.
    rig.edit = [](SharedLogic::MetaModels::MetaModel& m) {
        m.autoBattle->DateLastUpdateDailyTokens = m.loadTime.Date();  // refilled today, all spent
    };
    rig.Install();
    ASSERT_EQ(director.Tokens(), 0);
    gameType = GameType::Training;
    EXPECT_TRUE(director.CanActivateAutoBattle());
    director.ClickActivateArmyBotControl();
    EXPECT_EQ(sent, (std::vector<std::string>{"bot on"}));
    gameType = GameType::Multiplayer;
    EXPECT_FALSE(director.CanActivateAutoBattle());
    // Drops what Install and the training tap fired, so the check below covers this one tap.
    rig.fired.clear();
    director.ClickActivateArmyBotControl();
    EXPECT_TRUE(rig.fired.empty());
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(AutoBattleDirectorTest, BuyingATokenInBattle) {
    rig.edit = [](SharedLogic::MetaModels::MetaModel& m) {
        m.autoBattle->DateLastUpdateDailyTokens = m.loadTime.Date();
        m.gameResources->Gems->Value = 9;
    };
    rig.Install();
    EXPECT_FALSE(director.CanBuyToken());  // one gem short
    director.BuyAtoBattleInBattle();       // refused by the command
    EXPECT_EQ(director.Tokens(), 0);
    EXPECT_TRUE(boughtSignals.empty());
    // 9 gems plus 1 is exactly the price of 10, so the purchase is allowed and leaves 0.
    resources.AddGems(1, SharedLogic::MetaModels::Commands::RewardSource::None);
    EXPECT_TRUE(director.CanBuyToken());
    director.BuyAtoBattleInBattle();
    EXPECT_EQ(director.Tokens(), 1);
    EXPECT_EQ(resources.Gems(), 0);
    EXPECT_EQ(boughtSignals.size(), 1u);
    // Stops the test here if nothing was recorded, because back() on an empty list is undefined.
    ASSERT_FALSE(payments.empty());
    const auto& payment = payments.back().paymentData;
    EXPECT_EQ(payment.Price, 10);
    EXPECT_EQ(payment.Amount, 1);
    EXPECT_EQ(payment.ProductId, "autoBattle");
    EXPECT_EQ(payment.PurchaseType, SharedLogic::Shop::PurchaseType::BuyAutoBattle);
    EXPECT_FALSE(director.CanBuyToken());  // holds a token now
    EXPECT_TRUE(sent.empty());             // switching on is a second tap
}

TEST_F(AutoBattleDirectorTest, TheRefillWaitsUntilASecondAfterMidnight) {
    // Two seconds before the refill is due at 00:00:01. The first 1.5 seconds reach 00:00:00.5,
    // past midnight but still too early; one more second reaches 00:00:01.5.
    rig.clock.now = Wire::DateTime(2026, 12, 27, 23, 59, 59, Wire::DateTimeKind::Utc);
    // Without this date the first model would bring a refill at once, as it does for a new player.
    rig.edit = [](SharedLogic::MetaModels::MetaModel& m) { m.autoBattle->DateLastUpdateDailyTokens = m.loadTime.Date(); };
    rig.Install();
    EXPECT_EQ(Refills(), 0);
    Frames(1.5);
    EXPECT_EQ(Refills(), 0);
    Frames(1.0);  // past 00:00:01
    EXPECT_EQ(Refills(), 1);
    EXPECT_EQ(director.Tokens(), 3);
    Frames(60);
    EXPECT_EQ(Refills(), 1);  // nothing more until the next midnight
}

TEST_F(AutoBattleDirectorTest, ARestartStopsTheTimerAndDetachesFromTheModel) {
    rig.Install();
    rig.hub.Fire(Client::GameRestartedSignal{});
    EXPECT_FALSE(director.IsTimerRunning());
    director.ClickActivateArmyBotControl();  // the command runs; the old model no longer answers here
    EXPECT_TRUE(sent.empty());
    rig.Install();
    // The restart is not final: the next model starts the timer again.
    EXPECT_TRUE(director.IsTimerRunning());
}

}  // namespace
}  // namespace Halvrek::Testing
