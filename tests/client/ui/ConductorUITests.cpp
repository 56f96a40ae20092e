/*
 * Drives a ConductorUI, which keeps its screens as a stack, through opening, closing, replacing
 * and disposing, and checks the exact order of calls the screens get. The screens write into one
 * shared journal, so a test empties it with Take after its preparation and then compares just the
 * lines of the step it is about. A stack entry also carries a snapshot of which screens below it
 * were active when it was pushed, and closing restores from it. The last tests hold screens
 * through weak pointers to see when the conductor lets go of them.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/log/EngineLog.h"
#include "tests/client/ui/ScreenRig.h"

namespace Halvrek::Client::UI::Testing {
namespace {

using Lines = std::vector<std::string>;

// The conductor is optional because it can be built only after the base SetUp has declared the
// signal and started the container. As a member of the derived class it is destroyed before the
// director, the breadcrumbs and the loop it was given.
struct ConductorRig : ScreenRig {
    std::optional<ConductorUI> conductor;

    void SetUp() override {
        ScreenRig::SetUp();
        conductor.emplace(director, &sceneRoot.transform(), *container.Hub(), breadcrumbs, rig.loop);
    }
    template <class T>
    std::shared_ptr<T> Open(bool hideAll) {
        auto panel = conductor->OpenPanel<T>(hideAll);
        // An ASSERT needs a function that returns void, so a null screen is only recorded as a
        // failure here.
        EXPECT_NE(panel, nullptr);
        return panel;
    }
    // One list per stack entry, bottom first. The value at index i in a list is the state of entry
    // i, so the bottom entry has an empty list and the third has two values.
    [[nodiscard]] std::vector<std::vector<bool>> Snapshots() const {
        std::vector<std::vector<bool>> all;
        for (const PanelState& state : conductor->PanelStates()) all.push_back(state.previousStates);
        return all;
    }
};

TEST_F(ConductorRig, TheLayerRootIsMadeUnderTheSceneRoot) {
    ASSERT_NE(conductor->UIRoot(), &sceneRoot.transform());
    EXPECT_EQ(conductor->UIRoot()->parent(), &sceneRoot.transform());
    EXPECT_NE(conductor->UIRootCanvas(), nullptr);
    EXPECT_NE(conductor->UIRootCanvasScaler(), nullptr);
    conductor->UIRoot()->SetLocalScale({0.5f, 0.25f, 1.0f});
    // The factors are the inverse of the root's scale: 1 / 0.5 = 2 for the width and 1 / 0.25 = 4
    // for the height.
    EXPECT_FLOAT_EQ(conductor->WidthFactor(), 2.0f);
    EXPECT_FLOAT_EQ(conductor->HeightFactor(), 4.0f);

    UINotificationDirector notifications{director, &sceneRoot.transform(), *conductor, *container.Hub(), breadcrumbs, rig.loop};
    EXPECT_EQ(notifications.UIRootCanvas()->sortingOrder, 50);
    EXPECT_EQ(notifications.GetViewMemoryType(), KeepObjectsType::DestroyOnClear);
}

TEST_F(ConductorRig, HideAllDeactivatesTheScreensBelowAndClosingRestoresThenShows) {
    // The callback runs after Initialize and before Show, so it can set the screen up before it is
    // shown.
    auto a = conductor->OpenPanelOnTop<AlphaMediatorUI>([this](AlphaMediatorUI&) { journal->lines.push_back("init A"); });
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->ViewObject()->transform().parent(), conductor->UIRoot());
    auto b = conductor->OpenPanelHideAll<BetaMediatorUI>();
    ASSERT_NE(b, nullptr);
    // B is made and initialized before A is hidden. On opening, Show comes before SetActive(1);
    // when a covered screen is restored below, the order is the reverse.
    EXPECT_EQ(journal->Take(), (Lines{"A.Initialize", "init A", "A.Show", "A.SetActive(1)", "B.Initialize", "A.Hide",
                                      "A.SetActive(0)", "B.Show", "B.SetActive(1)"}));
    EXPECT_FALSE(a->IsActive());
    // B's snapshot says that A was active, so it is taken before A is switched off.
    EXPECT_EQ(Snapshots(), (std::vector<std::vector<bool>>{{}, {true}}));
    EXPECT_EQ(breadcrumbs.events, (Lines{"OpenPanel:AlphaMediatorUI", "OpenPanel:BetaMediatorUI"}));

    conductor->ClosePanel();
    EXPECT_EQ(journal->Take(), (Lines{"B.Hide", "B.SetActive(0)", "B.Dispose", "A.SetActive(1)", "A.Show"}));
    EXPECT_TRUE(a->IsActive());
    // Disposing drops the view, while the mediator itself is still kept alive by this test's
    // pointer.
    EXPECT_EQ(b->ViewObject(), nullptr);
    EXPECT_EQ(conductor->GetActivePanel(), a);
}

TEST_F(ConductorRig, ClosingTheTopGivesEveryScreenBelowItsStateFromWhenTheTopWasPushed) {
    auto a = Open<AlphaMediatorUI>(false);
    auto b = Open<BetaMediatorUI>(false);
    auto c = Open<GammaMediatorUI>(true);
    journal->Take();
    EXPECT_FALSE(a->IsActive());
    EXPECT_FALSE(b->IsActive());
    EXPECT_EQ(Snapshots(), (std::vector<std::vector<bool>>{{}, {true}, {true, true}}));
    conductor->ClosePanel();
    // Both screens are switched on again from the snapshot {true, true}, but only B, the new top,
    // also gets Show.
    EXPECT_EQ(journal->Take(), (Lines{"C.Hide", "C.SetActive(0)", "C.Dispose", "A.SetActive(1)", "B.SetActive(1)", "B.Show"}));
    EXPECT_TRUE(a->IsActive());
    EXPECT_TRUE(b->IsActive());

    // A screen that was inactive when the top was pushed stays inactive.
    auto d = Open<DeltaMediatorUI>(true); // A and B off
    auto e = Open<GammaMediatorUI>(false);
    // The stack is now A, B, D, E. A and B were switched off by D, and D was on when E was pushed,
    // so closing E brings back exactly that.
    EXPECT_EQ(Snapshots().back(), (std::vector<bool>{false, false, true}));
    conductor->ClosePanel();
    EXPECT_FALSE(a->IsActive());
    EXPECT_FALSE(b->IsActive());
    EXPECT_TRUE(d->IsActive());
    EXPECT_EQ(conductor->GetActivePanel(), d);
}

TEST_F(ConductorRig, CloseAllExceptHidesOnlyTheFirstTopAndRestoresTheNewTopsSnapshot) {
    auto a = Open<AlphaMediatorUI>(false);
    Open<BetaMediatorUI>(true);
    Open<GammaMediatorUI>(false);
    journal->Take();

    conductor->CloseAllExcept(4); // fewer entries than asked: nothing
    EXPECT_TRUE(journal->lines.empty());
    conductor->CloseAllExcept(1);
    // C, the old top, is the only one to get Hide; B goes with SetActive(0) and Dispose. C's
    // snapshot has A as off, because B had hidden it, yet A comes back on, so the state is not
    // taken from C's snapshot.
    EXPECT_EQ(journal->Take(),
              (Lines{"C.Hide", "C.SetActive(0)", "C.Dispose", "B.SetActive(0)", "B.Dispose", "A.SetActive(1)", "A.Show"}));
    EXPECT_TRUE(a->IsActive());
    ASSERT_EQ(conductor->PanelStates().size(), 1u);

    conductor->CloseAllExcept(1); // as many as there are: the top is hidden and shown again
    EXPECT_EQ(journal->Take(), (Lines{"A.Hide", "A.SetActive(1)", "A.Show"}));
    conductor->CloseAllPanels();
    EXPECT_EQ(journal->Take(), (Lines{"A.Hide", "A.SetActive(0)", "A.Dispose"}));
    EXPECT_TRUE(conductor->PanelStates().empty());
    // On an empty stack both ways of closing do nothing.
    conductor->CloseAllPanels();
    conductor->ClosePanel();
    EXPECT_TRUE(journal->lines.empty());
}

TEST_F(ConductorRig, ReplacingTheTopKeepsItsEntryAndSnapshot) {
    auto a = Open<AlphaMediatorUI>(false);
    auto b = Open<BetaMediatorUI>(true);
    journal->Take();
    breadcrumbs.events.clear();
    auto d = conductor->OpenPanelInsteadTop<DeltaMediatorUI>();
    ASSERT_NE(d, nullptr);
    // D is initialized before B is hidden, so a replacement that cannot be made leaves B in place.
    // B gets no SetActive(0) here, unlike on a normal close.
    EXPECT_EQ(journal->Take(), (Lines{"D.Initialize", "B.Hide", "B.Dispose", "D.Show", "D.SetActive(1)"}));
    EXPECT_TRUE(breadcrumbs.events.empty());
    ASSERT_EQ(conductor->PanelStates().size(), 2u);
    EXPECT_EQ(conductor->PanelStates()[1].panel, d);
    // This is still B's snapshot. A new one would read {false}, since A is off by now, and closing
    // D would then leave A hidden.
    EXPECT_EQ(Snapshots()[1], (std::vector<bool>{true}));
    EXPECT_FALSE(a->IsActive());

    conductor->ClosePanel();
    EXPECT_EQ(journal->Take(), (Lines{"D.Hide", "D.SetActive(0)", "D.Dispose", "A.SetActive(1)", "A.Show"}));

    // Empty stack: shown, but not entered.
    conductor->CloseAllPanels();
    auto alone = conductor->OpenPanelInsteadTop<GammaMediatorUI>();
    ASSERT_NE(alone, nullptr);
    EXPECT_TRUE(alone->IsActive());
    EXPECT_TRUE(conductor->PanelStates().empty());
}

TEST_F(ConductorRig, TheActivePanelOfATypeIsTheTopmostActiveOne) {
    auto lower = Open<AlphaMediatorUI>(false);
    // Opening the same type twice gives two separate entries, so the lookup by type has to choose
    // between them.
    auto upper = Open<AlphaMediatorUI>(false);
    auto beta = Open<BetaMediatorUI>(false);
    EXPECT_EQ(conductor->GetActivePanel<AlphaMediatorUI>(), upper);
    // Set on the screen directly, so the stack does not change. The lookup by type skips inactive
    // screens and goes on to the next one down.
    upper->SetActive(false);
    EXPECT_EQ(conductor->GetActivePanel<AlphaMediatorUI>(), lower);
    std::shared_ptr<GammaMediatorUI> none;
    EXPECT_FALSE(conductor->TryGetActivePanel(none));
    beta->SetActive(false);
    std::shared_ptr<BetaMediatorUI> found;
    EXPECT_FALSE(conductor->TryGetActivePanel(found));
    EXPECT_EQ(conductor->GetActivePanel(), beta); // the top, active or not
}

TEST_F(ConductorRig, AFreeScreenIsOutsideTheStackAndOutlivesIt) {
    Open<AlphaMediatorUI>(false);
    breadcrumbs.events.clear();
    // The std::function argument selects the overload that opens outside the stack, and an empty
    // function is accepted. Its breadcrumb has the full type name with namespaces, where a stacked
    // open logs the short one.
    auto free = conductor->OpenPanel<DeltaMediatorUI>(std::function<void(DeltaMediatorUI&)>{});
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(breadcrumbs.events, (Lines{"OpenPanel:Halvrek.Client.UI.Testing.DeltaMediatorUI"}));
    EXPECT_EQ(conductor->PanelStates().size(), 1u);
    EXPECT_NE(conductor->GetActivePanel(), free);
    conductor->CloseAllPanels();
    conductor->Dispose();
    // Neither closing the stack nor disposing the conductor reaches a free screen, so whoever
    // opened it has to close it.
    EXPECT_TRUE(free->IsActive());
    EXPECT_EQ(free->ViewObject()->transform().parent(), conductor->UIRoot());
}

TEST_F(ConductorRig, AScreenThatCannotBeMadeLeavesTheStackAsItIs) {
    auto a = Open<AlphaMediatorUI>(false);
    journal->Take();
    breadcrumbs.events.clear();
    // NeedyMediatorUI fails because its Unbound service is not in the container, and
    // BareMediatorUI because its template has no PanelView.
    EXPECT_EQ(conductor->OpenPanelHideAll<NeedyMediatorUI>(), nullptr);
    EXPECT_EQ(conductor->OpenPanelInsteadTop<NeedyMediatorUI>(), nullptr);
    EXPECT_EQ(conductor->OpenPanel<BareMediatorUI>(std::function<void(BareMediatorUI&)>{}), nullptr);
    // The push and the free open leave their breadcrumbs; the replacement does not.
    EXPECT_EQ(breadcrumbs.events, (Lines{"OpenPanel:NeedyMediatorUI", "OpenPanel:Halvrek.Client.UI.Testing.BareMediatorUI"}));
    EXPECT_TRUE(journal->lines.empty());
    EXPECT_EQ(conductor->PanelStates().size(), 1u);
    EXPECT_TRUE(a->IsActive());
    // Only A's view is left, so the failed attempts leave no live objects under the root.
    EXPECT_EQ(LiveChildren(*conductor->UIRoot()), 1u);

    auto stranger = conductor->OpenPanel<BetaMediatorUI>(std::function<void(BetaMediatorUI&)>{});
    journal->Take();
    conductor->ClosePanel(std::static_pointer_cast<IMediatorUI>(stranger)); // not stacked: nothing
    EXPECT_TRUE(journal->lines.empty());
}

TEST_F(ConductorRig, AScreenBelowTheTopClosingItselfKeepsTheTopAndTheSnapshotsConsistent) {
    auto a = Open<AlphaMediatorUI>(false);
    auto loading = Open<BetaMediatorUI>(true); // A off
    auto modal = Open<GammaMediatorUI>(false);
    journal->Take();
    // The modal's snapshot is {false, true} at this point: A off, B on. Just dropping B's value
    // would leave {false}, and A would stay hidden once the modal closed. A therefore gets the
    // value from B's own snapshot, {true}.
    conductor->ClosePanel(std::static_pointer_cast<IMediatorUI>(loading));
    EXPECT_EQ(journal->Take(), (Lines{"B.Hide", "B.SetActive(0)", "B.Dispose"}));
    EXPECT_TRUE(modal->IsActive());
    // The modal now lies directly on A, with A's state from before the closed screen.
    EXPECT_EQ(Snapshots(), (std::vector<std::vector<bool>>{{}, {true}}));
    conductor->ClosePanel();
    EXPECT_EQ(journal->Take(), (Lines{"C.Hide", "C.SetActive(0)", "C.Dispose", "A.SetActive(1)", "A.Show"}));
    EXPECT_TRUE(a->IsActive());
}

TEST_F(ConductorRig, DeactivatingAndPeekingLeaveTheTopAlone) {
    auto a = Open<AlphaMediatorUI>(false);
    conductor->DeactivateAllPanels(); // a single entry: nothing
    EXPECT_TRUE(a->IsActive());
    auto b = Open<BetaMediatorUI>(false);
    auto c = Open<GammaMediatorUI>(false);
    // Switches off only B, the entry directly below the top. DeactivateAllPanels below does the
    // same to every entry under the top.
    conductor->ClosePeekPanel();
    EXPECT_TRUE(a->IsActive());
    EXPECT_FALSE(b->IsActive());
    EXPECT_TRUE(c->IsActive());
    conductor->DeactivateAllPanels();
    EXPECT_FALSE(a->IsActive());
    EXPECT_TRUE(c->IsActive());
}

TEST_F(ConductorRig, TheUpdateSignalShowsTheTopOfEveryLayer) {
    ConductorUI other{director, &sceneRoot.transform(), *container.Hub(), breadcrumbs, rig.loop};
    Open<AlphaMediatorUI>(false);
    auto b = Open<BetaMediatorUI>(false);
    ASSERT_NE(other.OpenPanelOnTop<GammaMediatorUI>(), nullptr);
    b->SetActive(false);
    journal->Take();
    // Both conductors listen on the same hub, so one signal reaches both layers. B gets Show
    // although it is inactive, and no SetActive follows. A is not a top and hears nothing.
    container.Hub()->Fire<UpdateActivePanelUISignal>();
    EXPECT_EQ(journal->Take(), (Lines{"B.Show", "C.Show"}));
    // In spite of the name, B is disposed too although it was set inactive, and no Hide comes
    // first.
    conductor->DisposeActivePanels();
    EXPECT_EQ(journal->Take(), (Lines{"A.Dispose", "B.Dispose"}));
    EXPECT_EQ(conductor->PanelStates().size(), 2u); // disposed, still listed
}

// The screens hold their conductor: the end of the layer lets go of them, or neither would ever be freed.
TEST_F(ConductorRig, DisposingTheLayerLetsGoOfItsScreens) {
    // The pointer returned by Open is gone at the end of this statement, so from here on the test
    // does not keep the screen alive.
    std::weak_ptr<IMediatorUI> a = Open<AlphaMediatorUI>(false);
    std::weak_ptr<IMediatorUI> b = Open<BetaMediatorUI>(false);
    journal->Take();
    conductor->Dispose();
    EXPECT_EQ(journal->Take(), (Lines{"A.Dispose", "B.Dispose"}));
    EXPECT_TRUE(conductor->PanelStates().empty());
    EXPECT_TRUE(a.expired());
    EXPECT_TRUE(b.expired());
}

// A screen may close itself from its own button: it stays alive through that call, and is let go on the
// next frame or at the end of its layer, whichever comes first, never later.
TEST_F(ConductorRig, AClosedScreenIsLetGoOnTheNextFrameOrAtTheEndOfItsLayer) {
    struct Way {
        const char* name;
        std::function<void(ConductorUI&, const std::shared_ptr<IMediatorUI>&)> close;
    };
    const std::vector<Way> ways{
        {"the top", [](ConductorUI& c, const std::shared_ptr<IMediatorUI>&) { c.ClosePanel(); }},
        {"by itself", [](ConductorUI& c, const std::shared_ptr<IMediatorUI>& p) { c.ClosePanel(p); }},
        {"all", [](ConductorUI& c, const std::shared_ptr<IMediatorUI>&) { c.CloseAllPanels(); }},
        {"replaced", [](ConductorUI& c, const std::shared_ptr<IMediatorUI>&) { c.OpenPanelInsteadTop<DeltaMediatorUI>(); }},
    };
    for (const Way& way : ways) {
        // Four ways to close, each followed by a frame or by the end of the layer, make eight
        // runs.
        for (const bool layerEnds : {false, true}) {
            SCOPED_TRACE(std::string(way.name) + (layerEnds ? ", then the layer ends" : ", then a frame"));
            Open<AlphaMediatorUI>(false);
            std::weak_ptr<IMediatorUI> closed = Open<BetaMediatorUI>(false);
            // The locked pointer lives only until this statement ends, so the checks after it are
            // not helped by the test's own reference.
            way.close(*conductor, closed.lock());
            EXPECT_FALSE(closed.expired());
            if (layerEnds) {
                conductor->Dispose();
                // Checked before the frame runs, because Dispose has to let go without waiting for
                // one.
                EXPECT_TRUE(closed.expired());
            }
            rig.Frame();
            EXPECT_TRUE(closed.expired());
            // Empties the stack for the next run, which uses the same conductor. Where the layer
            // has already ended this is a second Dispose, so it has to be repeatable.
            conductor->Dispose();
        }
    }
}

} // namespace
} // namespace Halvrek::Client::UI::Testing
