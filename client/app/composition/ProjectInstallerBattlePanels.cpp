// The battle panels' application ports: the main and results panels' meta facts, and the game director
// with the game entry as the results' way on (the next battle or the lobby).
#include "client/battle/results/ResultsPorts.h"
#include "client/room/GameEntryDirector.h"
#include "client/services/BattleRewardManager.h"
#include "client/app/composition/BattleMetaPorts.h"
#include "client/app/composition/BattlePanelAdapters.h"
#include "client/shell/contracts/Keeping.h"
#include "client/shell/graphics/GraphicsQualityDirector.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

// Gives the battle panels their view of the application through two adapters, one for the facts
// the panels show and one for what follows the results. Both factories resolve the services first,
// pass them to the adapter by reference and hand the same handles to Keeping. The two adapters are
// separate objects that share one GameDirector.
void BindBattlePanelPorts(DI::DiContainer& container) {
    container.BindInterfacesTo<ApplicationBattlePanels, Battle::IBattlePanelMeta>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto game = c.Resolve<GameDirector>();
        auto tutorials = c.Resolve<Tutorial::TutorialDirector>();
        auto userInfo = c.Resolve<Integrations::Analytics::UserInfoDirector>();
        auto autoBattle = c.Resolve<Services::AutoBattleDirector>();
        auto audio = c.Resolve<UIAudioController>();
        auto graphics = c.Resolve<GraphicsQualityDirector>();
        auto profile = c.Resolve<IRoomPlayerProfile>();
        auto rewards = c.Resolve<BattleRewardManager>();
        auto variants = c.Resolve<Services::BattleVariantsDirector>();
        auto sprites = c.Resolve<CommonSpritesProvider>();
        auto quests = c.Resolve<Quests::QuestDirector>();
        auto questViews = c.Resolve<Quests::UIQuestFactory>();
        auto friends = c.Resolve<Social::FriendsDirector>();
        // Sources is filled by position, without field names, so the order here has to follow its
        // declaration. A new source needs three edits: a Resolve above, its reference in this list
        // and its handle in the Keeping arguments below, since the reference alone would not hold
        // it.
        return Keeping(std::make_unique<ApplicationBattlePanels>(ApplicationBattlePanels::Sources{
                           *game, *tutorials, *userInfo, *autoBattle, *audio, *graphics, *profile, *rewards, *variants, *sprites,
                           *quests, *questViews, *friends}),
                       game, tutorials, userInfo, autoBattle, audio, graphics, profile, rewards, variants, sprites, quests,
                       questViews, friends);
    });
    // One flow object stands behind both interfaces, so the ordinary and the tutorial results act
    // on the same game and entry directors.
    container.BindInterfacesTo<Battle::GameDirectorResultsFlow, Battle::IResultsGameFlow, Battle::ITutorialResultsGameFlow>()
        .AsSingle()
        .FromMethod([](DI::DiContainer& c) {
            auto game = c.Resolve<GameDirector>();
            auto entry = c.Resolve<GameEntryDirector>();
            return Keeping(std::make_unique<Battle::GameDirectorResultsFlow>(*game, *entry), game, entry);
        });
}

}  // namespace Halvrek::Client
