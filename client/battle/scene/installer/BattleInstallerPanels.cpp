// The screens the battle scope can make: the countdown, the main panel, the tutorial panel and the two
// results panels, each over the battle's services when it opens.
#include "client/battle/assets/BattleUICardFactory.h"
#include "client/battle/hand/HandController.h"
#include "client/battle/hud/HudWidgets.h"
#include "client/battle/hud/MainBattlePanelMediatorUI.h"
#include "client/battle/results/ResultsBattlePanelMediatorUI.h"
#include "client/battle/results/TutorialResultsBattlePanel.h"
#include "client/battle/scene/BattleManager.h"
#include "client/battle/scene/installer/BattleBindings.h"
#include "client/battle/scene/installer/BattlePanelEmojis.h"
#include "client/battle/scene/installer/BattlePanelIndicators.h"
#include "client/battle/scene/installer/BattlePanelServices.h"
#include "client/battle/scene/installer/BattleScenePorts.h"
#include "client/battle/screen/CountdownBattlePanel.h"
#include "client/battle/tutorial/TutorialBattlePanel.h"
#include "client/battlefield/ui/BattleMarks.h"
#include "client/shell/contracts/Keeping.h"
#include "client/ui/UIFactory.h"
#include "platform/engine/Tweens.h"

namespace Halvrek::Client::Battle::Bindings {

using DI::DiContainer;

namespace {
// The panels' services are made when a panel opens (the battle's services exist by then); each panel
// keeps what it was given.
std::shared_ptr<Screens::MainBattlePanelMediatorUI> MakeMainPanel(DiContainer& c, Hud::MainBattlePanelViewUI& view) {
    auto session = c.Resolve<IBattleSession>();
    auto game = c.Resolve<IBattleGameInfo>();
    auto manager = c.Resolve<BattleManager>();
    auto marks = c.Resolve<BattleMarksDirector>();
    auto meta = c.Resolve<IBattlePanelMeta>();
    auto controller = c.Resolve<HandController>();
    auto flags = c.Resolve<Hud::FlagStatusesController>();
    // Bound only when the application has the emoji director and the emoji views' settings.
    auto emojis = c.TryResolve<BattlePanelEmojis>();
    // Gathers the battle's side of the panel behind one object. Emojis is null when the emoji
    // views were not bound, so the services get a null pointer for them.
    auto battle = std::make_shared<BattleMainPanelServices>(*session, *game, *manager, *marks, *meta, emojis.get());
    // The panel sees the hand controller only through this adapter, and the troop indications only
    // through the one made below.
    auto hand = std::make_shared<Hud::HandControllerPanelHand>(*controller);
    auto director = c.Resolve<Battle::ITroopIndicationProvider>();
    auto indicators = std::make_shared<PanelTroopIndications>(*director);
    // The mediator gets references to the adapters, and the adapters refer to the resolved
    // services. Both layers must last as long as the panel, so both are passed to Keeping: battle
    // and hand, but also session, game, manager and the rest.
    return Keeping(std::make_unique<Hud::MainBattlePanelMediatorUI>(
                       view, Hud::MainBattlePanelMediatorUI::Services{*c.Hub(), *battle, *hand, *flags, indicators.get()}),
                   session, game, manager, marks, meta, controller, flags, emojis, battle, hand, director, indicators);
}

// Makes the results panel over the finished battle. Unlike the main panel's mediator, this one
// receives shared pointers, so the mediator itself needs no Keeping.
std::shared_ptr<Screens::ResultsBattlePanelMediatorUI> MakeResults(DiContainer& c, ResultsBattlePanelViewUI& view) {
    auto manager = c.Resolve<BattleManager>();
    auto cards = c.Resolve<BattleUICardFactory>();
    auto lookup = c.Resolve<UI::ICardsLookup>();
    auto meta = c.Resolve<IBattlePanelMeta>();
    // The adapter refers to the manager, and Keeping ties the two together. The chain of ownership
    // is then mediator, adapter, manager.
    std::shared_ptr<IFinishedBattle> battle = Keeping(std::make_unique<BattleManagerResults>(*manager), manager);
    std::shared_ptr<IResultsPanelServices> services =
        Keeping(std::make_unique<BattleResultsPanelServices>(*cards, *lookup, *meta), cards, lookup, meta);
    // The game flow is resolved straight into the call, since nothing else here refers to it.
    return std::make_shared<ResultsBattlePanelMediatorUI>(view, *c.Hub(), battle, c.Resolve<IResultsGameFlow>(), services);
}

// The same finished-battle adapter as in the ordinary results, but with the tutorial's game flow
// and without the cards, the lookup and the meta services.
std::shared_ptr<Screens::TutorialResultsBattlePanelMediatorUI> MakeTutorialResults(DiContainer& c, TutorialResultsBattlePanelViewUI& view) {
    auto manager = c.Resolve<BattleManager>();
    std::shared_ptr<IFinishedBattle> battle = Keeping(std::make_unique<BattleManagerResults>(*manager), manager);
    return std::make_shared<TutorialResultsBattlePanelMediatorUI>(view, *c.Hub(), c.Resolve<ITutorialResultsGameFlow>(), battle);
}
}  // namespace

// Builds the table that maps a mediator type to the way its screen is made. Building it needs no
// container: the functions receive one when a screen opens, so nothing of the battle is resolved
// here.
std::shared_ptr<UI::ScreenTable> MakeScreenTable() {
    auto table = std::make_shared<UI::ScreenTable>();
    // The countdown needs no adapters, so the types its mediator is built from are simply listed,
    // with the view first. The screens below use AddMade, because their functions also build
    // adapters or prepare the view.
    table->Add<Screens::CountdownBattlePanelMediatorUI, Screens::CountdownBattlePanelViewUI&, Signals::SignalHub, IBattleGameInfo,
               Screens::ICountdownMetaInfo, Engine::TweenManager>();
    // The table is keyed by the Screens type, while the function makes the Hud class and returns
    // it as that type. The view type given here must match the function's second parameter.
    table->AddMade<Screens::MainBattlePanelMediatorUI, Hud::MainBattlePanelViewUI>(MakeMainPanel);
    table->AddMade<Screens::TutorialBattlePanelMediatorUI, TutorialBattlePanelViewUI>(
        [](DiContainer& c, TutorialBattlePanelViewUI& view) -> std::shared_ptr<Screens::TutorialBattlePanelMediatorUI> {
            // A tap on a message sends its command through the running battle; the fades use the scope's tweens.
            view.session = c.Resolve<IBattleSession>().get();
            // Tweens already set on the view are left alone. Otherwise the scope's are used, and
            // the pointer stays null if the scope has none.
            if (view.tweens == nullptr) view.tweens = c.TryResolve<Engine::TweenManager>().get();
            return std::make_shared<TutorialBattlePanelMediatorUI>(view, *c.Hub());
        });
    // The two results screens have separate mediator and view types, so whoever opens one chooses
    // between the ordinary and the tutorial results by type.
    table->AddMade<Screens::ResultsBattlePanelMediatorUI, ResultsBattlePanelViewUI>(MakeResults);
    table->AddMade<Screens::TutorialResultsBattlePanelMediatorUI, TutorialResultsBattlePanelViewUI>(MakeTutorialResults);
    return table;
}

}  // namespace Halvrek::Client::Battle::Bindings
