#pragma once
// The battle scene's services over scripted ports and a real session, shared by the scene tests of one
// program; its set-up and the registry check are compiled once, in BattleSceneRig.cpp.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "BattleTestKit.h"
#include "client/battle/scene/BattleInfoStore.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "platform/engine/World.h"

namespace Halvrek::Client::Battle {
class EntityViewUpdater;
}

namespace Halvrek::Client::Battle::Testing {

constexpr double Tick = BattleSimulationUpdater::DefaultTickSeconds;

// Every army entity is shown by the army view template, every troop by the troop view template.
struct ArmyTemplates;

// Touch input's await-reserve mode as the hand sets it; a test raises the field touches.
struct AwaitTouches final : IAwaitReserveTouches {
    void SetAwaitReserve(bool status) override { awaiting = status; }
    [[nodiscard]] bool IsAwaitReserve() const override { return awaiting; }
    void SetHandlers(std::function<void()> d, std::function<void()> h, std::function<void()> u) override {
        down = std::move(d);
        held = std::move(h);
        up = std::move(u);
    }
    void ClearHandlers() override { down = held = up = nullptr; }
    bool awaiting = false;
    std::function<void()> down, held, up;
};

// The battle scene's services over scripted ports and a real session, run frame by frame; the army
// views come out of the entity-view updater through the templates factory.
struct BattleScene {
    BattleScene() : BattleScene(nullptr) {}
    // `bindMore` binds further services into the scene's container before it starts.
    explicit BattleScene(const std::function<void(BattleScene&)>& bindMore);
    ~BattleScene();
    BattleScene(const BattleScene&) = delete;
    BattleScene& operator=(const BattleScene&) = delete;
    template <class S>
    void Record(std::string name) {
        subscriptions.push_back(hub.Subscribe<S>([this, name] { log.push_back(name); }));
    }
    void Frame() { loop.RunFrame(Tick); }
    // Runs frames until the condition holds; false after the limit.
    template <class F>
    bool RunUntil(F condition, int limit = 15 * 60 * 8) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Frame();
        }
        return condition();
    }
    [[nodiscard]] SimKit::SimulationSession* Session() { return session->RunningSession(); }
    // The end of the set-up: the recorded signals, the ground and the camera.
    void RecordSignalsAndField();

    Tasks::FrameLoop loop;
    Engine::World world{loop};
    DI::DiContainer container{loop, "Battle"};
    Signals::SignalHub& hub = container.InstallSignalHub();
    Halvrek::UI::TemplateStore templateStore{world};
    TemplatesFactory factory{container, world, templateStore};
    std::unique_ptr<ArmyTemplates> armyTemplates;
    ScriptedGame game;
    ScriptedPlayer player;
    ScriptedMeta meta;
    ScriptedStatistics statistics;
    ScriptedCues cues;
    FrameWarmer warmer{loop};
    NoSpells spells;
    HandLock hand;
    TutorialSettings tutorials;
    TempPrefs prefs;
    BattleInfoStore store{*prefs.store};
    SimEventDispatcher dispatcher;
    std::unique_ptr<RunnerSession> session;
    std::unique_ptr<BattleSimulationUpdater> updater;
    std::unique_ptr<BattleManager> manager;
    std::unique_ptr<BattleSimulationCallbacks> callbacks;
    std::unique_ptr<BattleClientReadyTracker> tracker;
    std::unique_ptr<EntityViewUpdater> views;
    BattleField field{world, BattleField::Bounds{-20, 20, -30, 30}};
    FakeFactory cardFactory;
    FakeView handView;
    NoPointers pointers;
    AwaitTouches touches;
    NoMarks marks;
    RecordedSceneUI sceneUI;
    std::vector<std::string> breadcrumbs;  // the codes of the cards the hand reported played
    std::unique_ptr<HandController> handController;
    std::vector<std::string> appliedCards;
    int cardsSent = 0;
    int unitsDefeated = 0;
    Tasks::FrameHook hook;
    std::vector<Signals::SignalSubscription> subscriptions;
    std::vector<std::string> log;
    std::vector<FinishBattleSignal> finishes;
    std::vector<int32_t> timers;
    int countdowns = 0;
    std::vector<float> mana;
    std::vector<std::vector<ArmyViewSlot>> slots;
    std::vector<std::pair<int32_t, int32_t>> cardsLeft;
    // What a test binds with `bindMore`: the last member, so it goes first, while the scene still runs.
    std::shared_ptr<void> extras;
};

// Runs the battle until the battle timer reaches `untilSecond` (or the battle stops running) and checks
// every second that each live troop has a view, that a view registers its troop on its first update
// (the frame after the entity appeared), that only live troops stay registered and that the registry
// finds each troop at its place. Gives the largest number of troops seen.
size_t RunCheckingTheRegistry(BattleScene& scene, int32_t untilSecond);

// One battle from the scene load to the shutdown; the player concedes once the battle has run
// `concedeAfterSeconds` whole seconds. Gives the verified checksum at the end.
uint64_t PlayConcededBattle(BattleScene& scene, int32_t concedeAfterSeconds);

// The entities of the local side's squads the troop registry holds now.
std::vector<SimKit::EntityHandle> LocalSquads(const BattleScene& scene);
// Runs up to `frames` frames until a local squad that is not among `before` is registered; gives the
// point its order sends it to in the verified frame (a squad comes out at its side's spawn point and
// marches there), none when no new squad came.
std::optional<Mathf::Vector3> NewSquadOrderTarget(BattleScene& scene, const std::vector<SimKit::EntityHandle>& before, int frames = 30);

}  // namespace Halvrek::Client::Battle::Testing
