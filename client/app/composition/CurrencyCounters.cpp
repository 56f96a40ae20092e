/*
 * Finds the currency widgets below a view, resolves the services they need and sets them up. The
 * widgets get references into a kept object, which the caller receives as an opaque pointer and
 * has to hold while they are in use.
 */
#include "client/app/composition/CurrencyCounters.h"

#include <vector>

#include "client/app/composition/ProgressionScreens.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "client/services/MetaServicePorts.h"
#include "client/shop/RewardDisplaysUI.h"
#include "client/shop/ShopAdapters.h"

namespace Halvrek::Client {
namespace {

// Members are destroyed in reverse order, so services, which is built over resources and audio,
// goes before them and must stay last.
struct CountersKept {
    std::shared_ptr<Services::PlayerResourceDirector> resources;
    std::shared_ptr<UIAudioController> audio;
    std::shared_ptr<Services::ISharedRandom> random;
    std::shared_ptr<Engine::TweenManager> tweens;
    std::unique_ptr<Shop::CurrencyDisplayServices> services;
};

// A point of the unit disc, from whole numbers of the shared random (a square's points outside the disc drawn again).
Engine::Vector2 InsideUnitCircle(Services::ISharedRandom& random) {
    constexpr int32_t Steps = 1000;
    for (;;) {
        const float x = static_cast<float>(random.Range(-Steps, Steps + 1)) / Steps;
        const float y = static_cast<float>(random.Range(-Steps, Steps + 1)) / Steps;
        // Draws of 900 and 900 give 0.81 + 0.81 = 1.62 and are repeated; 500 and 500 give 0.5 and
        // are returned.
        if (x * x + y * y <= 1) return {x, y};
    }
}

} // namespace

std::shared_ptr<void> SetUpCurrencyCounters(DI::DiContainer& c, Engine::GameObject& view) {
    std::vector<Shop::CurrencyDisplayUI*> counters;
    std::vector<Shop::TokenDoublersAnimationUI*> doublers;
    Lobby::CollectComponents(view.transform(), counters);
    Lobby::CollectComponents(view.transform(), doublers);
    if (counters.empty() && doublers.empty()) return nullptr;
    auto kept = std::make_shared<CountersKept>();
    kept->resources = c.Resolve<Services::PlayerResourceDirector>();
    kept->audio = c.Resolve<UIAudioController>();
    kept->random = c.Resolve<Services::ISharedRandom>();
    kept->tweens = TweensOf(c);
    Signals::SignalHub* hub = c.Hub();
    // Checked before the first Setup, so no widget is left half started. The caller sees the same
    // null as for a view without widgets.
    if (!kept->resources || !kept->audio || !kept->random || !kept->tweens || !hub) return nullptr;
    kept->services = std::make_unique<Shop::CurrencyDisplayServices>(*kept->resources, *kept->audio);
    Services::ISharedRandom* random = kept->random.get();
    auto disc = [random] { return InsideUnitCircle(*random); };
    for (Shop::CurrencyDisplayUI* counter : counters) counter->Setup(*hub, *kept->tweens, *kept->services, disc);
    for (Shop::TokenDoublersAnimationUI* flyIn : doublers) flyIn->Setup(*kept->tweens, disc);
    return kept;
}

} // namespace Halvrek::Client
