/*
 * Checks the shared buttons, the deck header, the tab strip and the expand handle by building
 * their object trees in code and driving them with presses, direct calls and hand-stepped frames.
 * The loop of the fixture also feeds the tweens, so an animation moves on when a test steps a
 * frame. References and settings are filled in first, a frame is stepped where a component still
 * has to start, and then sizes, sprites, alpha or raised actions are read. Two rigs build the
 * larger trees and keep pointers to the parts that the expectations read.
 */
#include <gtest/gtest.h>

#include "client/ui/common/Buttons.h"
#include "client/ui/common/DeckHeaderUI.h"
#include "client/ui/common/TabSwitchers.h"
#include "platform/log/EngineLog.h"
#include "tests/client/shell/assets/ContentFixture.h"

namespace Halvrek::Client::UI::Testing {
namespace {

namespace Nav = Halvrek::UI::Common::Navigation;
namespace Btn = Halvrek::UI::Common::Buttons;
using Lobby::Buttons::DeckHeaderAction;
using Lobby::Buttons::DeckHeaderButton;
using Lobby::Elements::CollectionSwitcherUI;
using Lobby::Elements::CollectionTabType;
using Lobby::Panels::Elements::DeckHeaderUI;

// Members are built from top to bottom and destroyed in reverse: tweens needs rig.loop to exist
// first and goes away before it. logs comes last, so it captures the test body and not the
// building of the two above.
struct UiWorld : ::testing::Test {
    Client::Testing::LoopRig rig;
    Engine::TweenManager tweens{rig.loop};
    Engine::GameObject& Child(Engine::GameObject& parent, const std::string& name) {
        auto& child = rig.world.CreateUIObject(name);
        child.transform().SetParent(&parent.transform());
        return child;
    }
    Log::ScopedLogCapture logs;
};

TEST_F(UiWorld, ActionButtonsRaiseTheirActionAndACopyListensToItsOwnButton) {
    auto& original = rig.world.CreateUIObject("Back");
    original.AddComponent<Halvrek::UI::Button>();
    auto& nav = original.AddComponent<Nav::NavigationButton>();
    nav._action = Nav::UINavigationAction::OnClickHome;
    // Without subscribers a click is ignored.
    EXPECT_TRUE(original.GetComponent<Halvrek::UI::Button>()->Press());

    std::vector<Nav::UINavigationAction> seen;
    nav.NavigationActions.AddListener([&](Nav::UINavigationAction a) { seen.push_back(a); });
    // The copy is taken while the original already has a listener. The zero count below shows that
    // this listener stays behind, while the action set on the original comes along.
    auto& copy = rig.world.Instantiate(original);
    auto* copied = copy.GetComponent<Nav::NavigationButton>();
    EXPECT_EQ(copied->NavigationActions.GetListenerCount(), 0u);
    std::vector<Nav::UINavigationAction> copySeen;
    copied->NavigationActions.AddListener([&](Nav::UINavigationAction a) { copySeen.push_back(a); });
    // Each button is pressed once, so each vector must end with exactly one entry. If the copy's
    // press also reached the original's component, seen would hold two.
    copy.GetComponent<Halvrek::UI::Button>()->Press();
    original.GetComponent<Halvrek::UI::Button>()->Press();
    EXPECT_EQ(copySeen, std::vector<Nav::UINavigationAction>{Nav::UINavigationAction::OnClickHome});
    EXPECT_EQ(seen, std::vector<Nav::UINavigationAction>{Nav::UINavigationAction::OnClickHome});

    // A button on a child is found once the copy has its children, at its start.
    auto& holder = rig.world.CreateUIObject("Deck");
    auto& button = Child(holder, "Button").AddComponent<Halvrek::UI::Button>();
    auto& deckButton = holder.AddComponent<DeckHeaderButton>();
    // The reference is set with its owner, deckButton, as the first argument. It points to a
    // child, so in a copy it has to lead to the copied child and not to this button.
    deckButton._button.Set(deckButton, &button);
    deckButton._action = DeckHeaderAction::OnClickPaste;
    auto& deckCopy = rig.world.Instantiate(holder);
    rig.Frame();
    std::vector<DeckHeaderAction> actions;
    deckCopy.GetComponent<DeckHeaderButton>()->OnClickDeckHeaderAction.AddListener([&](DeckHeaderAction a) { actions.push_back(a); });
    // Presses the child of the copy, not button, so the action arrives only if the copied
    // reference was redirected within the copy.
    deckCopy.transform().GetChild(0)->gameObject().GetComponent<Halvrek::UI::Button>()->Press();
    EXPECT_EQ(actions, std::vector<DeckHeaderAction>{DeckHeaderAction::OnClickPaste});
}

TEST_F(UiWorld, NavigationButtonFiresItsSignal) {
    Signals::SignalHub hub(rig.loop, "lobby");
    hub.DeclareSignal<Btn::NavigationButtonClickSignal>();
    std::vector<Btn::NavigationButtonType> fired;
    auto subscription = hub.Subscribe<Btn::NavigationButtonClickSignal>(
        std::function<void(const Btn::NavigationButtonClickSignal&)>([&](const auto& s) { fired.push_back(s.clickType); }));
    auto& object = rig.world.CreateUIObject("Home");
    auto& button = object.AddComponent<Halvrek::UI::Button>();
    auto& nav = object.AddComponent<Btn::UINavigationButton>();
    // Type and hub are both in place before the frame that starts the component; the press comes
    // after it.
    nav.buttonType = Btn::NavigationButtonType::Home;
    nav.SetSignalHub(hub);
    rig.Frame();
    button.Press();
    EXPECT_EQ(fired, std::vector<Btn::NavigationButtonType>{Btn::NavigationButtonType::Home});
}

TEST_F(UiWorld, TweenedButtonScalesAndReportsTheEndOfItsClickOnly) {
    auto& object = rig.world.CreateUIObject("Play");
    auto& tweened = object.AddComponent<Btn::TweenedButton>();
    tweened.SetTweenManager(tweens);
    int completed = 0;
    tweened.ButtonClick(); // no listener: completes silently
    rig.Frames(3, 0.1);
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 0.5f);
    tweened.CompleteClickAnimation.AddListener([&] { ++completed; });
    tweened.ButtonDown();
    rig.Frame(0.05);
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 0.48f);
    tweened.ButtonUp();
    rig.Frame(0.08);
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 0.52f);
    rig.Frame(0.06);
    EXPECT_FLOAT_EQ(object.transform().localScale().y, 0.5f);
    tweened.ButtonClick();
    rig.Frames(2, 0.1);
    EXPECT_EQ(completed, 1);
    // Destroyed in the middle: the end is never reported.
    tweened.ButtonClick();
    // Stops 0.05 into a click that would be over by 0.2, as the two frames above showed. The three
    // frames after the destruction give a leftover tween ample time to call the listener.
    rig.Frame(0.05);
    rig.world.Destroy(object);
    rig.Frames(3, 0.1);
    EXPECT_EQ(completed, 1);
}

// Builds a deck header with two buttons directly below the root and a third, Paste, inside the
// menu. Collecting finds all three, while a walk over the root's direct children meets just the
// first two. The rig keeps a reference to the fixture and pointers into its world, so it must not
// outlive the fixture.
struct HeaderRig {
    explicit HeaderRig(UiWorld& w) : world(w) {
        auto& root = w.rig.world.CreateUIObject("Header");
        for (auto action : {DeckHeaderAction::OnClickMenu, DeckHeaderAction::OnClickCopy}) {
            auto& b = w.Child(root, "Button");
            b.AddComponent<Halvrek::UI::Button>();
            b.AddComponent<DeckHeaderButton>()._action = action;
        }
        auto& menu = w.Child(root, "Menu");
        menu.AddComponent<Halvrek::UI::CanvasGroup>();
        auto& paste = w.Child(menu, "Paste");
        paste.AddComponent<Halvrek::UI::Button>();
        paste.AddComponent<DeckHeaderButton>()._action = DeckHeaderAction::OnClickPaste;
        auto& copyLook_ = w.Child(root, "CopyLook");
        auto& extra = w.Child(root, "Extra");
        header = &root.AddComponent<DeckHeaderUI>();
        header->SetTweenManager(w.tweens);
        header->contextRoot.Set(*header, menu.GetComponent<Halvrek::UI::CanvasGroup>());
        header->contextMenuAdditionalButton.Set(*header, &extra);
        header->_activeSprite = "on";
        header->_disabledSprite = "off";
        // The entry is pushed with empty references and its _background is bound in place
        // afterwards, with the header as owner. Copy is the one type entered, so a call for Paste
        // finds no entry.
        header->_clipboardButtons.push_back({DeckHeaderUI::ButtonType::Copy, {}, {}});
        header->_clipboardButtons.back()._background.Set(*header, &copyLook_.AddComponent<Halvrek::UI::Image>());
        // Called by hand once the buttons exist, so _headerButtons is filled before the first
        // frame.
        header->CollectButtonsOnHeader();
        // Pointers, not lookups by path: the test later moves the menu and the extra button under
        // another parent, and these still reach them.
        menuGroup = menu.GetComponent<Halvrek::UI::CanvasGroup>();
        copyLook = copyLook_.GetComponent<Halvrek::UI::Image>();
        extraButton = &extra;
    }
    UiWorld& world;
    DeckHeaderUI* header = nullptr;
    Halvrek::UI::CanvasGroup* menuGroup = nullptr;
    Halvrek::UI::Image* copyLook = nullptr;
    Engine::GameObject* extraButton = nullptr;
};

TEST_F(UiWorld, DeckHeaderForwardsItsButtonsAndFadesItsMenu) {
    HeaderRig h(*this);
    EXPECT_EQ(h.header->_headerButtons.size(), 3u);
    rig.Frame();
    EXPECT_FALSE(h.menuGroup->gameObject().activeSelf());
    EXPECT_EQ(h.menuGroup->alpha, 0);
    EXPECT_FALSE(h.extraButton->activeSelf());
    std::vector<DeckHeaderAction> clicked;
    h.header->OnClickHeaderButton.AddListener([&](DeckHeaderAction a) { clicked.push_back(a); });
    for (auto* t : h.header->transform().children())
        if (auto* b = t->gameObject().GetComponent<Halvrek::UI::Button>()) b->Press();
    EXPECT_EQ(clicked, (std::vector<DeckHeaderAction>{DeckHeaderAction::OnClickMenu, DeckHeaderAction::OnClickCopy}));

    h.header->OpenContextMenu();
    // The extra button switches within the call itself, on opening as on closing, while the menu's
    // state follows its fade.
    EXPECT_TRUE(h.extraButton->activeSelf());
    rig.Frame(0.02);
    EXPECT_FALSE(h.header->ContextMenuIsOpened()); // still fading in
    rig.Frame(0.1);
    EXPECT_TRUE(h.header->ContextMenuIsOpened());
    h.header->CloseContextMenu();
    EXPECT_FALSE(h.extraButton->activeSelf());
    rig.Frame(0.02);
    EXPECT_TRUE(h.header->ContextMenuIsOpened()); // still above half
    h.header->OpenContextMenu(); // interrupts the close: the menu stays
    // Three frames outlast a whole close, which is over within 0.2 further down. Were the
    // interrupted close still running, its end would have switched the menu off by now.
    rig.Frames(3, 0.1);
    EXPECT_TRUE(h.menuGroup->gameObject().activeSelf());
    EXPECT_EQ(h.menuGroup->alpha, 1);
    h.header->CloseContextMenu();
    rig.Frames(2, 0.1);
    EXPECT_FALSE(h.menuGroup->gameObject().activeSelf());

    auto& overlay = rig.world.CreateUIObject("Overlay");
    // A child that was there before makes the order visible: the extra button must land behind it
    // at index 1 and the menu last at index 2.
    Child(overlay, "Other");
    h.header->SetContextMenuAsLastParent(&overlay.transform());
    ASSERT_EQ(overlay.transform().childCount(), 3u);
    EXPECT_EQ(overlay.transform().GetChild(1), &h.extraButton->transform());
    EXPECT_EQ(overlay.transform().GetChild(2), &h.menuGroup->transform());
    h.header->OpenContextMenu(); // still reaches the moved menu
    EXPECT_TRUE(h.menuGroup->gameObject().activeSelf());

    auto* look = h.copyLook;
    h.header->SetNotInteractButton(DeckHeaderUI::ButtonType::Copy);
    EXPECT_EQ(look->sprite, "off");
    h.header->SetInteractButton(DeckHeaderUI::ButtonType::Paste); // no such button
    EXPECT_EQ(look->sprite, "off");
    h.header->SetInteractButton(DeckHeaderUI::ButtonType::Copy);
    EXPECT_EQ(look->sprite, "on");
}

// Builds a tab strip with Collection at index 0 and Emoji at index 1. Without withEmoji the second
// tab is left out, so a test can ask for a type the strip does not have. Only index 0 is valid in
// the accessors then, since Tab does not check its index.
struct StripRig {
    explicit StripRig(UiWorld& w, bool withEmoji = true) {
        auto& root = w.rig.world.CreateUIObject("Switcher");
        switcher = &root.AddComponent<CollectionSwitcherUI>();
        switcher->SetTweenManager(w.tweens);
        auto& config = switcher->_switcherConfiguration;
        config._selectableTab = "selected";
        config._inactiveTab = "inactive";
        auto& tabs = w.Child(root, "Tabs");
        config._rootTabs.Set(*switcher, dynamic_cast<Engine::RectTransform*>(&tabs.transform()));
        auto& layout = tabs.AddComponent<Halvrek::UI::LayoutGroup>();
        layout.verticalStack = false;
        for (auto type : {CollectionTabType::Collection, CollectionTabType::Emoji}) {
            if (type == CollectionTabType::Emoji && !withEmoji) continue;
            auto& tab = w.Child(tabs, "Tab");
            SwitcherTab t;
            t._tabType = type;
            // References are bound with the switcher as owner, the same object the accessors below
            // hand to Get.
            t._root.Set(*switcher, dynamic_cast<Engine::RectTransform*>(&tab.transform()));
            t._background.Set(*switcher, &tab.AddComponent<Halvrek::UI::Image>());
            t._button.Set(*switcher, &tab.AddComponent<Halvrek::UI::Button>());
            auto& icon = w.Child(tab, "Icon");
            // Non-zero x and z let a test notice a switch that overwrites the whole position and
            // not just y; z is checked for 7.
            icon.transform().SetLocalPosition({3, 0, 7});
            t._icon.Set(*switcher, dynamic_cast<Engine::RectTransform*>(&icon.transform()));
            t._canvasGroupText.Set(*switcher, &w.Child(tab, "Name").AddComponent<Halvrek::UI::CanvasGroup>());
            config._tabs.push_back(t);
        }
    }
    using SwitcherTab = Lobby::Elements::SwitcherConfiguration<CollectionTabType>::Tab;
    [[nodiscard]] float Width(size_t i) const { return Tab(i)._root.Get(*switcher)->sizeDelta.x; }
    [[nodiscard]] float IconY(size_t i) const { return Tab(i)._icon.Get(*switcher)->localPosition().y; }
    [[nodiscard]] float NameAlpha(size_t i) const { return Tab(i)._canvasGroupText.Get(*switcher)->alpha; }
    [[nodiscard]] const std::string& Sprite(size_t i) const { return Tab(i)._background.Get(*switcher)->sprite; }
    [[nodiscard]] const SwitcherTab& Tab(size_t i) const { return switcher->_switcherConfiguration._tabs[i]; }
    CollectionSwitcherUI* switcher = nullptr;
};

TEST_F(UiWorld, TabStripOpensAtOnceOrAnimatesFromTheOldTab) {
    StripRig s(*this);
    // No frame has run yet, so these values come from the call itself: the open tab is 200 wide
    // with its icon at y 5, the closed one 106 wide with its icon at -1 and its name invisible.
    s.switcher->OpenTab(CollectionTabType::Emoji);
    EXPECT_EQ(s.Width(0), 106);
    EXPECT_EQ(s.Width(1), 200);
    EXPECT_EQ(s.IconY(1), 5);
    EXPECT_EQ(s.IconY(0), -1);
    EXPECT_EQ(s.Tab(0)._icon.Get(*s.switcher)->localPosition().z, 7);
    EXPECT_EQ(s.NameAlpha(0), 0);
    EXPECT_EQ(s.Sprite(1), "selected");

    // With the same tab as start and target nothing is animated: the sizes are set in the call and
    // no sequence is left running.
    s.switcher->OpenTabSmooth(CollectionTabType::Collection, CollectionTabType::Collection);
    EXPECT_EQ(s.Width(0), 200);
    EXPECT_EQ(tweens.ActiveSequences(), 0);

    s.switcher->OpenTabSmooth(CollectionTabType::Collection, CollectionTabType::Emoji);
    EXPECT_EQ(s.Width(0), 200); // the old tab is shown selected first
    EXPECT_EQ(s.Sprite(0), "inactive");
    EXPECT_EQ(s.Sprite(1), "selected");
    rig.Frame(0.1);
    // Compared as ranges, so the check does not depend on the curve of the animation.
    EXPECT_LT(s.Width(0), 200);
    EXPECT_GT(s.Width(1), 106);
    auto* tabs = s.switcher->_switcherConfiguration._rootTabs.Get(*s.switcher);
    const int rebuilds = tabs->gameObject().GetComponent<Halvrek::UI::LayoutGroup>()->rebuilds();
    EXPECT_GT(rebuilds, 0);
    // A second call snaps to its from-tab and animates again from there.
    s.switcher->OpenTabSmooth(CollectionTabType::Collection, CollectionTabType::Emoji);
    EXPECT_EQ(s.Width(0), 200);
    EXPECT_EQ(s.Width(1), 106);
    rig.Frames(3, 0.1);
    EXPECT_FLOAT_EQ(s.Width(0), 106);
    EXPECT_FLOAT_EQ(s.Width(1), 200);
    EXPECT_FLOAT_EQ(s.IconY(1), 5);
    EXPECT_FLOAT_EQ(s.NameAlpha(1), 1);
    EXPECT_FLOAT_EQ(s.NameAlpha(0), 0);
    s.switcher->_switcherConfiguration.Attach(*s.switcher, &tweens);
    s.switcher->_switcherConfiguration.RecalculateCollectionSwitcher();
    // The strip is as wide as its tabs together: 106 + 200 = 306.
    EXPECT_FLOAT_EQ(tabs->sizeDelta.x, 306);

    std::vector<CollectionTabType> clicks;
    s.switcher->OnClickTabButton.AddListener([&](CollectionTabType t) { clicks.push_back(t); });
    s.Tab(1)._button.Get(*s.switcher)->Press(); // the strip started on the first frame above
    EXPECT_EQ(clicks, std::vector<CollectionTabType>{CollectionTabType::Emoji});
}

// Opens the one existing tab, then makes three calls that each log one entry. The last two name
// the Collection tab, which does exist: the same message appears when the tab is there but the
// text to write to is not bound.
TEST_F(UiWorld, MissingTabsChangeNothingAndAreLogged) {
    StripRig s(*this, false);
    s.switcher->OpenTab(CollectionTabType::Collection);
    s.switcher->OpenTabSmooth(CollectionTabType::Collection, CollectionTabType::Emoji);
    s.switcher->SetNotificationText(CollectionTabType::Collection, "3"); // the tab has no badge text
    s.switcher->SetTabName(CollectionTabType::Collection, "Cards");
    EXPECT_EQ(s.Width(0), 200);
    EXPECT_EQ(tweens.ActiveSequences(), 0);
    std::vector<std::string> texts;
    for (const auto& e : logs.Entries()) texts.push_back(e.text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_NE(texts[0].find("Tab type \"Emoji\" not found. Check Availability!"), std::string::npos) << texts[0];
    EXPECT_NE(texts[1].find("Tab type \"Collection\" not found."), std::string::npos);
    EXPECT_NE(texts[2].find("Tab type \"Collection\" not found."), std::string::npos);
}

// Steps add up, each starting from the size the one before left. Dragging down, a negative y,
// grows the panel: 150 + 10 = 160. A width of 170 - 80 = 90 is too small, so the whole step is
// dropped. 170 - 70 and 160 - 60 give exactly 100 by 100, which is accepted, and a height of 99 is
// dropped again.
TEST_F(UiWorld, ExpandButtonIgnoresAStepBelowEitherMinimum) {
    auto& panel = rig.world.CreateUIObject("Panel");
    auto& handle = Child(panel, "Handle");
    auto& expand = handle.AddComponent<ExpandButton>();
    ASSERT_TRUE(expand.target.Set(expand, dynamic_cast<Engine::RectTransform*>(&panel.transform())));
    auto& rect = *dynamic_cast<Engine::RectTransform*>(&panel.transform());
    rect.sizeDelta = {150, 150};
    const struct {
        Engine::Vector2 delta;
        Engine::Vector2 size;
    } steps[] = {{{20, -10}, {170, 160}}, {{-80, 0}, {170, 160}}, {{-70, 60}, {100, 100}}, {{0, 1}, {100, 100}}};
    for (const auto& step : steps) {
        expand.OnDrag({{}, step.delta});
        EXPECT_EQ(rect.sizeDelta, step.size);
    }
}

} // namespace
} // namespace Halvrek::Client::UI::Testing
