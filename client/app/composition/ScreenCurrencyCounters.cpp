/*
 * Registers one shared bundle of services in a scope and uses it to set up the gold and gem
 * counters of a screen. BindScreenCurrencyCounters has to run on the scope first, since the set-up
 * resolves the bundle from the container. It then gathers the counters from the view and gives
 * each the hub, the tweens and the currencies.
 */
#include "client/app/composition/ScreenCurrencyCounters.h"

#include <memory>
#include <vector>

#include "client/lobby/widgets/TemplateBinding.h"
#include "client/services/PlayerResourceDirector.h"
#include "client/shell/audio/AudioControllers.h"
#include "client/shop/CurrencyDisplayUI.h"
#include "client/shop/ShopAdapters.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Tweens.h"

namespace Halvrek::Client {
namespace {

struct ScreenCounterServices {
    std::shared_ptr<Services::PlayerResourceDirector> resources;
    std::shared_ptr<UIAudioController> audio;
    std::shared_ptr<Engine::TweenManager> tweens;
    // Built from references to the resources and the audio, and declared last so that it is
    // destroyed before them.
    std::unique_ptr<Shop::CurrencyDisplayServices> currencies;
};

}  // namespace

void BindScreenCurrencyCounters(DI::DiContainer& container) {
    container.Bind<ScreenCounterServices>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto s = std::make_shared<ScreenCounterServices>();
        s->resources = c.Resolve<Services::PlayerResourceDirector>();
        s->audio = c.Resolve<UIAudioController>();
        s->tweens = c.TryResolve<Engine::TweenManager>();
        s->currencies = std::make_unique<Shop::CurrencyDisplayServices>(*s->resources, *s->audio);
        return s;
    });
}

void SetUpScreenCurrencyCounters(DI::DiContainer& container, Engine::GameObject& view) {
    auto s = container.Resolve<ScreenCounterServices>();
    Signals::SignalHub* hub = container.Hub();
    // A scope without tweens or a signal hub leaves the counters as they are.
    if (!s || !s->tweens || !hub) return;
    std::vector<Shop::CurrencyDisplayUI*> counters;
    if (auto* own = view.GetComponent<Shop::CurrencyDisplayUI>()) counters.push_back(own);
    Lobby::CollectComponents(view.transform(), counters);
    for (auto* counter : counters) counter->Setup(*hub, *s->tweens, *s->currencies, {});
}

}  // namespace Halvrek::Client
