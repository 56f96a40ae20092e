// The battle layer: its conductor over the battle's own UI factory and director. The screens the
// battle scope can make are listed in BattleInstallerPanels.cpp, with the panels' headers.
#include "client/battle/scene/installer/BattleBindings.h"
#include "client/battle/scene/installer/BattleSceneAssets.h"
#include "client/battle/screen/BattleConductorUI.h"
#include "client/battle/screen/BattleScreens.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "client/shell/assets/TemplatesProvider.h"
#include "client/shell/contracts/Keeping.h"
#include "client/ui/UIFactory.h"

namespace Halvrek::Client::Battle::Bindings {

using DI::DiContainer;

// The battle layer is made as a chain: the conductor needs the director, the director the UI
// factory and the factory the screen table, so resolving the conductor builds the others first.
void BindConductor(DiContainer& container) {
    container.BindInterfacesAndSelfTo<Screens::BattleConductorUI, DI::IDisposable>().AsSingle().NonLazy().FromMethod([](DiContainer& c) {
        auto director = c.Resolve<UI::DirectorUI>();
        auto root = c.Resolve<BattleSceneObject>();
        auto breadcrumbs = c.Resolve<UI::IGameStateDirector>();
        auto marks = c.Resolve<Screens::IBattleMarksUIRoot>();
        auto finisher = c.Resolve<Screens::IBattleGameFinisher>();
        auto top = c.Resolve<Screens::IBattleTopLayer>();
        // The conductor is built on references, so every resolved owner also goes to Keeping. The
        // hub and the loop come straight from the container and are not in that list.
        return Keeping(std::make_unique<Screens::BattleConductorUI>(*director, root->Root(), *c.Hub(), *breadcrumbs, c.Loop(), *marks, *finisher, *top),
                       director, root, breadcrumbs, marks, finisher, top);
    });
}

void BindUIFactory(DiContainer& container) {
    // Bound as a single so that one table serves the factory, which is given it by reference.
    container.Bind<UI::ScreenTable>().AsSingle().FromMethod([](DiContainer&) { return MakeScreenTable(); });
    container.Bind<UI::UIFactory>().AsSingle().FromMethod([](DiContainer& c) {
        auto templates = c.Resolve<TemplatesProvider>();
        auto factory = c.Resolve<TemplatesFactory>();
        auto table = c.Resolve<UI::ScreenTable>();
        // The factory also gets this container by reference. The container is not among the kept
        // objects, so it has to outlive the factory.
        return Keeping(std::make_unique<UI::UIFactory>(c, *templates, *factory, *table), templates, factory, table);
    });
}

void BindDirectorUI(DiContainer& container) {
    container.Bind<UI::DirectorUI>().AsSingle().FromMethod([](DiContainer& c) {
        auto factory = c.Resolve<UI::UIFactory>();
        // Here templates is the TemplatesFactory; in BindUIFactory the same name is the
        // TemplatesProvider.
        auto templates = c.Resolve<TemplatesFactory>();
        return Keeping(std::make_unique<UI::DirectorUI>(*factory, *templates), factory, templates);
    });
}

}  // namespace Halvrek::Client::Battle::Bindings
