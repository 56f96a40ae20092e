/*
 * Exercises the cheat panel at two levels: a tab turning calls into cloned rows, and the mediator
 * choosing which tab is shown. The rig builds tabs by hand, with two columns and one template per
 * row kind; a tab clones a template into a column, wires the clone to the given action and keeps
 * it in dynamicItems until Hide destroys it. The mediator reacts to tab buttons on the view, shows
 * and hides tabs, and on Close calls the top UI and the signal hub. Both levels carry their own
 * development-build switch, and the last test turns both off.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "client/shell/cheats/CheatPanel.h"
#include "client/shell/contracts/ClientSignals.h"
#include "platform/engine/World.h"
#include "platform/tasks/Clocks.h"
#include "platform/tasks/FrameLoop.h"

namespace Halvrek::Client {
namespace {

// The names stand in the order of the enumerators' values, so a value doubles as its position in
// the list: Survival is 2 and is the third name. The dropdown test relies on this when it expects
// selection 2.
struct CheatTabs {
    enum class BattleMode : int32_t { WinPoints = 0, Flags = 1, Survival = 2 };
    static constexpr std::array<std::string_view, 3> BattleModeNames{"WinPoints", "Flags", "Survival"};
};

// A tab that builds one row of each kind from the values current when it is shown.
class SampleTab final : public BaseCheatTabViewUI {
public:
    int shows = 0;
    int toggleValue = 0;
    // Rows are made anew from toggleValue on each call, so a change to it becomes visible only
    // when the tab is shown again. With 7 the toggle row is on, since 7 != 0, and the input row
    // reads "7".
    void Show() override {
        BaseCheatTabViewUI::Show();
        ++shows;
        InitToggle("Flag", toggleValue != 0, true, [](bool) {});
        InitInput("Count", toggleValue, false, [](int32_t) {});
    }
};

// Member order matters: the loop is constructed from the two clocks and the world from the loop,
// so each must be declared after what it uses. Destruction then runs the other way, world first.
struct CheatRig : ::testing::Test {
    Tasks::ManualRealtimeClock realtime;
    Tasks::ManualWallClock wall;
    Tasks::FrameLoop loop{realtime, wall};
    Engine::World world{loop};

    // Adds a text widget on a child object of the row. The child's name tells the texts of one row
    // apart: the slider row has a "Label" for its title and a "Value" for its number.
    static UI::Text& Label(Engine::GameObject& row, const char* name = "Label") {
        Engine::GameObject& child = row.world().CreateUIObject(name);
        child.transform().SetParent(&row.transform());
        return child.AddComponent<UI::Text>();
    }
    // Row templates and columns under a tab object.
    template <class Tab>
    Tab& MakeTab(const char* name) {
        Engine::GameObject& object = world.CreateUIObject(name);
        Tab& tab = object.AddComponent<Tab>();
        // Set explicitly so that the tests do not depend on how the binary was built; with false
        // the Init methods add no rows.
        tab.developmentBuild = true;
        auto child = [&](const char* childName) -> Engine::GameObject& {
            Engine::GameObject& c = world.CreateUIObject(childName);
            c.transform().SetParent(&object.transform());
            return c;
        };
        tab._leftRoot = &child("Left").transform();
        tab._rightRoot = &child("Right").transform();
        Engine::GameObject& button = child("ButtonRow");
        button.AddComponent<UI::Button>();
        Label(button);
        tab._buttonTemplate = &button.AddComponent<ButtonDisplayUI>();
        Engine::GameObject& toggle = child("ToggleRow");
        toggle.AddComponent<UI::Toggle>();
        Label(toggle);
        tab._toggleTemplate = &toggle.AddComponent<ToggleDisplayUI>();
        Engine::GameObject& input = child("InputRow");
        input.AddComponent<UI::InputField>();
        input.AddComponent<UI::Button>();
        Label(input);
        tab._inputTemplate = &input.AddComponent<InputDisplayUI>();
        Engine::GameObject& slider = child("SliderRow");
        // The starting value 0.5 is part of the slider test: a row built at 0.5 leaves its clone
        // unchanged and makes no call, while another value does.
        slider.AddComponent<UI::Slider>().SetValueWithoutNotify(0.5f);
        Label(slider);
        Label(slider, "Value");
        tab._sliderTemplate = &slider.AddComponent<SliderDisplayUI>();
        Engine::GameObject& dropdown = child("DropdownRow");
        // An option that must not survive in a clone: the dropdown test compares the whole option
        // list of its row, so a leftover "stale" would fail it.
        dropdown.AddComponent<Dropdown>().options = {"stale"};
        Label(dropdown);
        tab._dropdownTemplate = &dropdown.AddComponent<DropdownDisplayUI>();
        return tab;
    }
    // Fetches the display component of a built row by its position in build order, counted over
    // both columns together. An index past the end makes at() throw, which ends the test as a
    // failure.
    template <class T>
    static T& Row(const BaseCheatTabViewUI& tab, size_t index) {
        T* view = tab.dynamicItems.at(index)->GetComponent<T>();
        EXPECT_NE(view, nullptr);
        return *view;
    }
};

using CheatRowsTest = CheatRig;

// The flag after the value, or after the title for a button, picks the column: true is left and
// false is right. The toggle therefore goes right although its value is true.
TEST_F(CheatRowsTest, RowsAreClonesInTheirColumnWiredToTheirActions) {
    auto& tab = MakeTab<BaseCheatTabViewUI>("Tab");
    tab.Show();
    EXPECT_FALSE(tab._buttonTemplate->gameObject().activeSelf()); // templates hide when the tab shows

    int presses = 0;
    std::vector<bool> toggles;
    std::vector<int32_t> inputs;
    tab.InitButton("Win", true, [&] { ++presses; });
    tab.InitToggle("God mode", true, false, [&](bool on) { toggles.push_back(on); });
    tab.InitInput("Gold", 250, true, [&](int32_t v) { inputs.push_back(v); });
    tab.InitSpacer(40, false);
    // Stops the test here if the count is wrong, because the checks below index the rows up to 3.
    ASSERT_EQ(tab.dynamicItems.size(), 4u);

    auto& button = Row<ButtonDisplayUI>(tab, 0);
    ASSERT_NE(button._button, nullptr);
    EXPECT_NE(button._button, tab._buttonTemplate->gameObject().GetComponent<UI::Button>()); // the clone's own widgets
    EXPECT_EQ(button.gameObject().transform().parent(), tab._leftRoot.Get());
    EXPECT_TRUE(button.gameObject().activeSelf());
    EXPECT_EQ(button._text->text, "Win");
    button._button->Press();
    EXPECT_EQ(presses, 1);

    auto& toggle = Row<ToggleDisplayUI>(tab, 1);
    EXPECT_EQ(toggle.gameObject().transform().parent(), tab._rightRoot.Get());
    EXPECT_TRUE(toggle._toggle->isOn());
    EXPECT_TRUE(toggles.empty()); // building never calls the action
    // The toggle was built on, so one press turns it off and the action receives false.
    toggle._toggle->Press();
    EXPECT_EQ(toggles, std::vector<bool>{false});

    auto& input = Row<InputDisplayUI>(tab, 2);
    EXPECT_EQ(input._inputField->text(), "250");
    input._inputField->Type("1"); // typing alone applies nothing
    EXPECT_TRUE(inputs.empty());
    // Each text fails as a whole number for its own reason: a trailing letter, nothing at all, one
    // more than the largest int32_t, a fraction, and a leading space. The action is not called and
    // the text stays as entered, so the user can correct it.
    for (const char* bad : {"12x", "", "2147483648", "1.5", " 7"}) {
        input._inputField->SetText(bad);
        input._button->Press();
        EXPECT_EQ(input._inputField->text(), bad);
    }
    EXPECT_TRUE(inputs.empty());
    // The lowest int32_t still counts as valid, so the accepted range includes its lower limit.
    input._inputField->SetText("-2147483648");
    input._button->Press();
    EXPECT_EQ(inputs, std::vector<int32_t>{INT32_MIN});

    Engine::GameObject& spacer = *tab.dynamicItems[3];
    EXPECT_EQ(spacer.name(), "Spacer");
    EXPECT_EQ(spacer.transform().parent(), tab._rightRoot.Get());
    EXPECT_FLOAT_EQ(spacer.GetComponent<LayoutElement>()->preferredHeight, 40);

    // Copied before Hide, which empties the tab's own list; the copied pointers are then used to
    // see that the row objects themselves were destroyed and not merely forgotten.
    std::vector<Engine::GameObject*> rows = tab.dynamicItems;
    tab.Hide();
    EXPECT_TRUE(tab.dynamicItems.empty());
    for (Engine::GameObject* row : rows) EXPECT_TRUE(row->IsDestroyed());
    EXPECT_FALSE(tab.gameObject().activeSelf());
    // Templates must outlive Hide, since the next Show clones from them again.
    EXPECT_FALSE(tab._buttonTemplate->gameObject().IsDestroyed());
}

TEST_F(CheatRowsTest, SliderRowsReachTheActionWhileBuiltAtAnotherValueAndShowThreeDecimals) {
    auto& tab = MakeTab<BaseCheatTabViewUI>("Tab");
    std::vector<float> atTemplateValue, elsewhere;
    // The clone starts at the template's 0.5 and is set to 0.5, so nothing changes and the action
    // stays silent.
    tab.InitSlider("Music", 0.5f, 0, 1, true, [&](float v) { atTemplateValue.push_back(v); });
    EXPECT_TRUE(atTemplateValue.empty());
    EXPECT_EQ(Row<SliderDisplayUI>(tab, 0)._value->text, "0.5");

    // Here building the row moves the clone from 0.5 to 0.1234, and that change reaches the action
    // once. An action given to a slider must therefore be ready to run before InitSlider returns.
    tab.InitSlider("Effects", 0.1234f, 0, 1, false, [&](float v) { elsewhere.push_back(v); });
    ASSERT_EQ(elsewhere.size(), 1u);
    EXPECT_FLOAT_EQ(elsewhere[0], 0.1234f);
    auto& slider = Row<SliderDisplayUI>(tab, 1);
    EXPECT_EQ(slider._value->text, "0.123");
    slider._slider->SetValue(0.25f);
    // Three decimals are an upper limit, not a fixed width: 0.1234 is shown as 0.123, but 0.25
    // gets no trailing zero and 6 below has no decimal point.
    EXPECT_EQ(slider._value->text, "0.25");
    EXPECT_EQ(elsewhere.size(), 2u);
    // The template keeps its own value.
    EXPECT_FLOAT_EQ(tab._sliderTemplate->gameObject().GetComponent<UI::Slider>()->value(), 0.5f);

    // A range that moves the template's value notifies too: 0.5 is clamped up to 0.75, then set to 6.
    std::vector<float> ranged;
    // The first call carries 0.75, a value the caller never asked for, so the action is already
    // attached while the range is being applied. An action with side effects sees that
    // intermediate value too.
    tab.InitSlider("Speed", 6, 0.75f, 10, true, [&](float v) { ranged.push_back(v); });
    EXPECT_EQ(ranged, (std::vector<float>{0.75f, 6}));
    EXPECT_EQ(Row<SliderDisplayUI>(tab, 2)._value->text, "6");
}

TEST_F(CheatRowsTest, DropdownRowsListTheValueNamesUnderTheTypesShortName) {
    // The short name is what follows the last separator, where both '.' and the '+' of a nested
    // type count. A name without either is returned whole.
    EXPECT_EQ(BaseCheatTabViewUI::ShortTypeName("Halvrek.Client.CheatTabs+BattleMode"), "BattleMode");
    EXPECT_EQ(BaseCheatTabViewUI::ShortTypeName("Halvrek.Client.Rarity"), "Rarity");
    EXPECT_EQ(BaseCheatTabViewUI::ShortTypeName("Plain"), "Plain");

    auto& tab = MakeTab<BaseCheatTabViewUI>("Tab");
    const std::vector<std::string> names{"Common", "Rare", "Epic"};
    std::vector<int> picked;
    tab.InitDropDown("Halvrek.Client.Outer+Rarity", names, "Epic", true, [&](int i) { picked.push_back(i); });
    auto& row = Row<DropdownDisplayUI>(tab, 0);
    EXPECT_EQ(row._text->text, "Rarity");
    EXPECT_EQ(row._dropdown->options, names); // the template's options are gone
    EXPECT_EQ(row._dropdown->value(), 2);
    EXPECT_EQ(row._dropdown->captionText, "Epic");
    EXPECT_EQ(picked, std::vector<int>{2}); // differs from the template's selection: called once

    std::vector<int> unchanged;
    // "Common" is at index 0, which the cloned dropdown already has selected, so there is no
    // change to report.
    tab.InitDropDown("Rarity", names, "Common", true, [&](int i) { unchanged.push_back(i); });
    EXPECT_TRUE(unchanged.empty());

    // A current value that is missing from the names selects nothing, index -1 with an empty
    // caption, instead of falling back to the first option.
    tab.InitDropDown("Rarity", names, "Mythic", true, [](int) {});
    EXPECT_EQ(Row<DropdownDisplayUI>(tab, 2)._dropdown->value(), -1);
    EXPECT_EQ(Row<DropdownDisplayUI>(tab, 2)._dropdown->captionText, "");

    // Over a nested enumeration: titled with its own name, the current value's name selected.
    tab.InitDropDown(CheatTabs::BattleMode::Survival, CheatTabs::BattleModeNames, false, [](int) {});
    auto& nested = Row<DropdownDisplayUI>(tab, 3);
    EXPECT_EQ(nested._text->text, "BattleMode");
    EXPECT_EQ(nested._dropdown->options, (std::vector<std::string>{"WinPoints", "Flags", "Survival"}));
    EXPECT_EQ(nested._dropdown->value(), 2);
}

struct RecordingTopUI final : ICheatTopUIConductor {
    int closes = 0;
    void CloseTopPanel() override { ++closes; }
};

// Default member initializers run in declaration order after the base is built, so the world
// exists before the panel object, and the panel object before the view added to it.
struct CheatPanelTest : CheatRig {
    Signals::SignalHub hub{loop, "ProjectContext"};
    RecordingTopUI topUI;
    Engine::GameObject& panelObject = world.CreateUIObject("CheatLobbyPanel");
    CheatLobbyPanelViewUI& view = panelObject.AddComponent<CheatLobbyPanelViewUI>();
    SampleTab& common = MakeTab<SampleTab>("Common");
    SampleTab& meta = MakeTab<SampleTab>("Meta");
    void SetUp() override {
        hub.DeclareSignal<UpdateActivePanelUISignal>().OptionalSubscriber();
        // Ads has no entry here on purpose of the last check in the switching test, which opens a
        // tab type that has no view.
        view._tabs = {{CheatsTabType::Common, &common}, {CheatsTabType::Meta, &meta}};
    }
};

TEST_F(CheatPanelTest, SwitchingTabsRebuildsRowsFromCurrentValuesAndTheActiveTabIsLeftAlone) {
    CheatLobbyPanelMediatorUI mediator(view, topUI, hub, true);
    mediator.Initialize();
    EXPECT_EQ(mediator.ActiveTab(), CheatsTabType::Common);
    EXPECT_FALSE(view.lastOpenAnimated);
    EXPECT_EQ(common.shows, 1);
    EXPECT_FALSE(meta.gameObject().activeSelf());
    ASSERT_EQ(common.dynamicItems.size(), 2u);

    // Clicking the tab that is already active must not rebuild it; the show count stays at 1.
    view.ClickTabButton(CheatsTabType::Common);
    EXPECT_EQ(common.shows, 1);

    // Kept from before the switch, because the list that held it is emptied when the tab hides.
    Engine::GameObject* oldRow = common.dynamicItems[0];
    view.ClickTabButton(CheatsTabType::Meta);
    EXPECT_EQ(mediator.ActiveTab(), CheatsTabType::Meta);
    EXPECT_TRUE(view.lastOpenAnimated);
    EXPECT_TRUE(oldRow->IsDestroyed());
    EXPECT_TRUE(common.dynamicItems.empty());
    EXPECT_FALSE(common.gameObject().activeSelf());
    EXPECT_TRUE(meta.gameObject().activeSelf());

    common.toggleValue = 7;
    view.ClickTabButton(CheatsTabType::Common);
    EXPECT_EQ(common.shows, 2);
    ASSERT_EQ(common.dynamicItems.size(), 2u);
    EXPECT_TRUE(Row<ToggleDisplayUI>(common, 0)._toggle->isOn());
    EXPECT_EQ(Row<InputDisplayUI>(common, 1)._inputField->text(), "7");

    // A tab without a view hides every view.
    view.OpenCheatTabView(CheatsTabType::Ads);
    EXPECT_FALSE(common.gameObject().activeSelf());
    EXPECT_FALSE(meta.gameObject().activeSelf());
}

TEST_F(CheatPanelTest, CloseClosesTheTopPanelAndAsksThePanelsBelowToShowAgain) {
    int refreshes = 0;
    auto subscription = hub.Subscribe<UpdateActivePanelUISignal>([&] { ++refreshes; });
    CheatLobbyPanelMediatorUI mediator(view, topUI, hub, true);
    mediator.Initialize();
    // Close is a button but not a tab: it triggers the two calls and leaves the active tab as it
    // was.
    view.ClickTabButton(CheatsTabType::Close);
    EXPECT_EQ(topUI.closes, 1);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(mediator.ActiveTab(), CheatsTabType::Common);

    EXPECT_EQ(view.OnClickTabButton.GetListenerCount(), 1u);
    // Dispose takes back the listener that Initialize added and destroys the panel's object. The
    // view is a component of that object, yet its listener count is still read afterwards.
    mediator.Dispose();
    EXPECT_EQ(view.OnClickTabButton.GetListenerCount(), 0u);
    EXPECT_TRUE(panelObject.IsDestroyed());
    mediator.Dispose(); // twice is harmless
}

TEST_F(CheatPanelTest, OutsideADevelopmentBuildNothingOpensAndNoRowIsBuilt) {
    CheatLobbyPanelMediatorUI mediator(view, topUI, hub, false);
    mediator.Initialize();
    EXPECT_EQ(view.OnClickTabButton.GetListenerCount(), 0u);
    EXPECT_EQ(common.shows, 0);
    // Called on the mediator directly, since no listener is attached to the view; the mediator has
    // to refuse by itself as well.
    mediator.ClickTabButton(CheatsTabType::Meta);
    EXPECT_EQ(meta.shows, 0);
    mediator.ClickTabButton(CheatsTabType::Close);
    EXPECT_EQ(topUI.closes, 0);

    auto& tab = MakeTab<BaseCheatTabViewUI>("Tab");
    tab.developmentBuild = false;
    int calls = 0;
    tab.InitButton("Win", true, [&] { ++calls; });
    // With the switch on, this row would call the action while being built, as its range moves the
    // template's 0.5. A count of 0 thus shows that the slider is not even cloned and set.
    tab.InitSlider("Speed", 3, 2, 4, true, [&](float) { ++calls; });
    tab.InitSpacer(10, true);
    EXPECT_TRUE(tab.dynamicItems.empty());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(tab._leftRoot->childCount(), 0u);
#if !HALVREK_DEVELOPMENT_BUILD
    // Compiled only where the build macro is off; there the constant and a new tab's default must
    // both be false, without a test setting them.
    EXPECT_FALSE(CheatsDevelopmentBuild);
    EXPECT_FALSE(BaseCheatTabViewUI{}.developmentBuild);
#endif
}

} // namespace
} // namespace Halvrek::Client
