// A selected troop's marks: its radius ring in its side's look (a radius below 1 shown as 1), hidden
// again on deselection and handed back once hidden, and its banner marked selected.
#include <gtest/gtest.h>

#include "client/battlefield/views/BattleTemplates.h"
#include "client/battlefield/views/SelectionRings.h"
#include "client/battlefield/views/TroopView.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Troop.h"
#include "tests/client/battlefield/ui/BannerFixture.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

struct BannerTemplates final : IBattleTemplates {
    explicit BannerTemplates(UI::TemplateStore& store) : store(store) {}
    [[nodiscard]] const Engine::GameObject* LoadTemplate(const std::string& key) override { return store.Get(key); }
    // Calls back before returning, so the test needs no waiting between the request for a template
    // and the banner built from it.
    void LoadTemplateAsync(const std::string& key, std::function<void(const Engine::GameObject*)> loaded) override { loaded(store.Get(key)); }
    UI::TemplateStore& store;
};

// Rings that write what they are asked into one log.
struct ScriptedRings final : ISelectionRings {
    struct Ring final : ISelectionRing {
        Ring(ScriptedRings& rings, std::string name, Mathf::Vector3 at) : rings(rings), name(std::move(name)), at(at) {}
        // Three characters of the six-decimal text are kept, so 2.000000 is logged as "2.0". Radii
        // of 10 or more would lose their decimal.
        void Show(float radius, bool isLocal) override { Note("show " + std::to_string(radius).substr(0, 3) + (isLocal ? " own" : " opponent")); }
        void Hide(bool isLocal, bool target) override { Note(std::string("hide") + (isLocal ? " own" : " opponent") + (target ? " target" : "")); }
        [[nodiscard]] Mathf::Vector3 Position() const override { return at; }
        void SetPosition(Mathf::Vector3 p) override { at = p; }
        // Handlers are stored and not run, which lets a test look at the view while a ring is
        // still on its way out.
        void OnHided(std::function<void()> handler) override { hided.push_back(std::move(handler)); }
        void Dispose() override { Note("back"); }
        void Note(const std::string& what) { rings.log.push_back(name + " " + what); }
        ScriptedRings& rings;
        std::string name;
        Mathf::Vector3 at;
        std::vector<std::function<void()>> hided;
    };
    std::unique_ptr<ISelectionRing> Take(Kind kind, Mathf::Vector3 position) override {
        const char* name = kind == Kind::AllyRadius ? "ally" : kind == Kind::OpponentRadius ? "opponent" : "attack";
        auto ring = std::make_unique<Ring>(*this, name, position);
        // A plain pointer past the ownership handed to the view: it is valid for as long as the
        // view holds the ring.
        last = ring.get();
        log.push_back(std::string("take ") + name);
        return ring;
    }
    std::vector<std::string> log;
    Ring* last = nullptr;
};

struct SelectionRig : BannerRig {
    // The bindings must be in place before a troop is spawned, since the view asks for its banner
    // template and its rings through them.
    SelectionRig() {
        Bind<BaseSceneObjectsPool>(*pool);
        Bind<IBattleTemplates>(templates);
        Bind<IBannerIcons>(icons);
        Bind<ISelectionRings>(rings);
    }
    // The troop stands at x 1, z 2 and gets its first update here, so the caller receives a view
    // that already knows its team and radius.
    TroopView& SpawnTroop(int32_t team, double radius) {
        const SimKit::EntityHandle entity = frame->Create();
        Systems::Troop troop;
        troop.IsVisible = SimKit::FrameBool(true);
        troop.Radius = F(radius);
        troop.Position = V(1, 0, 2);
        frame->Add(entity, troop);
        frame->Add(entity, Systems::Team{team, entity.Index, SimKit::FrameBool(false)});
        frame->Add(entity, Systems::Squad{});
        Engine::GameObject& object = Spawn(entity, [](Engine::GameObject& root) { root.AddComponent<TroopView>()._bannerTemplateRef = "Main/Banner"; });
        auto& view = *object.GetComponent<TroopView>();
        view.UpdateFromFrame(*frame);
        return view;
    }
    BannerTemplates templates{templateStore};
    ScriptedRings rings;
    std::unique_ptr<SimKit::Frame> frame = MakeFrame(std::make_shared<SimKit::AssetDatabase>());
};

TEST(TroopViewSelectionTest, ASelectedTroopShowsItsRadiusRingAndSelectedBannerUntilDeselected) {
    struct Case {
        int32_t team;
        double radius;
        bool targetEffect;
        std::vector<std::string> log;
    };
    // The second case covers both the lower bound, where radius 0.5 is shown as 1.0, and the
    // target flag of Select, which has to reach Hide on the ring.
    const std::vector<Case> cases{
        {0, 2.0, false, {"take ally", "ally show 2.0 own", "ally hide own", "ally back"}},
        {1, 0.5, true, {"take opponent", "opponent show 1.0 opponent", "opponent hide opponent target", "opponent back"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.team);
        SelectionRig rig;
        TroopView& view = rig.SpawnTroop(c.team, c.radius);
        ASSERT_NE(view.Banner(), nullptr);
        EXPECT_FALSE(view.IsBannerSelected());
        view.Select(true, false);
        view.SelectBanner(true, false);
        EXPECT_TRUE(view.IsSelected());
        EXPECT_TRUE(view.IsBannerSelected());
        ASSERT_NE(view.RadiusRing(), nullptr);
        EXPECT_EQ(view.AttackRing(), nullptr);  // no ranged attack: no attack ring
        // Kept so that the ring can still be compared, and its handlers run, after the
        // deselection.
        ScriptedRings::Ring* ring = rig.rings.last;
        view.Select(false, c.targetEffect);
        view.SelectBanner(false, false);
        EXPECT_FALSE(view.IsBannerSelected());
        EXPECT_EQ(view.RadiusRing(), ring);  // still shrinking
        // Iterates over a copy because a handler makes the view let go of the ring, and the
        // handler list lives inside that ring. The pointer must not be followed after this loop.
        for (auto& done : std::vector(ring->hided)) done();
        EXPECT_EQ(view.RadiusRing(), nullptr);
        EXPECT_EQ(rig.rings.log, c.log);
    }
}

// Sixty frames of 0.05 s give the ring 3 s to travel from x 10 to the troop at x 1, and it must
// end within 0.05 of it. Disabling the view then returns the ring at once: the log goes from the
// second show to "back" with no hide between them.
TEST(TroopViewSelectionTest, TheRingEasesAfterItsTroopAndGoesBackWhenTheViewIsDisabled) {
    SelectionRig rig;
    TroopView& view = rig.SpawnTroop(0, 1.5);
    // A second selection shows the same ring again rather than taking another.
    view.Select(true, false);
    view.Select(true, false);
    ScriptedRings::Ring* ring = rig.rings.last;
    ASSERT_NE(ring, nullptr);
    // Moves the ring away behind the view's back, so that any approach seen afterwards is the
    // view's own work.
    ring->at = {10, 0, 2};
    for (int i = 0; i < 60; ++i) {
        rig.Frame(0.05);
        view.UpdateFromFrame(*rig.frame);
    }
    EXPECT_NEAR(ring->at.x, 1, 0.05);
    view.gameObject().SetActive(false);
    EXPECT_EQ(view.RadiusRing(), nullptr);
    EXPECT_EQ(rig.rings.log, (std::vector<std::string>{"take ally", "ally show 1.5 own", "ally show 1.5 own", "ally back"}));
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
