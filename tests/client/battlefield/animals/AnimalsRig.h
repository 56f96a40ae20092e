/*
 * Gives tests direct control over what the animal director reads: the run flag, the frame's timer
 * and pause flag, the map's settings and the random draws. SetUp points the frame source at the
 * rig's own frame and registers the templates. A test then fills Map() and calls MakeDirector,
 * which builds and initialises the director over references to the rig's members. SetBattleTime
 * and SetPaused write into that same frame, so a change is visible at the next read.
 */
#pragma once
// A live world with the animal director's collaborators: the battle's run state, a verified frame whose
// battle timer and pause flag the tests set, an animal template with an animator, and a random source
// that is either the engine's or scripted draw by draw.
#include <deque>
#include <memory>
#include <string>

#include "client/battlefield/animals/BattleAnimalDirector.h"
#include "sim/schema/frame/FrameGlobals.h"
#include "tests/client/battlefield/BattlefieldTestKit.h"
#include "tests/client/battlefield/effects/EffectsRig.h"

namespace Halvrek::Client::Battle::Testing {

struct RunState final : IBattleRunState {
    bool running = true;
    [[nodiscard]] bool IsBattleRunning() const override { return running; }
};

struct ScriptedFrames final : IBattleFrames {
    // Null until the rig's SetUp assigns it.
    const SimKit::Frame* frame = nullptr;
    [[nodiscard]] const SimKit::Frame* VerifiedFrame() const override { return frame; }
};

// Scripted draws first, then the engine's generator.
struct ScriptedRandom final : IClientRandom {
    // The two queues are independent, so a script fixes the order within each kind of draw but not
    // between them.
    std::deque<int32_t> ranges;
    std::deque<float> values;
    EngineClientRandom engine;
    [[nodiscard]] int32_t Range(int32_t minInclusive, int32_t maxExclusive) override {
        if (ranges.empty()) return engine.Range(minInclusive, maxExclusive);
        // A scripted value is returned without a look at the bounds, so the test must queue one
        // that is valid for the draw it answers.
        const int32_t v = ranges.front();
        ranges.pop_front();
        return v;
    }
    [[nodiscard]] float Value() override {
        if (values.empty()) return engine.Value();
        const float v = values.front();
        values.pop_front();
        return v;
    }
};

struct TemplateLoader final : IViewTemplateLoader {
    explicit TemplateLoader(Halvrek::UI::TemplateStore& store) : store(store) {}
    // Passes the key on unchanged, so settings must use the full name, such as "Animals/Fox".
    const Engine::GameObject* LoadTemplateByKey(const std::string& key) override { return store.Get(key); }
    Halvrek::UI::TemplateStore& store;
};

struct AnimalsRig : Effects::Testing::EffectsRig {
    std::shared_ptr<SimKit::AssetDatabase> assets = std::make_shared<SimKit::AssetDatabase>();
    std::unique_ptr<SimKit::Frame> frame = MakeFrame(assets);
    Engine::TweenManager tweens{loop};
    RunState run;
    ScriptedFrames frames;
    ScriptedRandom random;
    TemplateLoader loader{templates};
    AnimalFactory animalFactory{loader, factory};
    BattleAnimalsSO settings;
    // Declared last, so it is destroyed before the members it refers to.
    std::unique_ptr<BattleAnimalDirector> director;

    void SetUp() override {
        EffectsRig::SetUp();
        frames.frame = frame.get();
        // The animator is on a child, not on the root, so code that looks for it must search below
        // the root. "Animals/Stone" has none at all and is left out by Animals().
        templates.Add("Animals/Fox", Halvrek::UI::TemplateSource::Downloadable, [](Engine::GameObject& root) {
            Engine::GameObject& model = root.world().CreateGameObject("model");
            model.transform().SetParent(&root.transform());
            model.AddComponent<Engine::Animator>();
        }, false);
        templates.Add("Animals/Stone", Halvrek::UI::TemplateSource::Downloadable, [](Engine::GameObject&) {}, false);
    }
    void TearDown() override { director.reset(); }

    // The current map's settings (the active scene's name is the map code).
    MapShowingAnimalSettings& Map() {
        // The first call creates the entry for the active scene. Later calls return the last
        // entry, so they keep editing the same one unless a test appends another.
        if (settings.mapAnimalSettings.empty()) {
            settings.mapAnimalSettings.emplace_back();
            settings.mapAnimalSettings.back().mapCode = world.activeScene().name();
        }
        return settings.mapAnimalSettings.back();
    }
    BattleAnimalDirector& MakeDirector() {
        // On a second call the new director is constructed before the old one is destroyed, so
        // both exist for a moment.
        director = std::make_unique<BattleAnimalDirector>(
            BattleAnimalDirector::Services{run, frames, &settings, animalFactory, random, world, tweens});
        director->Initialize();
        return *director;
    }
    void SetBattleTime(int32_t seconds) {
        frame->Global<Systems::FrameGlobals>().BattleController.BattleTimer = SimKit::FixedPoint::FromInt(seconds);
    }
    void SetPaused(bool paused) { frame->Global<Systems::FrameGlobals>().IsPaused = paused; }
    // The animals standing in the world (objects carrying an animator below them).
    std::vector<Engine::GameObject*> Animals() const {
        std::vector<Engine::GameObject*> out;
        // Children are skipped, so a fox counts once, by its root. Destroyed objects are filtered
        // out because the world's list may still hold them.
        for (Engine::GameObject* o : world.Objects())
            if (!o->IsDestroyed() && o->transform().parent() == nullptr && o->GetComponentInChildren<Engine::Animator>() != nullptr)
                out.push_back(o);
        return out;
    }
};

// Sets the key and the probability and leaves the other settings at their defaults for the test to
// fill in.
inline AnimalMoveSettings Fox(float probability = 100) {
    AnimalMoveSettings fox;
    fox.animalKey = "Animals/Fox";
    fox.appearanceProbability = probability;
    return fox;
}

}  // namespace Halvrek::Client::Battle::Testing
