// The crash catcher of the application scope, on its own scene object: it reads the previous run's
// foreground mark when the scope is built and hears the engine's pause and quit notices from then on.
#include "client/integrations/analytics/CrashReporting.h"
#include "client/integrations/analytics/GameStateDirector.h"
#include "client/app/composition/CrashCatcherObject.h"
#include "client/app/composition/Installers.h"
#include "client/shell/contracts/Keeping.h"
#include "platform/engine/World.h"

namespace Halvrek::Client {

namespace A = Integrations::Analytics;

CrashCatcherObject::CrashCatcherObject(Engine::World& world, Prefs::PrefsStore& prefs, std::function<std::string()> previousTrail)
    : world_(&world), object_(&world.CreateGameObject(ObjectName)), alive_(object_->LifeToken()) {
    world.DontDestroyOnLoad(*object_);
    object_->AddComponent<A::CrashCatcher>(prefs, std::move(previousTrail));
}

CrashCatcherObject::~CrashCatcherObject() {
    if (!alive_.expired() && *alive_.lock()) world_->Destroy(*object_);
}

A::CrashCatcher* CrashCatcherObject::Catcher() const {
    return !alive_.expired() && *alive_.lock() ? object_->GetComponent<A::CrashCatcher>() : nullptr;
}

void ProjectInstaller::BindCrashCatcher(DI::DiContainer& container) {
    container.Bind<CrashCatcherObject>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto world = c.Resolve<Engine::World>();
        auto prefs = c.Resolve<Prefs::PrefsStore>();
        auto trail = c.Resolve<A::GameStateDirector>();
        // The trail the previous run left, kept by the director before this run wrote its first entry.
        A::GameStateDirector* director = trail.get();
        return Keeping(std::make_unique<CrashCatcherObject>(*world, *prefs, [director] { return director->PreviousRunLog(); }), world,
                       prefs, trail);
    });
}

} // namespace Halvrek::Client
