// The audio, factory and provider bindings of the application scope: apart from
// CommonInstaller.cpp so that no one installer file compiles every binding.
#include "client/shell/assets/CommonSpritesProvider.h"
#include "client/app/composition/Installers.h"
#include "client/shell/contracts/Keeping.h"
#include "client/shell/settings/AudioTablesFeed.h"
#include "client/ui/UIFactory.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {
namespace {

// An audio controller with its own feed of the settings provider's sound tables; the feed ends first.
template <class Controller, class... Keep>
std::shared_ptr<Controller> Fed(DI::DiContainer& c, std::unique_ptr<Controller> controller, std::shared_ptr<Keep>... keep) {
    // Resolved here for every controller, so callers pass only their own extra dependencies. The
    // feed is built on a reference to the provider, hence the provider goes into the deleter's
    // tuple too.
    auto provider = c.Resolve<SettingsProvider>();
    auto feed = std::make_shared<AudioTablesFeed>(*c.Hub(), *provider);
    // Connected before the shared pointer exists, so nobody can receive a controller that has no
    // feed yet.
    feed->Connect(*controller);
    // Ownership moves from the unique pointer to a shared one whose deleter carries the feed and
    // the kept services. The feed was connected to the controller by reference, so it has to be
    // gone before the delete. The kept services are released only with the deleter itself, after
    // its body has run, so the controller's destructor can still use them. The lambda is mutable
    // because it resets its captured feed.
    return std::shared_ptr<Controller>(controller.release(),
                                       [feed, kept = std::make_tuple(provider, std::move(keep)...)](Controller* p) mutable {
                                           feed.reset();
                                           delete p;
                                       });
}

} // namespace

void CommonInstaller::BindAudio(DI::DiContainer& container) {
    container.Bind<AudioDirector>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto world = c.Resolve<Engine::World>();
        const auto& settings = c.Resolve<SettingsProvider>()->AudioSettingsSO();
        // Without authored audio settings the director runs on a default-constructed set.
        return Keeping(std::make_unique<AudioDirector>(*world, settings ? *settings : AudioSettingsSO{}), world);
    });
    container.Bind<BattleAudioController>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto director = c.Resolve<AudioDirector>();
        auto provider = c.Resolve<SettingsProvider>();
        // The battle controller does not go through Fed: AudioTablesFeed makes it directly from
        // the provider. That is why the provider has to be named in the list to keep here, while
        // Fed adds it by itself for the others.
        return Keeping(AudioTablesFeed::MakeBattleAudio(*director, *provider), director, provider);
    });
    container.Bind<UIAudioController>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto director = c.Resolve<AudioDirector>();
        return Fed(c, std::make_unique<UIAudioController>(*director), director);
    });
    // Made as the scope starts, so background sound does not wait for another service to ask for
    // it. The UI and effects controllers are created on first request.
    container.Bind<BackgroundAudioController>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto director = c.Resolve<AudioDirector>();
        auto scenes = c.Resolve<Engine::SceneManager>();
        return Fed(c, std::make_unique<BackgroundAudioController>(*director, *c.Resolve<Engine::World>(), *scenes), director, scenes);
    });
    container.Bind<EffectsAudioController>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto director = c.Resolve<AudioDirector>();
        return Fed(c, std::make_unique<EffectsAudioController>(*director), director);
    });
}

void CommonInstaller::BindFactories(DI::DiContainer& container) {
    container.Bind<TemplatesFactory>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto templates = c.Resolve<Halvrek::UI::TemplateStore>();
        return Keeping(std::make_unique<TemplatesFactory>(c, *c.Resolve<Engine::World>(), *templates), templates);
    });
    // The application's screens are the top layer's, in the table its installer binds.
    container.Bind<UI::UIFactory>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto templates = c.Resolve<TemplatesProvider>();
        auto factory = c.Resolve<TemplatesFactory>();
        auto screens = c.TryResolve<UI::ScreenTable>();
        // The screen table is optional: where none is bound, the factory is made with an empty
        // table instead of failing to resolve.
        return Keeping(std::make_unique<UI::UIFactory>(c, *templates, *factory, screens ? *screens : UI::ScreenTable{}), templates, factory);
    });
}

void CommonInstaller::BindProviders(DI::DiContainer& container) {
    container.BindInterfacesAndSelfTo<TemplatesProvider>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto assets = c.Resolve<RemoteAssetProvider>();
        auto reader = c.TryResolve<TemplatesProvider::TemplateReader>();
        // A bound template reader is copied in; without one the provider gets a
        // default-constructed reader. The template store, by contrast, must be bound.
        return Keeping(std::make_unique<TemplatesProvider>(c.Loop(), *assets, *c.Resolve<Halvrek::UI::TemplateStore>(),
                                                           reader ? *reader : TemplatesProvider::TemplateReader{}),
                       assets);
    });
    container.BindInterfacesAndSelfTo<CommonSpritesProvider>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto assets = c.Resolve<RemoteAssetProvider>();
        return Keeping(std::make_unique<CommonSpritesProvider>(*assets), assets);
    });
}

} // namespace Halvrek::Client
