// Battle variants built from the model's mode records, moved by the real battle-variant commands,
// with the watcher run on the frame loop.
#include "client/services/BattleVariantsDirector.h"

#include "meta/rules/commands/battle/CheckStateBattleVariantsCommand.h"
#include "meta/rules/commands/battle/ReceiveRewardForUnlockBattleVariantCommand.h"
#include "meta/rules/commands/battle/SelectBattleVariantCommand.h"
#include "meta/rules/commands/battle/SetDefaultBattleVariantCommand.h"
#include "meta/rules/commands/battle/UnlockBattleVariantCommand.h"
#include "meta/model/MetaModel.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/services/MetaServicesRig.h"

namespace Halvrek::Testing {
namespace {

using Client::Services::BattleVariant;
using Client::Services::BattleVariantsDirector;
using BattleMode = BattleVariantsDirector::BattleMode;
using SharedLogic::GameSettingsModels::BattleVariantSettings;
using SharedLogic::GameSettingsModels::BattleVariantType;
namespace Commands = SharedLogic::Commands::Battle;

struct Event final : Client::Services::IRepeatableSpecialEvent {
    std::string code;
    // Set by hand and not worked out from the dates, so an event whose dates include the present
    // stays inactive until a test turns it on.
    bool active = false;
    Wire::DateTime start, end, next;
    std::string Code() const override { return code; }
    bool IsActive() const override { return active; }
    Wire::DateTime GetStartDate() const override { return start; }
    Wire::DateTime GetEndDate() const override { return end; }
    Wire::DateTime GetNextStartDate() const override { return next; }
};
// Looks events up by exact code and gives null for an unknown one. The events are shared pointers,
// so a change a test makes to hill or endless reaches anyone holding the same object.
struct Events final : Client::Services::ISpecialEventsManager {
    std::shared_ptr<Client::Services::IRepeatableSpecialEvent> TryGetSpecialEventInfo(const std::string& code) override {
        const auto it = events.find(code);
        return it == events.end() ? nullptr : it->second;
    }
    std::map<std::string, std::shared_ptr<Event>> events;
};

// The defaults describe an ordinary, enabled variant with no event behind it. The onStart flag
// decides whether a new player has the mode open.
BattleVariantSettings Variant(BattleMode mode, bool onStart, BattleVariantType type = BattleVariantType::Default,
                              std::string event = "", bool disabled = false) {
    BattleVariantSettings s;
    s.BattleMode = mode;
    s.AvailableOnStart = onStart;
    s.BattleVariantType = type;
    s.SpecialEventCode = event;
    s.IsDisabled = disabled;
    return s;
}

class BattleVariantsDirectorTest : public ::testing::Test {
protected:
    BattleVariantsDirectorTest() {
        auto& variants = rig.settings.BattleVariants.Emplace().Variants.emplace();
        // The list covers one case per entry: open from the start, locked, two tied to events, and
        // disabled. The order matters too, because equal activation times are settled by it.
        variants.emplace_back(Variant(BattleMode::WinPoints, true));
        variants.emplace_back(Variant(BattleMode::FlagCapture, false));
        variants.emplace_back(Variant(BattleMode::KingOfTheHill, false, BattleVariantType::SpecialEvent, "hill"));
        variants.emplace_back(Variant(BattleMode::EndlessDeck, false, BattleVariantType::SpecialEvent, "endless"));
        variants.emplace_back(Variant(BattleMode::FlagPoints, false, BattleVariantType::Default, "", true));
        hill->code = "hill";
        endless->code = "endless";
        events.events = {{"hill", hill}, {"endless", endless}};
        const auto now = rig.clock.now;
        // The hill event began 10 seconds ago and ends in 50. The endless event begins in 100.9
        // seconds, and the fraction is there to show how times are turned into whole seconds.
        hill->start = now.AddSeconds(-10);
        hill->end = now.AddSeconds(50);
        hill->next = now.AddSeconds(3600);
        endless->start = now.AddSeconds(100.9);
        endless->next = now.AddSeconds(7200);

        rig.Route<Commands::CheckStateBattleVariantsCommand>("CheckStateBattleVariantsSignal");
        rig.Route<Commands::SetDefaultBattleVariantCommand>("SetDefaultBattleVariantSignal");
        rig.Route<Commands::SelectBattleVariantCommand>("SelectBattleVariantSignal");
        rig.Route<Commands::UnlockBattleVariantCommand>("UnlockBattleVariantSignal");
        rig.Route<Commands::ReceiveRewardForUnlockBattleVariantCommand>("ReceiveRewardForUnlockBattleVariantSignal");
    }
    // Unlocks and claims the modes that are closed at the start; WinPoints needs neither. A model
    // has to be installed first. Unlock must also answer true for an open mode, since one test has
    // already opened FlagCapture. A failed assertion here leaves this helper but not the calling
    // test.
    void OpenAll() {
        for (auto mode : {BattleMode::FlagCapture, BattleMode::KingOfTheHill, BattleMode::EndlessDeck, BattleMode::FlagPoints}) {
            ASSERT_TRUE(director.Unlock(std::string(SharedLogic::PlayerData::CardsData::EnumName(mode))));
            director.SetRewardClaimed(mode);
        }
    }
    // Runs n frames with the clock moved ahead of each one. At the default step, 5 frames make
    // 1.25 seconds and 8 make 2.
    void Frames(int n, double dt = 0.25) {
        for (int i = 0; i < n; ++i) {
            rig.clock.Advance(dt);
            rig.loop.RunFrame(dt);
        }
    }

    MetaServicesRig rig;
    std::vector<Client::CurrentBattleVariantChangedSignal>& changes = rig.Record<Client::CurrentBattleVariantChangedSignal>();
    std::vector<Client::BattleVariantUnlockedSignal>& claimed = rig.Record<Client::BattleVariantUnlockedSignal>();
    std::shared_ptr<Event> hill = std::make_shared<Event>();
    std::shared_ptr<Event> endless = std::make_shared<Event>();
    Events events;
    // Declared last, because it is built from the rig and the events. The constructor body then
    // fills the settings and event dates before a test installs a model.
    BattleVariantsDirector director{rig.hub, rig.loop, rig, rig, events, rig, rig};
};

TEST_F(BattleVariantsDirectorTest, ANewPlayerGetsEveryVariantAndTheDefaultSelected) {
    rig.Install();
    EXPECT_EQ(director.Variants().size(), 5u);  // built inside the check-state fire
    EXPECT_EQ(director.CurrentBattleModeId(), static_cast<int32_t>(BattleMode::WinPoints));
    EXPECT_EQ(director.DefaultBattleMode, BattleMode::WinPoints);
    ASSERT_NE(director.CurrentVariant(), nullptr);
    EXPECT_TRUE(director.CurrentVariant()->IsActive());
    EXPECT_FALSE(director.IsBattleModeAvailable(BattleMode::FlagCapture));  // locked
    EXPECT_TRUE(director.IsWatching());
    // Taken after Install, which fires signals of its own, so the comparison covers just the 2
    // seconds of frames that follow.
    const size_t fired = rig.fired.size();
    Frames(8);
    EXPECT_EQ(rig.fired.size(), fired);  // the current variant is active: the watcher stays quiet
    // A second model keeps the variants; they read its records (the first model is gone), here an
    // unlocked flag capture.
    const BattleVariant* first = director.Variants()[0].get();
    auto& second = rig.Install();
    // Compares addresses: the variant object itself is kept, not rebuilt with equal contents.
    EXPECT_EQ(director.Variants()[0].get(), first);
    // Changes the record directly, with no command or signal, so the variant can report the unlock
    // only by reading the new model's record.
    for (auto& record : *second.battleVariants->Variants)
        if (record && record->BattleModeId == static_cast<int32_t>(BattleMode::FlagCapture)) record->IsUnlocked = true;
    EXPECT_TRUE(director.GetVariant(BattleMode::FlagCapture)->IsUnlocked());
}

TEST_F(BattleVariantsDirectorTest, SelectionUnlockAndClaim) {
    rig.Install();
    director.Select(BattleMode::FlagCapture);  // locked: refused
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(director.Unlock("flagCapture"));  // the name is case-sensitive
    ASSERT_TRUE(director.Unlock("FlagCapture"));
    EXPECT_TRUE(director.GetVariant(BattleMode::FlagCapture)->IsUnlocked());
    // Unlocking is one of two steps. The mode can be played after SetRewardClaimed, and Select is
    // tried once that is done.
    EXPECT_FALSE(director.IsBattleModeAvailable(BattleMode::FlagCapture));  // its reward is not claimed
    director.SetRewardClaimed(BattleMode::FlagCapture);
    EXPECT_EQ(claimed.size(), 1u);
    director.Select(BattleMode::FlagCapture);
    EXPECT_EQ(director.CurrentBattleModeId(), static_cast<int32_t>(BattleMode::FlagCapture));
    ASSERT_EQ(changes.size(), 1u);
    // False marks a change made through Select; the fallback from an ended event reports true.
    EXPECT_FALSE(changes[0].InBackgroundChanged);
    director.Select(BattleMode::FlagCapture);  // already current: fired, but no change
    EXPECT_EQ(rig.Names().back(), "SelectBattleVariantSignal");
    EXPECT_EQ(changes.size(), 1u);
    OpenAll();
    // Unlocked and claimed by OpenAll like the others, yet the disabled setting still wins.
    EXPECT_FALSE(director.IsBattleModeAvailable(BattleMode::FlagPoints));  // disabled stays inactive
}

TEST_F(BattleVariantsDirectorTest, AnEndedEventModeFallsBackToTheDefaultInTheBackground) {
    hill->active = true;
    rig.Install();
    OpenAll();
    director.Select(BattleMode::KingOfTheHill);
    ASSERT_EQ(director.CurrentBattleModeId(), static_cast<int32_t>(BattleMode::KingOfTheHill));
    // Forgets the change made by Select, so the single entry expected below is the watcher's own.
    changes.clear();
    hill->active = false;
    // 5 frames of 0.25 seconds make 1.25, enough for the watcher to notice that the event has
    // ended.
    Frames(5);  // a little over a second
    EXPECT_EQ(director.CurrentBattleModeId(), static_cast<int32_t>(BattleMode::WinPoints));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_TRUE(changes[0].InBackgroundChanged);
}

TEST_F(BattleVariantsDirectorTest, SpecialEventTimes) {
    hill->active = true;
    rig.Install();
    int32_t seconds = 0;
    EXPECT_FALSE(director.TryGetNearestSpecialEventActivationTime(seconds));  // none unlocked yet
    // The output is written even on failure, with the largest 32-bit value, so the return value
    // has to be checked before the seconds are used.
    EXPECT_EQ(seconds, 2147483647);
    OpenAll();
    const auto* king = director.GetVariant(BattleMode::KingOfTheHill);
    // Negative because the event is already running: its start lies 10 seconds back.
    EXPECT_EQ(king->TimeToActivation(), -10);
    EXPECT_EQ(king->TimeToDeactivation(), 50);
    EXPECT_EQ(director.GetVariant(BattleMode::EndlessDeck)->TimeToActivation(), 100);  // truncated
    EXPECT_EQ(director.GetVariant(BattleMode::WinPoints)->TimeToActivation(), 0);
    EXPECT_TRUE(director.TryGetNearestSpecialEventActivationTime(seconds));
    // While running, hill counts with its next start in 3600 seconds, not with its past start of
    // -10. Endless at 100 is therefore the nearest.
    EXPECT_EQ(seconds, 100);  // the running event counts with its next start
    BattleVariant* nearest = nullptr;
    ASSERT_TRUE(director.TryGetNearestNotActiveSpecialEvent(nearest));
    EXPECT_EQ(nearest->GetBattleMode(), BattleMode::EndlessDeck);
    // Hill is the one event switched on; endless is unlocked but has not been activated.
    EXPECT_EQ(director.GetActiveSpecialEvents().size(), 1u);
    Systems::BattleMode mode{};
    EXPECT_TRUE(director.TryGetBattleModeBySpecialEventCode("endless", mode));
    EXPECT_EQ(mode, Systems::BattleMode::EndlessDeck);
    EXPECT_FALSE(director.TryGetBattleModeBySpecialEventCode("none", mode));
    // A failed lookup overwrites the EndlessDeck found just before, so the mode must not be used
    // after a false answer.
    EXPECT_EQ(mode, Systems::BattleMode::FlagCapture);
    Wire::TimeSpan delay;
    ASSERT_TRUE(director.TryGetDelayForStartNearNextSpecialEvent(BattleMode::KingOfTheHill, delay));
    // Taken from hill's next start, although the event is running now.
    EXPECT_EQ(delay.TotalSeconds(), 3600);
    EXPECT_FALSE(director.TryGetDelayForStartNearNextSpecialEvent(BattleMode::WinPoints, delay));
    // A mode without an event gives false and the largest time span, which a caller must not take
    // for a real delay.
    EXPECT_EQ(delay, Wire::TimeSpan::MaxValue);
}

TEST_F(BattleVariantsDirectorTest, EqualActivationTimesKeepTheFirstVariant) {
    // Both events now start 10 seconds ago and neither is active, so their activation times tie at
    // -10. KingOfTheHill wins because it comes earlier in the settings.
    endless->start = hill->start;
    rig.Install();
    OpenAll();
    BattleVariant* nearest = nullptr;
    ASSERT_TRUE(director.TryGetNearestNotActiveSpecialEvent(nearest));
    EXPECT_EQ(nearest->GetBattleMode(), BattleMode::KingOfTheHill);
}

// The first entry is the only one open at the start and the only one for WinPoints. With both
// changed before the model is installed, the list offers no default, and WinPoints still has to
// come out.
TEST_F(BattleVariantsDirectorTest, WithoutAStartVariantTheDefaultIsWinPoints) {
    (*rig.settings.BattleVariants->Variants)[0]->AvailableOnStart = false;
    (*rig.settings.BattleVariants->Variants)[0]->BattleMode = BattleMode::AutoBattle;
    rig.Install();
    EXPECT_EQ(director.DefaultBattleMode, BattleMode::WinPoints);
}

TEST_F(BattleVariantsDirectorTest, ARestartDropsTheVariantsAndStopsTheWatcher) {
    rig.Install();
    // Drops the variant objects, so pointers taken from Variants or GetVariant before a restart
    // must not be used after it.
    rig.hub.Fire(Client::GameRestartedSignal{});
    EXPECT_TRUE(director.Variants().empty());
    EXPECT_FALSE(director.IsWatching());
    rig.Install();
    // Built afresh from the settings by the new model, which also starts the watcher again.
    EXPECT_EQ(director.Variants().size(), 5u);
    EXPECT_TRUE(director.IsWatching());
}

}  // namespace
}  // namespace Halvrek::Testing

namespace Halvrek::Testing {
namespace {

// Each variant takes its mode's look when it is made; a mode the looks lack has none.
TEST_F(BattleVariantsDirectorTest, EachVariantTakesItsModesLookWhenMade) {
    Client::BattleVariantView hillLook;
    hillLook._battleMode = BattleMode::KingOfTheHill;
    hillLook._battleModeColor = {1, 0.5f, 0, 1};
    hillLook._frameBattleModeTopSprite = "hill-top";
    std::vector<BattleMode> asked;
    // A second director on the same hub and rig as the fixture's, so one Install reaches both and
    // they can be compared. The callback captures hillLook and asked by reference, so both are
    // declared before it.
    BattleVariantsDirector withLooks{rig.hub, rig.loop, rig, rig, events, rig, rig,
                                     [&](BattleMode mode) -> std::optional<Client::BattleVariantView> {
                                         asked.push_back(mode);
                                         if (mode == BattleMode::KingOfTheHill) return hillLook;
                                         return std::nullopt;
                                     }};
    rig.Install();
    // Stops the test before the variant is dereferenced on the next line.
    ASSERT_NE(withLooks.GetVariant(BattleMode::KingOfTheHill), nullptr);
    const Client::BattleVariantView* look = withLooks.GetVariant(BattleMode::KingOfTheHill)->View();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->_frameBattleModeTopSprite, "hill-top");
    EXPECT_EQ(look->_battleModeColor, (Mathf::Color{1, 0.5f, 0, 1}));
    // The callback was given this mode too and returned nullopt, which View reports as null.
    EXPECT_EQ(withLooks.GetVariant(BattleMode::WinPoints)->View(), nullptr);
    EXPECT_EQ(director.GetVariant(BattleMode::KingOfTheHill)->View(), nullptr) << "no looks given: none";
    // Counted after the first Install, so an unchanged size shows that the second one asked for no
    // look again.
    const size_t lookups = asked.size();
    rig.Install();  // a new model keeps the variants and the looks they were made with
    EXPECT_EQ(asked.size(), lookups);
    EXPECT_NE(withLooks.GetVariant(BattleMode::KingOfTheHill)->View(), nullptr);
}

}  // namespace
}  // namespace Halvrek::Testing
