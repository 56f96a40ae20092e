/*
 * Checks the text helpers of the cheat tabs, then the common and meta tabs from their services to
 * the signals they fire. Each tab gets its widgets by hand and its services through
 * ResolveDependency before Show fills the fields from them. The tests then edit fields and call
 * the click handlers directly, and the fixture records the resulting signals as strings. The fake
 * services never change in response to a signal, so a field that is refreshed after a click goes
 * back to the service's value.
 */
#include <gtest/gtest.h>

#include "client/services/MetaSignals.h"
#include "client/shell/cheats/CheatDirectors.h"
#include "client/shell/cheats/CheatTabs.h"
#include "meta/model/MetaModel.h"
#include "platform/engine/World.h"
#include "platform/tasks/Clocks.h"
#include "tests/client/shell/cheats/CheatTabsRig.h"

namespace Halvrek::Client::Cheats {
namespace {

namespace MS = SharedMetaModel::Signals;
using Testing::ModelWith;
using Testing::TabRig;

// Win rates are rounded to whole percents with halves going to the even number: 12.5 becomes 12
// and 37.5 becomes 38. No battles at all gives 0% instead of a division by zero.
TEST(CheatTexts, WinRateDeltasNumbersAndTitles) {
    const struct {
        int32_t victories, battles;
        const char* text;
    } rates[] = {{1, 3, "33%"}, {1, 8, "12%"}, {3, 8, "38%"}, {0, 0, "0%"}, {2, 2, "100%"}};
    for (const auto& r : rates) EXPECT_EQ(WinRateText(r.victories, r.battles), r.text);
    EXPECT_EQ(DeltaText(25), "+25");
    EXPECT_EQ(DeltaText(0), "0");
    EXPECT_EQ(DeltaText(-7), "-7");
    EXPECT_EQ(ParseInt("-12"), -12);
    // The whole text has to be a number that fits; trailing letters, empty text and a number
    // beyond int32_t give no value instead of a partial one.
    EXPECT_EQ(ParseInt("12a"), std::nullopt);
    EXPECT_EQ(ParseInt(""), std::nullopt);
    EXPECT_EQ(ParseInt("99999999999"), std::nullopt);
    EXPECT_EQ(AdsCheatLobbyTabViewUI::GetReadableTitle("DailyDeals"), "Daily Deals");
    // A run of capitals stays together as one word, and its last capital starts the next word when
    // a small letter follows: "RVSpeed" splits into "RV" and "Speed".
    EXPECT_EQ(AdsCheatLobbyTabViewUI::GetReadableTitle("ChestRVSpeedUp"), "Chest RV Speed Up");
}

struct CommonServices final : ICheatCommonServices {
    std::vector<std::string> BattleLocationCodes() const override { return {"meadow", "hills", "coast"}; }
    int32_t CurrentVariantBattleMode() const override { return 1; }
    const SharedLogic::MetaModels::MetaModel* CurrentMetaModel() const override { return &model; }
    // The current mode 1 comes second in the list, so its 12 is found only by looking for the mode
    // id; taking the first variant would give 5.
    SharedLogic::MetaModels::MetaModel model = ModelWith(0, 0, 0, {{3, 5}, {1, 12}});
};

TEST_F(TabRig, CommonTabSelectsItsModesAndPlaysNegatesAndSets) {
    Record<CheatStartBattleSignal>([](const auto& s) { return "start " + std::to_string(static_cast<int>(s.battleMode)) + " " + s.level; });
    Record<MS::SetDynamicsVictoriesMetaSignal>([](const auto& s) { return "victories " + std::to_string(s.battleModeId) + " " + std::to_string(s.value); });
    auto& tab = MakeTab<CommonCheatLobbyTabViewUI>();
    auto& object = tab.gameObject();
    tab._locationDropdown = &Widget<Dropdown>(object, "Locations");
    tab._battleModeDropdown = &Widget<Dropdown>(object, "Modes");
    tab._battleModeDynamicVictoriesDropdown = &Widget<Dropdown>(object, "VictoryModes");
    tab._dynamicVictoriesInput = &Widget<UI::InputField>(object, "Victories");
    auto services = std::make_shared<CommonServices>();
    tab.ResolveDependency(hub, services, top, director);
    tab.Show();
    // The two mode dropdowns start from different sources: this one on 3, the other on the
    // variant's current mode, 1.
    EXPECT_EQ(tab._battleModeDropdown->value(), 3);
    EXPECT_EQ(tab._battleModeDropdown->captionText, "EndlessDeck");
    EXPECT_EQ(tab._battleModeDynamicVictoriesDropdown->value(), 1);
    EXPECT_EQ(tab._locationDropdown->options, (std::vector<std::string>{"meadow", "hills", "coast"}));
    EXPECT_EQ(tab._dynamicVictoriesInput->text(), "12");
    // Works on the number in the field and fires nothing, so applying it twice restores 12.
    tab.OnClickSetOppositeNumberDynamicVictories();
    EXPECT_EQ(tab._dynamicVictoriesInput->text(), "-12");
    tab.OnClickSetOppositeNumberDynamicVictories();
    EXPECT_EQ(tab._dynamicVictoriesInput->text(), "12");
    tab._battleModeDynamicVictoriesDropdown->SetValue(3);
    // The handler is called by hand with the newly selected mode, and the field then shows that
    // mode's strength, 5.
    tab.OnBattleModeChangedDynamicVictories(3);
    EXPECT_EQ(tab._dynamicVictoriesInput->text(), "5");
    tab._dynamicVictoriesInput->SetText("x");
    tab.OnClickSetDynamicVictories(); // does not parse: nothing fired
    tab._dynamicVictoriesInput->SetText("4");
    // Sends 4 for mode 3. The signal is only recorded and the model still holds 5, so the refresh
    // brings 5 back.
    tab.OnClickSetDynamicVictories();
    EXPECT_EQ(tab._dynamicVictoriesInput->text(), "5"); // the model's value shown again
    tab._locationDropdown->SetValue(2);
    tab.OnClickPlay();
    // One victories entry proves that the "x" was dropped. The start signal carries mode 3 and the
    // name of the selected location, index 2, rather than its index.
    EXPECT_EQ(fired, (std::vector<std::string>{"victories 3 4", "start 3 coast"}));
    EXPECT_EQ(top.closed, 1);
}

// Derives amounts from the type, so a value shows which type was asked for: runes of type 0 are 10
// and of type 7 are 17. For cards, only the archer has experience and a grade; -1 stands for a
// card that is not owned.
struct MetaServices final : ICheatMetaServices {
    Wire::TimeSpan TimeShift() const override { return Wire::TimeSpan(2, 3, 4, 5, 0); }
    int32_t GetRunes(int32_t type) const override { return 10 + type; }
    int32_t GetBooks(int32_t type) const override { return 20 + type; }
    std::vector<std::string> CardCodes() const override { return {"knight", "archer"}; }
    int32_t CardExperience(const std::string& code) const override { return code == "archer" ? 40 : 0; }
    int32_t CardGrade(const std::string& code) const override { return code == "archer" ? 4 : -1; }
    int32_t Trophies() const override { return 300; }
    int32_t WarPassTokens() const override { return 7; }
    int32_t ExperiencePoints() const override { return 1200; }
    int32_t Gold() const override { return 55; }
    int32_t AutoBattleTokens() const override { return 2; }
};

TEST_F(TabRig, MetaTabShowsTheClockShiftCardsAndResourceRows) {
    Record<SetTimeShiftCheatSignal>([](const auto& s) { return "shift " + std::to_string(s.timeShift.Ticks() / Wire::TimeSpan::TicksPerSecond); });
    Record<CheatSetRunesSignal>([](const auto& s) { return "runes " + std::to_string(static_cast<int>(s.runeType)) + " " + std::to_string(s.amount); });
    auto& tab = MakeTab<MetaCheatLobbyTabViewUI>();
    auto& object = tab.gameObject();
    tab._timeShiftInputs._dInput = &Widget<UI::InputField>(object, "D");
    tab._timeShiftInputs._hInput = &Widget<UI::InputField>(object, "H");
    tab._timeShiftInputs._mInput = &Widget<UI::InputField>(object, "M");
    tab._timeShiftInputs._sInput = &Widget<UI::InputField>(object, "S");
    tab._runeTypeDropdown = &Widget<Dropdown>(object, "RuneType");
    tab._runesInput = &Widget<UI::InputField>(object, "Runes");
    tab._cardCodeDropdown = &Widget<Dropdown>(object, "Cards");
    tab._cardExperienceInput = &Widget<UI::InputField>(object, "CardExperience");
    tab._cardGradeInput = &Widget<UI::InputField>(object, "CardGrade");
    tab.ResolveDependency(hub, std::make_shared<MetaServices>(), director);
    tab.Show();
    EXPECT_EQ(tab._timeShiftInputs._hInput->text(), "3");
    EXPECT_EQ(tab._runesInput->text(), "10");
    // Sorted by the tab, as the service lists the knight first. Card indexes refer to this sorted
    // list, so 0 is the archer and 1 the knight.
    EXPECT_EQ(tab.CardCodes(), (std::vector<std::string>{"archer", "knight"}));
    // Grades are shown one higher than the service gives them: 4 becomes 5, and the -1 of a card
    // not owned becomes 0.
    EXPECT_EQ(tab._cardGradeInput->text(), "5");
    tab.OnCardCodeChanged(1);
    EXPECT_EQ(tab._cardGradeInput->text(), "0"); // not owned
    EXPECT_EQ(Rows(*tab._leftRoot.Get()), (std::vector<std::string>{"Trophy=300", "WP tokens=7", "Experience=1200"}));
    EXPECT_EQ(Rows(*tab._rightRoot.Get()), (std::vector<std::string>{"Gold=55", "AB tokens=2"}));
    // Only the seconds are edited, from 5 to 6; days, hours and minutes are sent as Show filled
    // them in, which makes 183846 seconds in total.
    tab._timeShiftInputs._sInput->SetText("6");
    tab.OnClickSetTimeShift();
    tab._runeTypeDropdown->SetValue(7);
    tab._runesInput->SetText("90");
    tab.OnClickSetRunes();
    // The 90 went out with the signal, but the service still answers 10 + 7 for this type, and the
    // field shows that again.
    EXPECT_EQ(tab._runesInput->text(), "17");
    EXPECT_EQ(fired, (std::vector<std::string>{"shift " + std::to_string(2 * 86400 + 3 * 3600 + 4 * 60 + 6), "runes 7 90"}));
}

} // namespace
} // namespace Halvrek::Client::Cheats
