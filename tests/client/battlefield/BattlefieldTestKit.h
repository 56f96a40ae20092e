#pragma once
// A bare battle frame over a small asset database, the view scripts' container and templates factory,
// scripted doubles of the battlefield's ports, and events delivered as the session delivers them.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/battlefield/views/SimEntityView.h"
#include "client/battlefield/views/TroopData.h"
#include "client/shell/audio/AudioControllers.h"
#include "client/shell/audio/SoundTables.h"
#include "platform/engine/AudioOutput.h"
#include "platform/simkit/AssetDatabase.h"
#include "platform/simkit/SimulationContext.h"
#include "platform/ui/TemplateStore.h"
#include "sim/schema/frame/BattleFrame.h"

namespace Halvrek::Prefs {
class PrefsStore;
}  // namespace Halvrek::Prefs

namespace Halvrek::Client::Battle::Testing {

template <class T>
std::shared_ptr<T> Borrow(T& object) {
    return std::shared_ptr<T>(&object, [](T*) {});
}

inline SimKit::FixedPoint F(double v) { return SimKit::FixedPoint::FromRaw(static_cast<int64_t>(v * 65536.0)); }
inline SimKit::FixedVector3 V(double x, double y, double z) { return {F(x), F(y), F(z)}; }

// A frame of the battle's components and globals over the assets, with the default runtime config.
std::unique_ptr<SimKit::Frame> MakeFrame(std::shared_ptr<const SimKit::AssetDatabase> assets);

template <class T>
T* AddAsset(SimKit::AssetDatabase& db, int64_t id, std::unique_ptr<T> asset = nullptr) {
    if (!asset) asset = std::make_unique<T>();
    asset->Id = SimKit::SimAssetId{id};
    T* raw = asset.get();
    db.Add(std::move(asset));
    return raw;
}

// No battle runs: the views are driven frame by frame by the tests.
struct NoSession final : IBattleSession {
    [[nodiscard]] SimKit::SimulationSession* RunningSession() override { return nullptr; }
    void Step() override {}
    void ShutdownAll() override {}
};

struct ScriptedRegistry final : Troops::ITroopRegistry {
    std::shared_ptr<Troops::TroopData> AddTroop(Troops::ITroopView& view, const std::string& code, int32_t idTeam, int32_t idGrade) override {
        auto data = std::make_shared<Troops::TroopData>(view, code, idTeam, localTeam, idGrade);
        troops.push_back(data);
        return data;
    }
    void RemoveTroop(const Troops::ITroopView& view) override {
        std::erase_if(troops, [&](const auto& t) { return t->view == &view; });
    }
    [[nodiscard]] int32_t GetLocalPlayerIdTeam() const override { return localTeam; }
    int32_t localTeam = 0;
    std::vector<std::shared_ptr<Troops::TroopData>> troops;
};

// A preferences store of its own for the audio switches.
struct PrefsScope {
    PrefsScope();
    ~PrefsScope();
    PrefsScope(const PrefsScope&) = delete;
    PrefsScope& operator=(const PrefsScope&) = delete;
    std::filesystem::path dir;
    std::unique_ptr<Prefs::PrefsStore> store;
};

// The view scripts' scope: a container with the session and the event dispatcher, a templates factory,
// and a real audio director whose played clips the tests read.
struct ViewRig {
    ViewRig();
    ~ViewRig();
    ViewRig(const ViewRig&) = delete;
    ViewRig& operator=(const ViewRig&) = delete;
    template <class T>
    void Bind(T& instance) {
        container.BindInstance<T>(Borrow(instance));
    }
    void Start() { EXPECT_TRUE(container.Start().empty()); }
    // A view object bound to the entity, instantiated through the factory from a template built by `build`.
    Engine::GameObject& Spawn(SimKit::EntityHandle entity, const std::function<void(Engine::GameObject&)>& build);
    // Delivers an event raised by the frame, as the session does.
    template <class TEvent>
    void Raise(TEvent event, const SimKit::Frame& frame) {
        auto copy = std::make_shared<const SimKit::Frame>(frame);
        SimKit::SessionEvent e(std::make_unique<TEvent>(std::move(event)), copy, nullptr, {});
        dispatcher.Dispatch(e);
    }
    // Clips the audio director played, in the order of its sources.
    [[nodiscard]] std::vector<std::string> PlayingClips() const;
    void Frame(double seconds = 0.02) { loop.RunFrame(seconds); }

    Tasks::FrameLoop loop;
    Engine::World world{loop};
    DI::DiContainer container{loop, "Battle"};
    UI::TemplateStore templateStore{world};
    TemplatesFactory factory{container, world, templateStore};
    SimEventDispatcher dispatcher;
    NoSession session;
    ScriptedRegistry registry;
    PrefsScope prefs;
    AudioDirector audio{world, AudioSettingsSO{}, [] { return 0.0f; }};
    int templates_ = 0;
};

inline Sound Clip(std::string name, MixerGroup group = MixerGroup::Squad) {
    Sound s;
    s._clip = std::move(name);
    s._clipLength = 10;
    s._mixerGroup = group;
    return s;
}

}  // namespace Halvrek::Client::Battle::Testing
