// The quests screen's ports bound in the lobby scope: apart from the screens so that the services'
// headers are compiled in a file of their own.
#include "client/shell/contracts/Keeping.h"
#include "client/app/composition/ProgressionScreens.h"
#include "client/app/composition/QuestPanelAdapters.h"
#include "platform/engine/Tweens.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

// Puts app-side adapters behind the progression interfaces that the quests screen's maker
// resolves: quests, quest tiles, war pass, go-to state and daily ads. Each adapter wraps services
// from the container, which are resolved inside the maker, so they need not be bound yet when this
// runs. Each binding is single, so quests screens made from the same container share the adapters.
void BindProgressionPorts(DI::DiContainer& container) {
    container.BindInterfacesTo<QuestPanelQuests, Progression::IQuestDirector>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<QuestPanelQuests>(c.Resolve<Quests::QuestDirector>()); });
    container.BindInterfacesTo<QuestPanelTiles, Progression::IQuestTileFactory>().AsSingle().FromMethod([](DI::DiContainer& c) {
        // The one source is wrapped in a Sources record, the form in which the adapter takes its
        // services.
        return std::make_shared<QuestPanelTiles>(QuestPanelTiles::Sources{c.Resolve<Quests::UIQuestFactory>()});
    });
    container.BindInterfacesTo<QuestPanelWarPass, Progression::IWarPassSystem>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<QuestPanelWarPass>(c.Resolve<WarPass::WarPassSystem>()); });
    container.BindInterfacesTo<QuestGoToState, Progression::IQuestGoToState>().AsSingle().FromMethod([](DI::DiContainer& c) {
        return std::make_shared<QuestGoToState>(c.Resolve<PlayerDecks>(), c.Resolve<Services::BattleVariantsDirector>());
    });
    container.BindInterfacesTo<DailyQuestsAds, Progression::IDailyQuestsAds>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<DailyQuestsAds>(c.Resolve<Integrations::Ads::AdsRewardsDirector>()); });
}

} // namespace Halvrek::Client
