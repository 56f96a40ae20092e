/*
 * Drives the battle cheat screens through small fakes and hand-built widgets, then checks both
 * what they display and what they change. A tab gets its dependencies through ResolveDependency,
 * then Show builds its rows into dynamicItems from the current settings, and moving a row's widget
 * writes back to those settings. The panel test works one level up: a mediator links the view's
 * clicks to the top UI layer for as long as it is shown. The last test follows a button press
 * through to a loaded scene.
 */
#include <gtest/gtest.h>

#include "client/battle/cheats/BattleCheats.h"
#include "platform/engine/World.h"
#include "tests/client/shell/assets/ContentFixture.h"

namespace Halvrek::Client::Battle::Cheats {
namespace {

// The interface can read the resolution factor but has no way to set it, so tests write the field
// directly; only vsync can be changed by the code under test.
struct Graphics final : ICheatGraphicsQuality {
    float factor = 1;
    bool vsync = true;
    [[nodiscard]] float CurrentResolutionFactor() const override { return factor; }
    [[nodiscard]] bool IsVSyncActive() const override { return vsync; }
    void SetVSyncActive(bool value) override { vsync = value; }
};

struct Top final : ICheatTopUIConductor {
    int closes = 0;
    void CloseTopPanel() override { ++closes; }
};

struct BattleCheats : ::testing::Test {
    Client::Testing::LoopRig rig;
    Graphics graphics;
    // The director reads from graphics whenever it is asked, so tests may change the factor after
    // construction. Being declared later, it is also destroyed before graphics.
    std::shared_ptr<BattleCheatsDirector> director = std::make_shared<BattleCheatsDirector>(graphics);

    Engine::GameObject& Child(Engine::GameObject& parent, const char* name) {
        auto& c = rig.world.CreateUIObject(name);
        c.transform().SetParent(&parent.transform());
        return c;
    }
    // Builds a tab with the two roots and the three row templates it needs. In each row the widget
    // and its child texts are added before the display component, so they are already there when
    // that component arrives. Show must not be called before these fields are filled.
    template <class Tab>
    Tab& MakeTab(const char* name) {
        auto& object = rig.world.CreateUIObject(name);
        Tab& tab = object.AddComponent<Tab>();
        tab.developmentBuild = true;
        tab._leftRoot = &Child(object, "Left").transform();
        tab._rightRoot = &Child(object, "Right").transform();
        auto& toggle = Child(object, "ToggleRow");
        toggle.AddComponent<Halvrek::UI::Toggle>();
        Child(toggle, "Label").AddComponent<Halvrek::UI::Text>();
        tab._toggleTemplate = &toggle.AddComponent<Client::ToggleDisplayUI>();
        auto& slider = Child(object, "SliderRow");
        slider.AddComponent<Halvrek::UI::Slider>();
        Child(slider, "Label").AddComponent<Halvrek::UI::Text>();
        Child(slider, "Value").AddComponent<Halvrek::UI::Text>();
        tab._sliderTemplate = &slider.AddComponent<Client::SliderDisplayUI>();
        auto& dropdown = Child(object, "DropdownRow");
        dropdown.AddComponent<Client::Dropdown>();
        Child(dropdown, "Label").AddComponent<Halvrek::UI::Text>();
        tab._dropdownTemplate = &dropdown.AddComponent<Client::DropdownDisplayUI>();
        return tab;
    }
    // Works for dropdown rows only: another kind of row has no DropdownDisplayUI, and the null
    // result would be dereferenced. An index past the end throws from at().
    static Client::Dropdown& DropdownAt(const Client::BaseCheatTabViewUI& tab, size_t i) {
        return *tab.dynamicItems.at(i)->GetComponent<Client::DropdownDisplayUI>()->_dropdown;
    }
};

TEST_F(BattleCheats, TheResolutionRowShowsTheFactorAsStepsAboveHalf) {
    struct Case {
        float factor;
        int32_t index;
    };
    // One step is 0.05 above 0.5, so 0.7 gives 0.2 / 0.05 = 4. The 0.74 case gives 4.8 and expects
    // 5, which shows that the index is rounded and not cut off.
    for (const Case c : {Case{0.5f, 0}, Case{0.7f, 4}, Case{0.74f, 5}, Case{1.0f, 10}}) {
        graphics.factor = c.factor;
        EXPECT_EQ(director->CurrentResolutionFactorIndex(), c.index) << c.factor;
    }
}

TEST_F(BattleCheats, TheGraphicsTabActsOnTheRenderSettings) {
    auto& tab = MakeTab<GraphicsQualityCheatBattleTabViewUI>("Graphics");
    tab.ResolveDependency(director, graphics);
    graphics.factor = 0.8f;
    // The settings are changed before Show because the rows take their starting values from them.
    rig.world.renderSettings.shadows = Engine::ShadowQuality::HardOnly;
    rig.world.renderSettings.skinWeights = 2;
    rig.world.renderSettings.antiAliasing = 4;
    tab.Show();
    ASSERT_EQ(tab.dynamicItems.size(), 5u);
    // A factor of 0.8 lies 0.3 above the half, which is six steps of 0.05.
    EXPECT_EQ(DropdownAt(tab, 0).value(), 6);
    EXPECT_EQ(DropdownAt(tab, 1).value(), 1);
    EXPECT_EQ(DropdownAt(tab, 2).value(), 2);
    EXPECT_EQ(DropdownAt(tab, 3).value(), 2);
    DropdownAt(tab, 1).SetValue(0);
    EXPECT_EQ(rig.world.renderSettings.shadows, Engine::ShadowQuality::Disable);
    // A dropdown index is not always the stored value: index 2 stands for two skin weights, but
    // index 4 is stored as 255.
    DropdownAt(tab, 3).SetValue(4);
    EXPECT_EQ(rig.world.renderSettings.skinWeights, 255);
    DropdownAt(tab, 0).SetValue(2);  // the resolution factor has no effect in this client
    EXPECT_FLOAT_EQ(graphics.factor, 0.8f);
    auto* vsync = tab.dynamicItems.at(4)->GetComponent<Halvrek::UI::Toggle>();
    EXPECT_EQ(tab.dynamicItems.at(4)->transform().parent(), tab._rightRoot.Get());
    EXPECT_TRUE(vsync->isOn());
    // The toggle starts on because the fake's vsync is true, so one press has to turn it off in
    // the fake as well.
    vsync->Press();
    EXPECT_FALSE(graphics.vsync);
}

TEST_F(BattleCheats, ComponentsOfAKindAreToldAndSwitched) {
    using Tab = GraphicsQualityCheatBattleTabViewUI;
    auto& object = rig.world.CreateUIObject("Camera");
    // A missing component and a disabled one both read as not enabled, so this check can't tell
    // them apart.
    EXPECT_FALSE(Tab::IsComponentEnabled<Halvrek::UI::Image>(object));
    object.AddComponent<Halvrek::UI::Image>();
    EXPECT_TRUE(Tab::IsComponentEnabled<Halvrek::UI::Image>(object));
    Tab::SetComponentEnabled<Halvrek::UI::Image>(object, false);
    EXPECT_FALSE(Tab::IsComponentEnabled<Halvrek::UI::Image>(object));
    Tab::SetComponentEnabled<Halvrek::UI::Text>(object, true);  // none of that kind: nothing happens
}

TEST_F(BattleCheats, TheAudioTabHasASliderPerMixerGroup) {
    auto& tab = MakeTab<AudioCheatBattleTabViewUI>("Audio");
    auto settings = std::make_shared<AudioSettingsSO>();
    settings->_audioMixers.resize(2);
    settings->_audioMixers[0]._type = static_cast<MixerGroup>(0);
    settings->_audioMixers[0]._volume = 0.75f;
    settings->_audioMixers[1]._type = static_cast<MixerGroup>(1);
    tab.ResolveDependency(settings);
    tab.Show();
    ASSERT_EQ(tab.dynamicItems.size(), 2u);
    auto* slider = tab.dynamicItems[0]->GetComponent<Halvrek::UI::Slider>();
    // The slider goes up to 1.25, so a volume above 1 is allowed and the 1.1 set below is stored
    // without being cut to 1.
    EXPECT_FLOAT_EQ(slider->maxValue, 1.25f);
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    slider->SetValue(1.1f);
    EXPECT_FLOAT_EQ(settings->_audioMixers[0]._volume, 1.1f);
}

TEST_F(BattleCheats, ThePanelShowsTheChosenTabAndClosesThroughTheTopLayer) {
    auto& panelObject = rig.world.CreateUIObject("CheatBattlePanel");
    auto& view = panelObject.AddComponent<CheatBattlePanelViewUI>();
    // Entry 0 colours the buttons of tabs that are not chosen and entry 1 the chosen one; swapping
    // them would reverse the highlight.
    view._tabButtonColors = {Mathf::Color{0.5f, 0.5f, 0.5f, 1}, Mathf::Color{1, 1, 1, 1}};
    auto& common = MakeTab<CommonCheatBattleTabViewUI>("Common");
    auto& audio = MakeTab<AudioCheatBattleTabViewUI>("Audio");
    for (Client::BaseCheatTabViewUI* tab : std::vector<Client::BaseCheatTabViewUI*>{&common, &audio}) {
        // Each button is paired with its tab by position, so the order of this list decides which
        // tab a click opens. The cast is needed because the panel stores the battle tab type, not
        // the common base.
        view._tabs.push_back({&Child(panelObject, "TabButton").AddComponent<Halvrek::UI::Image>(),
                              dynamic_cast<BaseCheatBattleTabViewUI*>(tab)});
    }
    auto& squad = Child(panelObject, "Squad").AddComponent<Halvrek::UI::Image>();
    common.squadDebugButton = &squad;
    // The colours come from a callback instead of a fixed value, and the squad button takes the
    // first of the pair, green here.
    common.ResolveDependency(director, [] {
        return std::optional<CommonCheatBattleTabViewUI::DebugColors>({{0, 1, 0, 1}, {1, 0, 1, 1}});
    });
    Top top;
    CheatBattlePanelMediatorUI mediator(view, top);
    mediator.Show();
    EXPECT_TRUE(common.gameObject().activeSelf());
    EXPECT_FALSE(audio.gameObject().activeSelf());
    EXPECT_EQ(view._tabs[0]._buttonImage->color, (Mathf::Color{1, 1, 1, 1}));
    EXPECT_EQ(squad.color, (Mathf::Color{0, 1, 0, 1}));
    // Tab numbers in clicks start at 1, so 2 opens the entry at index 1, the audio tab.
    view.OnClickTab(2);
    EXPECT_TRUE(audio.gameObject().activeSelf());
    EXPECT_FALSE(common.gameObject().activeSelf());
    EXPECT_EQ(view._tabs[0]._buttonImage->color, (Mathf::Color{0.5f, 0.5f, 0.5f, 1}));
    view.OnClickCloseCheats();
    EXPECT_EQ(top.closes, 1);
    mediator.Hide();
    // After Hide the mediator no longer passes clicks on, so the count stays at 1. Without that, a
    // hidden panel could close whatever is on top.
    view.OnClickCloseCheats();
    EXPECT_EQ(top.closes, 1);
}

TEST_F(BattleCheats, TheBackButtonLoadsTheLobbyScene) {
    bool built = false;
    rig.scenes.Install("Lobby", [&](Engine::World&, Engine::Scene&) { built = true; });
    auto& object = rig.world.CreateUIObject("Back");
    // The object stays inactive until scenes is set, so the component never becomes active without
    // it.
    object.SetActive(false);
    auto& button = object.AddComponent<Halvrek::UI::Button>();
    object.AddComponent<BackToLobbyButtonUI>().scenes = &rig.scenes;
    object.SetActive(true);
    button.Press();
    // The press only starts the scene load; a few frames must pass before the lobby is built and
    // active.
    rig.Frames(5);
    EXPECT_TRUE(built);
    EXPECT_EQ(rig.world.activeScene().name(), "Lobby");
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Cheats
