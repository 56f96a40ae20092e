// Who sees a hidden troop's banner: the player's own troops keep theirs, an opponent's hidden troop
// shows none until it is seen again.
#include <gtest/gtest.h>

#include "client/battlefield/views/BattleTemplates.h"
#include "client/battlefield/views/TroopView.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Troop.h"
#include "tests/client/battlefield/ui/BannerFixture.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

// Finishes an asynchronous load before the call returns, so a view gets its banner template
// without another frame. The callback receives whatever the store gives for the key.
struct SightTemplates final : IBattleTemplates {
    explicit SightTemplates(UI::TemplateStore& store) : store(store) {}
    [[nodiscard]] const Engine::GameObject* LoadTemplate(const std::string& key) override { return store.Get(key); }
    void LoadTemplateAsync(const std::string& key, std::function<void(const Engine::GameObject*)> loaded) override {
        loaded(store.Get(key));
    }
    UI::TemplateStore& store;
};

TEST(TroopBannerSightTest, AHiddenTroopsBannerShowsOnlyToItsOwnSide) {
    struct Case {
        const char* name;
        int32_t team;  // the local player is team 0
        bool visible;
        bool bannerShown;
    };
    // The four rows cover both sides in both states. Only one of them, the opponent's hidden
    // troop, expects the banner to go.
    const Case cases[] = {
        {"own troop, seen", 0, true, true},
        {"own troop, hidden", 0, false, true},
        {"opponent's troop, seen", 1, true, true},
        {"opponent's troop, hidden", 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each row keeps the banner and pool of one case out of the next.
        BannerRig rig;
        SightTemplates templates{rig.templateStore};
        // The services are bound before Spawn, so that they are in place when the troop view needs
        // them.
        rig.Bind<BaseSceneObjectsPool>(*rig.pool);
        rig.Bind<IBattleTemplates>(templates);
        rig.Bind<IBannerIcons>(rig.icons);
        auto frame = MakeFrame(std::make_shared<SimKit::AssetDatabase>());
        const SimKit::EntityHandle entity = frame->Create();
        Systems::Troop troop;
        // The troop starts visible in every row, even those about hiding, so the banner first
        // exists and is active. What is tested is the change to hidden, not a troop that was never
        // seen.
        troop.IsVisible = SimKit::FrameBool(true);
        frame->Add(entity, troop);
        frame->Add(entity, Systems::Team{c.team, entity.Index, SimKit::FrameBool(false)});
        frame->Add(entity, Systems::Squad{});
        Engine::GameObject& object = rig.Spawn(
            entity, [](Engine::GameObject& root) { root.AddComponent<TroopView>()._bannerTemplateRef = "Main/Banner"; });
        auto& view = *object.GetComponent<TroopView>();
        view.UpdateFromFrame(*frame);
        TroopBanner* banner = view.Banner();
        ASSERT_NE(banner, nullptr);
        ASSERT_TRUE(banner->gameObject().activeSelf());

        // The change is written into the frame's own component. The view learns of it only through
        // the next UpdateFromFrame.
        frame->GetPointer<Systems::Troop>(entity)->IsVisible = SimKit::FrameBool(c.visible);
        view.UpdateFromFrame(*frame);
        EXPECT_EQ(banner->gameObject().activeSelf(), c.bannerShown);
        // Seen again, every banner is back.
        frame->GetPointer<Systems::Troop>(entity)->IsVisible = SimKit::FrameBool(true);
        view.UpdateFromFrame(*frame);
        // The pointer is the one taken before hiding, so the same banner must come back; hiding
        // may switch it off but not replace it.
        EXPECT_TRUE(banner->gameObject().activeSelf());
    }
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
