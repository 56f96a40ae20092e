/*
 * Tests the commander view from the loading of its model to its reaction to events. A single
 * Factory acts as controller factory, sound player and template loader, and the controllers it
 * creates write into its recorder, so sounds and controller calls end up in one list whose order
 * can be checked. Tests create a troop entity with a card id, spawn the view for it, initialise
 * the view from the frame and raise events.
 */
#include <gtest/gtest.h>

#include "client/battlefield/buildings/CommanderView.h"
#include "sim/rules/settings/CommanderCardSettings.h"
#include "sim/schema/components/Commander.h"
#include "sim/schema/frame/events/EventBodyDead.h"
#include "sim/schema/frame/events/EventOnBattleEnded.h"
#include "tests/client/battlefield/buildings/BuildingsRig.h"

namespace Halvrek::Client::Battle {
namespace {

using namespace Halvrek::Systems;

struct Recorder {
    std::vector<std::string> calls;
};
struct RecordedControllers final : IUnitModelControllers {
    // Refers to the factory's recorder instead of owning one: the calls survive the controllers,
    // but the factory has to outlive them.
    explicit RecordedControllers(Recorder& r) : r(r) {}
    void OnUpdateView(SimKit::SimulationSession&) override { r.calls.push_back("update"); }
    void OnBattleEnd(const EventOnBattleEnded&) override { r.calls.push_back("battle-end"); }
    void OnDeath() override { r.calls.push_back("death"); }
    [[nodiscard]] std::string DeadSoundKey() const override { return "fall"; }
    Recorder& r;
};
struct Factory final : IUnitModelControllersFactory, IBattleSounds, IViewTemplateLoader {
    explicit Factory(UI::TemplateStore& store) : store(store) {}
    std::unique_ptr<IUnitModelControllers> CreateCommanderControllers(Engine::GameObject& model, const SimKit::Frame&, const SimEntityView&,
                                                                      bool isLocalTeam) override {
        // The two lists grow together, so the same index in models and locals belongs to the same
        // call.
        models.push_back(&model);
        locals.push_back(isLocalTeam);
        return std::make_unique<RecordedControllers>(recorder);
    }
    // The position is dropped and the key gets a prefix, so the dead sound key fall is recorded as
    // sound fall.
    void PlaySoundByKey(std::string_view key, Engine::Vector3) override { recorder.calls.push_back("sound " + std::string(key)); }
    const Engine::GameObject* LoadTemplateByKey(const std::string& key) override { return store.Get(key); }
    UI::TemplateStore& store;
    Recorder recorder;
    std::vector<Engine::GameObject*> models;
    std::vector<bool> locals;
};

struct Commanders : Testing::BuildingsRig {
    std::shared_ptr<Factory> factory_ = std::make_shared<Factory>(templates);
    void BindMore() override {
        container.BindInstance<IUnitModelControllersFactory>(factory_);
        container.BindInstance<IBattleSounds>(factory_);
        container.BindInstance<IViewTemplateLoader>(factory_);
    }
    void SetUp() override {
        BuildingsRig::SetUp();
        AddAsset<CommanderCardSettings>(50)->Code = "caesar";
        // Card 51 has a code, but no template is added for it, which gives the commander without a
        // model.
        AddAsset<CommanderCardSettings>(51)->Code = "nobody";
        MakeFrame();
        // The template key is the card code with _prefab added, while the view code stays the
        // plain caesar.
        templates.Add("caesar_prefab", UI::TemplateSource::Downloadable, [](Engine::GameObject&) {}, false);
        templates.Add("Views/Commander", UI::TemplateSource::Downloadable, [](Engine::GameObject& root) {
            root.AddComponent<SimEntityView>();
            root.AddComponent<CommanderView>();
        }, false);
    }
    SimKit::EntityHandle CommanderEntity(int32_t team, int64_t card) {
        // Adds the Commander component at once; the first test calls Troop directly to see the
        // view wait for it.
        const SimKit::EntityHandle e = Troop(team, card);
        frame->Add<Commander>(e);
        return e;
    }
};

TEST_F(Commanders, TheModelIsLoadedByCardCodeAndDrivenByTheUnitControllers) {
    const SimKit::EntityHandle e = Troop(1, 50);
    auto& object = Spawn("Views/Commander", e);
    auto* view = object.GetComponent<CommanderView>();
    view->InitializeFromFrame(*frame);
    EXPECT_FALSE(view->IsInited());  // no commander component yet
    frame->Add<Commander>(e);
    view->InitializeFromFrame(*frame);
    ASSERT_TRUE(view->IsInited());
    EXPECT_EQ(view->GetViewCode(), "caesar");
    ASSERT_NE(view->GetViewTransform(), nullptr);
    EXPECT_EQ(view->GetViewTransform()->parent(), &object.transform());
    ASSERT_EQ(factory_->models.size(), 1u);
    EXPECT_EQ(factory_->models[0], &view->GetViewTransform()->gameObject());
    // Team 1 is not the local team, which is 0.
    EXPECT_EQ(factory_->locals, std::vector<bool>{false});

    Frame();
    EventBodyDead other;
    // Same card but another entity, so a recorded call here would mean that the view does not
    // compare entities.
    other.EntityRef = CommanderEntity(0, 50);
    Raise(other);
    EXPECT_TRUE(factory_->recorder.calls.empty());
    EventBodyDead dead;
    dead.EntityRef = e;
    Raise(dead);
    Raise(EventOnBattleEnded{});
    // The sound comes before the death call, and the end of the battle still reaches the
    // controllers of a dead commander.
    EXPECT_EQ(factory_->recorder.calls, (std::vector<std::string>{"sound fall", "death", "battle-end"}));
}

TEST_F(Commanders, ACommanderWithoutModelStaysWithoutOne) {
    auto& object = Spawn("Views/Commander", CommanderEntity(0, 51));
    auto* view = object.GetComponent<CommanderView>();
    view->InitializeFromFrame(*frame);
    // A missing model does not hold up initialisation: the view is ready, with null for both model
    // and controllers.
    EXPECT_TRUE(view->IsInited());
    EXPECT_EQ(view->GetViewCode(), "nobody");
    EXPECT_EQ(view->GetViewTransform(), nullptr);
    EXPECT_EQ(view->Controllers(), nullptr);
    Frame();
    EventBodyDead dead;
    dead.EntityRef = SimKit::EntityHandle{};
    Raise(dead);
    EXPECT_TRUE(factory_->recorder.calls.empty());
}

}  // namespace
}  // namespace Halvrek::Client::Battle
