/*
 * Tests the battle-variants screen against services held in memory: which items it makes, what a
 * tap does, how a claim runs and how an event's timer ends. The rig opens a main and a popup panel
 * on the conductor, builds the view's objects and initializes the mediator. A test then fills the
 * services' variants and calls Show, which creates the items through CreateItem. Results are read
 * from the items, from the log of service calls and from the conductor's panel stack, where
 * closing the screen takes the count from two to one.
 */
#include <gtest/gtest.h>

#include "client/lobby/variants/BattleVariantsScreen.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "client/shell/util/LocalizationTable.h"
#include "meta/model/MetaModelForward.h"
#include "meta/model/commands/CommandArguments.h"
#include "tests/client/lobby/LobbyDoubles.h"
#include "tests/client/lobby/LobbyRig.h"
#include "tests/client/lobby/main/MainViewRig.h"

namespace Halvrek::Client::Lobby::Testing {
namespace {

using Lines = std::vector<std::string>;

// Keeps the variants in a plain list and logs the calls that change something. Select is only
// logged and leaves current as it is, so a test that needs another current variant has to set it.
struct VariantServices final : IBattleVariantsServices {
    std::vector<BattleVariantView> variants;
    int32_t current = 1;
    Lines calls;
    Engine::World* world = nullptr;
    // Returns a copy, so a change to the list reaches the screen only when it asks again.
    std::vector<BattleVariantView> Variants() const override { return variants; }
    std::optional<BattleVariantView> GetVariant(int32_t mode) const override {
        for (const auto& v : variants)
            if (v.battleMode == mode) return v;
        return std::nullopt;
    }
    int32_t CurrentBattleModeId() const override { return current; }
    void Select(int32_t mode) override { calls.push_back("Select " + std::to_string(mode)); }
    // Changes the stored variant as well as logging, so that the next set-up finds the reward
    // claimed.
    void SetRewardClaimed(int32_t mode) override {
        calls.push_back("Claimed " + std::to_string(mode));
        for (auto& v : variants)
            if (v.battleMode == mode) v.isRewardReceived = true;
    }
    void AddWarPassTokens(int32_t amount) override { calls.push_back("Tokens " + std::to_string(amount)); }
    // Gives 400 for mode 4, which the 250 trophies below do not reach.
    int32_t GetAmountTrophyForUnlockBattleVariant(int32_t mode) const override { return mode * 100; }
    int32_t Trophies() const override { return 250; }
    bool AutoBattleAvailableForBattleMode(int32_t mode) const override { return mode == 5; }
    std::string GetBattleVariantSprite(const std::string& code) const override { return "BattleVariantIcon_" + code; }
    std::string GetBattleVariantGraySprite(const std::string& code) const override { return "BattleVariantGrayIcon_" + code; }
    // Fills in just the parts these tests read and leaves the item's other fields as they are by
    // default. It needs world, which SetUp assigns before a test can call Show.
    BattleVariantItemUI* CreateItem(Engine::Transform* parent) override {
        auto& object = world->CreateUIObject("BattleVariantItemUI(Clone)");
        object.transform().SetParent(parent);
        auto& item = object.AddComponent<BattleVariantItemUI>();
        // The children must exist before the lookups below, which find them by these names.
        for (const char* name : {"unlockAt", "roadPopup", "lock", "lockImage", "endsIn", "claim", "highlight"}) {
            auto& child = world->CreateUIObject(name);
            child.transform().SetParent(&object.transform());
        }
        item._unlockAtTrophyGO = FindDescendant(object.transform(), "unlockAt");
        item._climeItInTrophyRoad = FindDescendant(object.transform(), "roadPopup");
        item._lockGO = FindDescendant(object.transform(), "lock");
        item._lockImageGO = FindDescendant(object.transform(), "lockImage");
        item._endsInGO = FindDescendant(object.transform(), "endsIn");
        item._claimButtonGO = FindDescendant(object.transform(), "claim");
        item._highlightRoot = FindDescendant(object.transform(), "highlight");
        item._endsInTimeText = &item._endsInGO->AddComponent<Halvrek::UI::Text>();
        return &item;
    }
};

// The held model and the release come before the conductor so that they outlive it, as it is given
// their addresses.
struct VariantsRig : ::testing::Test, LobbyScope {
    HeldModel held;
    ScriptedRelease release;
    std::shared_ptr<LobbyConductorUI> conductor;
    std::shared_ptr<VariantServices> services = std::make_shared<VariantServices>();
    Engine::GameObject* root = nullptr;
    std::unique_ptr<Lobby::BattleVariantsLobbyPanelMediatorUI> screen;
    FakeWarTokens* tokens = nullptr;
    WidgetLog log;

    void SetUp() override {
        Start<>();
        LocalizationTable::Current().Clear();
        conductor = OpenConductor(held, release);
        conductor->OpenPopupPanel();  // the screen's place on the stack
        services->world = &rig.world;
        root = &rig.world.CreateUIObject("BattleVariantsLobbyPanel");
        auto& content = rig.world.CreateUIObject("Content");
        content.transform().SetParent(&root->transform());
        auto& tokenObject = rig.world.CreateUIObject("_tokensRewardDisplay");
        tokenObject.transform().SetParent(&root->transform());
        tokens = &tokenObject.AddComponent<FakeWarTokens>();
        tokens->log = &log;
        auto& view = root->AddComponent<BattleVariantsLobbyPanelViewUI>();
        // Called by hand before the mediator gets the view.
        view.Awake();
        screen = std::make_unique<Lobby::BattleVariantsLobbyPanelMediatorUI>(view, services, conductor);
        screen->Initialize();
    }
    static BattleVariantView Variant(int32_t mode, bool unlocked, bool received, bool active, bool special = false) {
        BattleVariantView v;
        v.battleMode = mode;
        v.isUnlocked = unlocked;
        v.isRewardReceived = received;
        v.isActive = active;
        v.isSpecialEvent = special;
        v.tokensReward = 15;
        // Short on purpose: three seconds can be counted down to zero in a few dozen frames.
        v.timeToActivation = 3;
        v.timeToDeactivation = 600;
        return v;
    }
    BattleVariantItemUI& Item(size_t i) { return *screen->Items().at(i); }
    // A tap takes both events, press then release on the same item. The drag case below sends them
    // separately to put a drag in between.
    void Tap(BattleVariantItemUI& item) {
        item.OnPointerDown.Invoke(item);
        item.OnPointerUp.Invoke(item, item.BattleMode());
    }
};

TEST_F(VariantsRig, EveryEnabledVariantGetsAnItemAndTheListIsCentredWhenNarrow) {
    auto disabled = Variant(3, true, true, true);
    disabled.isDisabled = true;
    // The disabled variant sits in the middle, so Item(1) is mode 4: the items' indexes do not
    // match those of the services' list.
    services->variants = {Variant(1, true, true, true), disabled, Variant(4, false, false, false)};
    // Set before Show, because the highlight is used while the items are filled in.
    screen->SetHighlightBattleVariants({4});
    screen->Show();
    ASSERT_EQ(screen->Items().size(), 2u);
    EXPECT_EQ(Item(0).BattleMode(), 1);
    EXPECT_FLOAT_EQ(Item(0).transform().localScale().x, 1.1f);  // the current variant
    EXPECT_FALSE(Item(0).Grayscale());
    EXPECT_TRUE(Item(1).Grayscale());
    EXPECT_TRUE(Item(1)._lockGO->activeSelf());
    EXPECT_TRUE(Item(1)._highlightRoot->activeSelf());
    EXPECT_FALSE(Item(0)._highlightRoot->activeSelf());
    // Going to the first child and back up lands on Content itself; it needs at least one item to
    // be there.
    auto* content = dynamic_cast<Engine::RectTransform*>(FindDescendant(root->transform(), "Content")->transform().GetChild(0)->parent());
    EXPECT_FLOAT_EQ(content->pivot.x, 0.5f);
    // Far wider than the view, so the list can no longer be centred and its pivot moves to the
    // left edge.
    content->sizeDelta.x = 5000;
    root->GetComponent<BattleVariantsLobbyPanelViewUI>()->SetContentPosition(1);
    EXPECT_FLOAT_EQ(content->pivot.x, 0);
    screen->UpdateVariants();  // the highlight was for the fill only
    EXPECT_FALSE(Item(1)._highlightRoot->activeSelf());
}

TEST_F(VariantsRig, TapsSelectShowTheLockOrTogglePopups) {
    services->variants = {Variant(1, true, true, true), Variant(2, true, true, false, true), Variant(4, false, false, false),
                          Variant(5, false, false, false)};
    screen->Show();
    Tap(Item(1));  // a claimed special event outside its window
    EXPECT_TRUE(services->calls.empty());
    // Main and popup panel are both still open, so the tap did not close the screen.
    EXPECT_EQ(conductor->PanelStates().size(), 2u);
    Tap(Item(2));  // locked: 250 trophies of 400
    EXPECT_TRUE(Item(2).PopupIsActive());
    EXPECT_TRUE(Item(2)._unlockAtTrophyGO->activeSelf());
    Tap(Item(3));  // another locked one closes the first popup
    EXPECT_FALSE(Item(2).PopupIsActive());
    EXPECT_FALSE(Item(2)._unlockAtTrophyGO->activeSelf());
    // The second tap on the same item closes its own popup.
    Tap(Item(3));
    EXPECT_FALSE(Item(3).PopupIsActive());
    // A drag that starts on an item chooses nothing.
    Item(0).OnPointerDown.Invoke(Item(0));
    Item(0).OnBeginDrag.Invoke(Halvrek::UI::PointerEventData{}, Item(0));
    Item(0).OnPointerUp.Invoke(Item(0), 1);
    EXPECT_TRUE(services->calls.empty());
    Tap(Item(0));
    EXPECT_EQ(services->calls, (Lines{"Select 1"}));
    // A selection also closes the screen, which leaves the main panel.
    EXPECT_EQ(conductor->PanelStates().size(), 1u);
}

TEST_F(VariantsRig, AClaimAddsTheTokensSelectsAndFliesThemAfterTheUnlock) {
    services->variants = {Variant(1, true, true, true), Variant(2, true, false, false)};
    screen->Show();
    EXPECT_TRUE(Item(1)._claimButtonGO->activeSelf());
    Item(1).ClimeMode();
    // These three come within the claim call itself, tokens first and the selection last; only the
    // flight of the tokens waits.
    EXPECT_EQ(services->calls, (Lines{"Tokens 15", "Claimed 2", "Select 2"}));
    EXPECT_FALSE(Item(1)._claimButtonGO->activeSelf());
    EXPECT_TRUE(log.lines.empty());
    // Seven frames of a tenth of a second each, enough for the unlock routine to reach its end.
    rig.Frames(7);
    EXPECT_EQ(log.lines, (Lines{"t0 tokens fly 15 delay 0.0"}));
    EXPECT_FALSE(Item(1).Grayscale());  // set up again in its claimed state
}

TEST_F(VariantsRig, ASpecialEventCountsDownAndAsksForASetUpAtZero) {
    services->variants = {Variant(1, true, true, true), Variant(2, true, true, false, true)};
    screen->Show();
    BattleVariantItemUI& item = Item(1);
    EXPECT_TRUE(item._endsInGO->activeSelf());
    EXPECT_TRUE(item._lockImageGO->activeSelf());
    EXPECT_EQ(item._endsInTimeText->text, BattleVariantItemUI::TimerText("StartIn", 3));
    int updates = 0;
    // Added beside the screen's own listener, so the screen still does its set-up.
    item.OnNeedUpdate.AddListener([&] { ++updates; });
    rig.Frames(11);  // the first frame starts the item, then a second of ticks
    EXPECT_EQ(item._endsInTimeText->text, BattleVariantItemUI::TimerText("StartIn", 2));
    services->variants[1].isActive = true;  // the event has begun by the time the timer runs out
    // Covers the two seconds left on the timer with one frame to spare.
    rig.Frames(21);
    // At least one and not exactly one, so the test does not depend on how often the item asks.
    EXPECT_GE(updates, 1);
    EXPECT_EQ(item._endsInTimeText->text.substr(0, 6), "EndsIn");
    EXPECT_FALSE(item._lockImageGO->activeSelf());
}

}  // namespace
}  // namespace Halvrek::Client::Lobby::Testing
