// The battle's resource providers: containers per code, warming, taking and returning instances, and
// the warmer over several providers.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "client/battle/assets/BattlePool.h"
#include "client/battle/assets/BattleResourceWarmer.h"
#include "platform/engine/World.h"
#include "platform/tasks/Clocks.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

// Template loads that end when the test says.
struct ScriptedTemplates final : IBattleTemplateSource {
    // The same load object is kept here and handed to the caller, so a later Finish is seen by
    // whoever is waiting on it. Nothing is merged: two calls with one key record two loads, which
    // lets a test count the requests.
    std::shared_ptr<TemplateLoad> LoadTemplateAsync(const std::string& key) override {
        auto load = std::make_shared<TemplateLoad>();
        loads.emplace_back(key, load);
        return load;
    }
    void Release(const std::shared_ptr<TemplateLoad>&) override { ++released; }
    // Loads already done are skipped, so this can be called again after new requests without
    // touching earlier results. A key that the store has no template for ends as done and failed,
    // not as pending.
    void Finish(const UI::TemplateStore& store) {
        for (auto& [key, load] : loads) {
            if (load->Done) continue;
            load->Done = true;
            load->Template = store.Get(key);
            load->Failed = load->Template == nullptr;
        }
    }
    std::vector<std::pair<std::string, std::shared_ptr<TemplateLoad>>> loads;
    int released = 0;
};

// Every code except "fireball" counts as a squad, including codes no template exists for, so a
// test can reach the failed load path with a made-up squad.
struct Cards final : IBattleCardLookup {
    [[nodiscard]] bool IsSquadCard(const std::string& code) const override { return code != "fireball"; }
    [[nodiscard]] bool IsSpellCard(const std::string& code) const override { return code == "fireball"; }
    // The dependencies are two levels deep: necromancer leads to skeleton, which itself leads to
    // bones. A collector that looked one level down would miss bones.
    [[nodiscard]] std::vector<std::string> GetDependentSquads(const std::string& code) const override {
        if (code == "necromancer") return {"skeleton", "ghost"};
        if (code == "skeleton") return {"bones"};
        return {};
    }
};

// A provider of unit bodies: two instances per copy of each squad card.
struct UnitsProvider final : BattleResourceProvider {
    using BattleResourceProvider::BattleResourceProvider;
    // The deck is taken by value because the coroutine can suspend, and a reference could dangle
    // by then. All loads are requested before the wait, so they run side by side, and instances
    // are made only after it since they need the finished templates.
    Tasks::Task<void> WarmDecks(Systems::BattleMode, std::vector<Systems::DeckSlot> deck) override {
        for (const auto& slot : deck) StartWarmingResource(slot.Code, slot.Amount * 2, "_prefab");
        co_await AwaitLoads();
        WarmAllInstances();
    }
};

struct Emojis final : IBattleEmojiWarmer {
    Tasks::Task<void> Warm() override {
        ++warms;
        co_return;
    }
    int warms = 0;
};

// The members are declared in dependency order: clocks, loop, world, container, store, factory,
// then the provider that uses them. Only knight and archer get templates, so a load for another
// code fails once Finish runs.
struct ProviderRig {
    ProviderRig() {
        container.InstallSignalHub();
        EXPECT_TRUE(container.Start().empty());
        for (const char* key : {"knight_prefab", "archer_prefab"})
            store.Add(key, UI::TemplateSource::Downloadable, [](Engine::GameObject&) {});
    }
    Tasks::ManualRealtimeClock realtime;
    Tasks::ManualWallClock wall;
    Tasks::FrameLoop loop{realtime, wall};
    Engine::World world{loop};
    DI::DiContainer container{loop, "Battle"};
    UI::TemplateStore store{world};
    TemplatesFactory factory{container, world, store};
    ScriptedTemplates templates;
    Cards cards;
    UnitsProvider units{"BattleUnitProvider", loop, factory, templates, cards};
};

// The result is dereferenced unchecked, so the text must parse. Slots are split by semicolons and
// the third field is the amount: "knight,1,2," asks for two copies of knight.
std::vector<Systems::DeckSlot> Deck(const char* text) { return *Systems::DeckSlot::TryParseText(text, false); }

TEST(BattleResourceProviderTest, ACodeWarmedTwiceHasOneContainerWithBothCounts) {
    ProviderRig rig;
    rig.units.StartWarmingResource("knight", 4, "_prefab");
    // The second request raises the count of the existing container, 4 + 6 = 10, and asks for no
    // second load.
    rig.units.StartWarmingResource("knight", 6, "_prefab");
    ASSERT_EQ(rig.units.Containers().size(), 1u);
    EXPECT_EQ(rig.units.Containers()[0].MaxInstanceCount, 10);
    EXPECT_EQ(rig.templates.loads.size(), 1u);
    EXPECT_EQ(rig.templates.loads[0].first, "knight_prefab");
    rig.templates.Finish(rig.store);
    rig.units.WarmAllInstances();
    EXPECT_EQ(rig.units.Containers()[0].Instances.size(), 10u);
    EXPECT_EQ(rig.units.Root()->transform().childCount(), 10u);
    for (const auto& i : rig.units.Containers()[0].Instances) EXPECT_FALSE(i->activeSelf());
    // Warming a code that has no container is an error and throws, unlike taking an instance,
    // which just returns false.
    EXPECT_THROW(rig.units.WarmInstances("archer", 1), std::runtime_error);
}

TEST(BattleResourceProviderTest, InstancesAreTakenFromTheStackAndMadeOnTheSpotWhenItRunsEmpty) {
    ProviderRig rig;
    Engine::GameObject& field = rig.world.CreateGameObject("Field");
    Engine::GameObject* instance = nullptr;
    EXPECT_FALSE(rig.units.GetInstanceByCode("knight", &field.transform(), instance));  // never warmed
    rig.units.StartWarmingResource("knight", 1, "_prefab");
    EXPECT_FALSE(rig.units.GetInstanceByCode("knight", &field.transform(), instance));  // still loading
    rig.templates.Finish(rig.store);
    rig.units.WarmAllInstances();

    Engine::GameObject* first = nullptr;
    Engine::GameObject* second = nullptr;
    ASSERT_TRUE(rig.units.GetInstanceByCode("knight", &field.transform(), first));
    ASSERT_TRUE(rig.units.GetInstanceByCode("knight", &field.transform(), second));  // made on the spot
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->transform().parent(), &field.transform());
    // The container lists idle instances only: the one made on the spot was handed straight out
    // and never entered the stack.
    EXPECT_TRUE(rig.units.Containers()[0].Instances.empty());

    // Returning switches the instance off, moves it under the provider's root and puts it back on
    // the stack, ready for the next request.
    rig.units.ReturnInstance("knight", first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->transform().parent(), &rig.units.Root()->transform());
    EXPECT_EQ(rig.units.Containers()[0].Instances.size(), 1u);
    rig.units.ReturnInstance("ghost", second);  // no container: destroyed
    EXPECT_TRUE(second->IsDestroyed());

    Engine::GameObject* third = nullptr;
    // A null parent is accepted, and the returned instance is used again before a new one is made.
    ASSERT_TRUE(rig.units.GetInstanceByCode("knight", nullptr, third));
    EXPECT_EQ(third, first);
    rig.world.Destroy(*rig.units.Root());
    rig.units.ReturnInstance("knight", third);  // the provider's root is gone: nothing
    EXPECT_TRUE(third->activeSelf());

    rig.units.ReleaseResources();
    EXPECT_TRUE(rig.units.Containers().empty());
    // One release answers the one load, however many instances came from its template.
    EXPECT_EQ(rig.templates.released, 1);
}

TEST(BattleResourceProviderTest, DependentSquadsAreCollectedDepthFirstAndListsStayUnique) {
    ProviderRig rig;
    std::vector<std::string> squads;
    // Skeleton's own dependent, bones, comes before ghost because each branch is followed to its
    // end first. The fireball call adds nothing to the list, as it is not a squad.
    rig.units.GetSquadsByCardCode("necromancer", squads);
    rig.units.GetSquadsByCardCode("fireball", squads);
    EXPECT_EQ(squads, (std::vector<std::string>{"necromancer", "skeleton", "bones", "ghost"}));
    std::vector<std::string> spells;
    rig.units.GetSpellsByCardCode("fireball", spells);
    rig.units.GetSpellsByCardCode("knight", spells);
    EXPECT_EQ(spells, (std::vector<std::string>{"fireball"}));
    std::vector<std::string> list;
    // The empty string and the second "a" are both dropped, and the order of first appearance is
    // kept.
    for (const char* s : {"a", "", "b", "a"}) BattleResourceProvider::AddStringToList(s, list);
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b"}));
}

TEST(BattleResourceWarmerTest, BothDecksShareTheProvidersAndAFailedLoadFailsTheDeck) {
    ProviderRig rig;
    Emojis emojis;
    BattleResourceWarmer warmer({&rig.units}, emojis);
    Tasks::Task<void> local = warmer.WarmDecks(Systems::BattleMode::WinPoints, Deck("knight,1,2,;archer,1,1,"));
    Tasks::Task<void> enemy = warmer.WarmDecks(Systems::BattleMode::WinPoints, Deck("knight,1,1,"));
    // Emojis are warmed once per WarmDecks call, and before any frame has run, so the calls start
    // their work at once instead of waiting for the loop.
    EXPECT_EQ(emojis.warms, 2);
    rig.loop.RunFrame(0.016);
    EXPECT_FALSE(local.IsCompleted());
    EXPECT_FALSE(warmer.IsWarmed());
    // Finishing the loads is not enough by itself; the next frame lets the waiting tasks go on and
    // create the instances.
    rig.templates.Finish(rig.store);
    rig.loop.RunFrame(0.016);
    ASSERT_TRUE(local.IsCompletedSuccessfully());
    ASSERT_TRUE(enemy.IsCompletedSuccessfully());
    EXPECT_TRUE(warmer.IsWarmed());
    ASSERT_EQ(rig.units.Containers().size(), 2u);
    EXPECT_EQ(rig.units.Containers()[0].MaxInstanceCount, 6);  // 2 x 2 + 1 x 2
    // Both tasks end by warming all instances, yet there are six knights and not twelve, so
    // warming fills up to the maximum instead of adding it again.
    EXPECT_EQ(rig.units.Containers()[0].Instances.size(), 6u);

    ProviderRig failing;
    BattleResourceWarmer broken({&failing.units}, emojis);
    Tasks::Task<void> deck = broken.WarmDecks(Systems::BattleMode::WinPoints, Deck("ghost,1,1,"));
    failing.templates.Finish(failing.store);  // no template under "ghost_prefab"
    failing.loop.RunFrame(0.016);
    // The failed load surfaces as a faulted task, not as an exception from WarmDecks or RunFrame,
    // so callers must look at the task.
    EXPECT_TRUE(deck.IsFaulted());
    EXPECT_FALSE(broken.IsWarmed());
}

TEST(BattlePoolTest, TheBattlePoolIsNotKeptAcrossScenes) {
    ProviderRig rig;
    // The root exists as soon as Create returns; nothing has to be requested from the pool first.
    auto pool = BaseSceneObjectsPool::Create<BattlePool>(rig.factory);
    EXPECT_FALSE(pool->IsGlobal());
    ASSERT_NE(pool->Root(), nullptr);
    EXPECT_EQ(pool->Root()->name(), "BattlePool");
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
