// The battlefield test kit's frame, preferences scope and view rig, compiled once for the battlefield's test programs.
#include "tests/client/battlefield/BattlefieldTestKit.h"

#include <unistd.h>

#include "client/shell/util/PlayerPrefsHelper.h"
#include "platform/prefs/PrefsStore.h"
#include "sim/schema/frame/BattleComponents.h"

namespace Halvrek::Client::Battle::Testing {

std::unique_ptr<SimKit::Frame> MakeFrame(std::shared_ptr<const SimKit::AssetDatabase> assets) {
    // Components are registered before the frame that will hold them is built.
    Systems::RegisterBattleComponents();
    auto ctx = std::make_shared<SimKit::SimulationContext>(std::vector<std::unique_ptr<SimKit::SimulationSystem>>{});
    ctx->SetGlobals<Systems::FrameGlobals>();
    ctx->SetAssets(std::move(assets));
    // A default config names no battle settings of its own; a test that needs them has to build
    // its context with a filled config.
    ctx->SetRuntimeConfig(std::make_shared<const Systems::RuntimeConfig>());
    return std::make_unique<SimKit::Frame>(ctx);
}

PrefsScope::PrefsScope() {
    // Null when no test is running, in which case the directory name falls back to "test".
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps test programs running side by side apart: a test named Saves in process
    // 4242 gets battlefield-Saves-4242. Two scopes alive at once in the same test would share one
    // directory, and the first to end would remove it.
    dir = std::filesystem::temp_directory_path() /
          ("battlefield-" + std::string(test ? test->name() : "test") + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    store = std::make_unique<Prefs::PrefsStore>(dir / "prefs.db");
    PlayerPrefsHelper::SetStore(store.get());
}

PrefsScope::~PrefsScope() {
    // The order matters: the helper lets go of the raw pointer, then the store closes, and only
    // then is the directory holding its file removed.
    PlayerPrefsHelper::SetStore(nullptr);
    store.reset();
    std::filesystem::remove_all(dir);
}

ViewRig::ViewRig() {
    // Bound under the interface types, since the container looks services up by type; code asking
    // for IBattleSession would not find the concrete session.
    container.BindInstance<IBattleSession>(Borrow<IBattleSession>(session));
    container.BindInstance<SimEventDispatcher>(Borrow(dispatcher));
    container.BindInstance<Troops::ITroopRegistry>(Borrow<Troops::ITroopRegistry>(registry));
}

ViewRig::~ViewRig() = default;

Engine::GameObject& ViewRig::Spawn(SimKit::EntityHandle entity, const std::function<void(Engine::GameObject&)>& build) {
    // The counter rises before use, so the first key is Views/T1, and each spawn gets a template
    // of its own even when the builds differ.
    const std::string key = "Views/T" + std::to_string(++templates_);
    templateStore.Add(key, UI::TemplateSource::Downloadable, [&](Engine::GameObject& root) {
        root.AddComponent<SimEntityView>();
        build(root);
    }, false);
    Engine::GameObject& object = factory.InstantiateTemplate(*templateStore.Get(key));
    // The entity is set on the instance after instantiation, so the template stays unbound and
    // build cannot read the entity from the view.
    object.GetComponent<SimEntityView>()->EntityRef = entity;
    return object;
}

std::vector<std::string> ViewRig::PlayingClips() const {
    std::vector<std::string> out;
    // A pooled sound can be taken yet silent, so both conditions are needed. The result follows
    // the pool's order, not the order of starting, and a clip playing on two sources appears
    // twice.
    for (const auto& pooled : audio.pooledSounds())
        if (pooled->IsTaken() && pooled->audioSource().isPlaying()) out.push_back(pooled->audioSource().clip);
    return out;
}

}  // namespace Halvrek::Client::Battle::Testing
