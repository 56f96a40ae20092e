// The application scope's quest processors and the values read from the user info: apart from
// ProjectInstaller.cpp so that no one installer file compiles every binding.
#include "client/shell/composition/ClientSignals.h"
#include "client/shell/composition/Installers.h"

namespace Halvrek::Client {

// Registers the director and its processors so that they meet only through IQuestProcessor. The
// container's hub must already be installed, because the last line dereferences it at once.
void ProjectInstaller::BindQuestProcessors(DI::DiContainer& container) {
    // The director's argument is the set of all IQuestProcessor bindings, which are added after
    // this line. NonLazy has it created without waiting for a consumer to ask.
    container.Bind<QuestDirector>().AsSingle().NonLazy().WithArguments<DI::All<IQuestProcessor>>();
    // Each processor is a single shared object reachable in two ways, by its own class and through
    // IQuestProcessor. The second is the one the director uses, so a new processor must list the
    // interface.
    container.BindInterfacesAndSelfTo<FlagCaptureQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<MakeCardUpgradeQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<DefeatAnyUnitsQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<DefeatUnitsWhitCardTypeQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<WinInBattleLocationQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<PlayCardWithCardTypeQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<WinByEarningPointsQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<DefeatSquadQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<WinByCapturingAllFlagsQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<CaptureOpponentsFlagQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<WinByDefeatingAllEnemySquadsQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<WinBeforeTimeRunsOutQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<WinBattleWithCardQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<PlaySquadQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<PlayInBattleModeQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<WinInBattleModeQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<WatchAdsQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<AddFriendQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<WinBattleQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<PlayBattleQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<SpendGoldQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<SpendGemsQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<OpenChestQuestProcessor, IQuestProcessor>().AsSingle();
    // Declared next to the quest bindings and without OptionalSubscriber, so at least one listener
    // is expected when a quest changes state.
    container.Hub()->DeclareSignal<OnQuestStateChangedSignal>();
}

// Every value here comes from UserInfoDirector, so resolving any of them also resolves that
// director, which must be bound in the same container.
void ProjectInstaller::BindFromUserInfo(DI::DiContainer& container) {
    // The getter hands out a copy of the field. A consumer built while IsFirstDay is true, for
    // example, still holds true after the director's field turns false.
    container.Bind<std::string>().WithId("UserId").FromGetter<UserInfoDirector>([](UserInfoDirector& u) { return u.UserId; });
    container.Bind<bool>().WithId("IsFirstSession").FromGetter<UserInfoDirector>([](UserInfoDirector& u) { return u.IsFirstSession; });
    container.Bind<bool>().WithId("IsFirstDay").FromGetter<UserInfoDirector>([](UserInfoDirector& u) { return u.IsFirstDay; });
    // The id is part of the key: asking for a bool without one does not say which of the three
    // flags is meant.
    container.Bind<bool>()
        .WithId("ClientVersionWasUpdated")
        .FromGetter<UserInfoDirector>([](UserInfoDirector& u) { return u.ClientVersionWasUpdated; });
}

} // namespace Halvrek::Client
