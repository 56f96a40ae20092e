// The quest UI adapters of the application scope: apart from CommonInstaller.cpp so that no one
// installer file compiles every binding.
#include "client/shell/composition/Installers.h"

namespace Halvrek::Client {

// Binds each adapter under its own type and under IQuestUIAdapter, and last the factory that
// receives the whole set. An adapter bound without the interface would still resolve by its own
// type but would be absent from the set the factory gets.
void CommonInstaller::BindQuestUIFactory(DI::DiContainer& container) {
    container.BindInterfacesAndSelfTo<FlagCaptureQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    container.BindInterfacesAndSelfTo<MakeCardUpgradeQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    // DefeatSquadsUIAdapter and the DefeatSquadsQuestUIAdapter further down are two separate
    // classes, so this is not a duplicate and neither line can stand in for the other.
    container.BindInterfacesAndSelfTo<DefeatSquadsUIAdapter, IQuestUIAdapter>().AsSingle();
    // The spelling Whit is part of the class name, so it has to stay the same here as in the
    // declaration.
    container.BindInterfacesAndSelfTo<DefeatUnitsWhitCardTypeQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    container.BindInterfacesAndSelfTo<WinInBattleLocationQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    container.BindInterfacesAndSelfTo<WinByCapturingAllFlagsQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    container.BindInterfacesAndSelfTo<PlayCardWithCardTypeQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    container.BindInterfacesAndSelfTo<WinByEarningPointsQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    container.BindInterfacesAndSelfTo<DefeatSquadsQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    container.BindInterfacesAndSelfTo<WinByDefeatingAllEnemySquadsQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    container.BindInterfacesAndSelfTo<WinBeforeTimeRunsOutQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    container.BindInterfacesAndSelfTo<CaptureOpponentsFlagQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    container.BindInterfacesAndSelfTo<WinBattleWithCardQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    container.BindInterfacesAndSelfTo<PlaySquadQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    container.BindInterfacesAndSelfTo<PlayInBattleModeQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    container.BindInterfacesAndSelfTo<WinInBattleModeQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    container.BindInterfacesAndSelfTo<WatchAdsQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    container.BindInterfacesAndSelfTo<AddFriendQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    container.BindInterfacesAndSelfTo<OpenChestQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    container.BindInterfacesAndSelfTo<SpendGemsQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    container.BindInterfacesAndSelfTo<SpendGoldQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    container.BindInterfacesAndSelfTo<WinBattleQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    container.BindInterfacesAndSelfTo<PlayBattleQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    // DI::All asks for every binding of IQuestUIAdapter, not for a fixed list, so a new adapter
    // needs only its own line above and this one stays unchanged. As a single instance, the
    // factory is shared by all who resolve it.
    container.Bind<UIQuestFactory>().AsSingle().WithArguments<DI::All<IQuestUIAdapter>>();
}

} // namespace Halvrek::Client
