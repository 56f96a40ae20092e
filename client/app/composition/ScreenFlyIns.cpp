/*
 * Prepares the reward displays of a screen: currency, token doublers, war tokens, experience and
 * trophies. BindScreenFlyIns registers the shared services that SetUpScreenFlyIns resolves, so the
 * binding comes first. Below then finds the displays of one type in the view and passes them to a
 * visitor, which hands over the tweens and whatever else that type needs. Trophy displays also get
 * a source of reward pictures when the scope has a reward factory.
 */
#include "client/app/composition/ScreenFlyIns.h"

#include <memory>
#include <vector>

#include "client/app/composition/ProgressionScreens.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "client/progression/trophy_road/TrophyDisplayUI.h"
#include "client/shop/CurrencyDisplayUI.h"
#include "client/shop/RewardDisplaysUI.h"
#include "client/shop/RewardFlyInsUI.h"
#include "client/shop/ShopAdapters.h"
#include "client/shop/chests/UIRewardFactory.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Tweens.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {
namespace {

struct ScreenCounterServices {
    std::shared_ptr<Services::PlayerResourceDirector> resources;
    std::shared_ptr<UIAudioController> audio;
    std::shared_ptr<Engine::TweenManager> tweens;
    // Takes the resources and the audio by reference, so both are held in this struct for as long
    // as it exists.
    std::unique_ptr<Shop::CurrencyDisplayServices> currencies;
};

// The view's own component of the kind and those of its descendants.
template <class T, class F>
void Below(Engine::GameObject& view, F&& visit) {
    // The list is complete before the first visit, so a visitor that changes the view's tree does
    // not disturb the search.
    std::vector<T*> found;
    if (auto* own = view.GetComponent<T>()) found.push_back(own);
    Lobby::CollectComponents(view.transform(), found);
    for (T* t : found) visit(*t);
}

// The main screen's next trophy-road reward picture, from the lobby's reward factory.
class InformerPictures final : public Progression::IMainPanelInformerFactory {
public:
    explicit InformerPictures(std::shared_ptr<Shop::UIRewardFactory> factory) : factory_(std::move(factory)) {}
    bool TryGetUIItemForMainPanelRewardInformer(const SharedLogic::Source::RewardData::BaseReward& reward, Engine::Transform* parent,
                                                Progression::RewardForInformerItemUI*& item) override {
        return factory_->TryGetUIItemForMainPanelRewardInformer(reward, parent, item);
    }

private:
    // Shared ownership keeps the factory alive for as long as a display holds these pictures.
    std::shared_ptr<Shop::UIRewardFactory> factory_;
};

}  // namespace

void BindScreenFlyIns(DI::DiContainer& container) {
    container.Bind<ScreenCounterServices>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto s = std::make_shared<ScreenCounterServices>();
        s->resources = c.Resolve<Services::PlayerResourceDirector>();
        s->audio = c.Resolve<UIAudioController>();
        s->tweens = TweensOf(c);
        s->currencies = std::make_unique<Shop::CurrencyDisplayServices>(*s->resources, *s->audio);
        return s;
    });
}

void SetUpScreenFlyIns(DI::DiContainer& container, Engine::GameObject& view) {
    auto s = container.Resolve<ScreenCounterServices>();
    Signals::SignalHub* hub = container.Hub();
    // A missing tween manager or hub skips all five kinds of display, although only the currency
    // counters are given the hub.
    if (!s || !s->tweens || !hub) return;
    Below<Shop::CurrencyDisplayUI>(view, [&](auto& counter) { counter.Setup(*hub, *s->tweens, *s->currencies, {}); });
    Below<Shop::TokenDoublersAnimationUI>(view, [&](auto& doublers) { doublers.Setup(*s->tweens); });
    Below<Shop::WarTokensRewardDisplayUI>(view, [&](auto& tokens) { tokens.Setup(*s->tweens); });
    Below<Shop::ExpRewardDisplayUI>(view, [&](auto& experience) { experience.Setup(*s->tweens); });
    // Optional: without a reward factory the trophy displays still get their tweens, but no
    // informer factory.
    auto rewards = container.TryResolve<Shop::UIRewardFactory>();
    Below<Progression::TrophyDisplayUI>(view, [&](auto& trophies) {
        trophies.Inject(*s->tweens, nullptr);
        if (rewards) trophies.SetInformerFactory(std::make_shared<InformerPictures>(rewards));
    });
}

}  // namespace Halvrek::Client
