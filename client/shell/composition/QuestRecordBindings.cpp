// The quest records' 23 adapters, each bound as itself and as an adapter, the factory over them, and
// their ports over the shell.
#include "client/quests/QuestUIAdapters.h"
#include "client/shell/assets/CommonSpritesProvider.h"
#include "client/shell/composition/Keeping.h"
#include "client/shell/composition/QuestBindings.h"
#include "client/shell/composition/QuestUIPorts.h"

namespace Halvrek::Client {
namespace {

namespace Q = Quests;

// The collaborators of every adapter, kept alive while an adapter refers to them.
struct QuestUIPorts {
    std::shared_ptr<Q::IQuestSprites> sprites;
    std::shared_ptr<Q::IQuestSpecialEvents> events;
    std::shared_ptr<WarPass::WarPassSystem> warPass;
    std::shared_ptr<Q::QuestDirector> director;
    std::shared_ptr<Services::IMetaClock> clock;
    // All five pointers are dereferenced, so each must be set. The result does not keep the
    // services alive: whoever stores it must also hold this QuestUIPorts.
    [[nodiscard]] Q::QuestUIAdapterServices Make() const { return {*sprites, *events, *warPass, *director, *clock}; }
};

template <class Adapter>
void BindAdapter(DI::DiContainer& container) {
    // One adapter is reachable under two types: its own, and IQuestUIAdapter, through which the
    // factory below collects it with ResolveAll.
    container.BindInterfacesAndSelfTo<Adapter, Q::IQuestUIAdapter>().AsSingle().FromMethod([](DI::DiContainer& c) {
        // QuestUIPorts is bound AsSingle, so the adapters share one set of services.
        auto ports = c.Resolve<QuestUIPorts>();
        // Keeping deletes the adapter first and lets go of ports afterwards, so what Make() refers
        // to still exists while the adapter's destructor runs.
        return Keeping(std::make_unique<Adapter>(ports->Make()), ports);
    });
}

} // namespace

// The special events, the war pass system, the director, the clock and the common sprites provider
// are resolved here but not bound here, so other bindings must supply them.
void BindQuestRecordAdapters(DI::DiContainer& container) {
    container.BindInterfacesTo<QuestSprites, Q::IQuestSprites>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto sprites = c.Resolve<CommonSpritesProvider>();
        // QuestSprites stores a bare pointer to the provider, so the provider is kept along with
        // it.
        return Keeping(std::make_unique<QuestSprites>(*sprites), sprites);
    });
    container.BindInterfacesTo<NoQuestTiles, Q::IQuestTileFactory>().AsSingle();
    container.Bind<QuestUIPorts>().AsSingle().FromMethod([](DI::DiContainer& c) {
        return std::make_shared<QuestUIPorts>(QuestUIPorts{c.Resolve<Q::IQuestSprites>(), c.Resolve<Q::IQuestSpecialEvents>(),
                                                           c.Resolve<WarPass::WarPassSystem>(), c.Resolve<Q::QuestDirector>(),
                                                           c.Resolve<Services::IMetaClock>()});
    });
    // A new adapter needs only its own line in this list to reach the factory, which asks for
    // every IQuestUIAdapter.
    BindAdapter<Q::FlagCaptureQuestUIAdapter>(container);
    BindAdapter<Q::MakeCardUpgradeQuestUIAdapter>(container);
    BindAdapter<Q::DefeatSquadsUIAdapter>(container);
    BindAdapter<Q::DefeatUnitsWhitCardTypeQuestUIAdapter>(container);
    BindAdapter<Q::WinInBattleLocationQuestUIAdapter>(container);
    BindAdapter<Q::WinByCapturingAllFlagsQuestUIAdapter>(container);
    BindAdapter<Q::PlayCardWithCardTypeQuestUIAdapter>(container);
    BindAdapter<Q::WinByEarningPointsQuestUIAdapter>(container);
    // A separate type from DefeatSquadsUIAdapter above, so both need their binding.
    BindAdapter<Q::DefeatSquadsQuestUIAdapter>(container);
    BindAdapter<Q::WinByDefeatingAllEnemySquadsQuestUIAdapter>(container);
    BindAdapter<Q::WinBeforeTimeRunsOutQuestUIAdapter>(container);
    BindAdapter<Q::CaptureOpponentsFlagQuestUIAdapter>(container);
    BindAdapter<Q::WinBattleWithCardQuestUIAdapter>(container);
    BindAdapter<Q::PlaySquadQuestUIAdapter>(container);
    BindAdapter<Q::PlayInBattleModeQuestUIAdapter>(container);
    BindAdapter<Q::WinInBattleModeQuestUIAdapter>(container);
    BindAdapter<Q::WatchAdsQuestUIAdapter>(container);
    BindAdapter<Q::AddFriendQuestUIAdapter>(container);
    BindAdapter<Q::OpenChestQuestUIAdapter>(container);
    BindAdapter<Q::SpendGemsQuestUIAdapter>(container);
    BindAdapter<Q::SpendGoldQuestUIAdapter>(container);
    BindAdapter<Q::WinBattleQuestUIAdapter>(container);
    BindAdapter<Q::PlayBattleQuestUIAdapter>(container);
    container.Bind<Q::UIQuestFactory>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto director = c.Resolve<Q::QuestDirector>();
        auto tiles = c.Resolve<Q::IQuestTileFactory>();
        // Keeping takes shared pointers, so the whole vector is put into one: holding it holds
        // every adapter in it.
        auto adapters = std::make_shared<std::vector<std::shared_ptr<Q::IQuestUIAdapter>>>(c.ResolveAll<Q::IQuestUIAdapter>());
        std::vector<Q::IQuestUIAdapter*> list;
        // The factory takes bare pointers, in the order in which ResolveAll gave the adapters.
        for (const auto& a : *adapters) list.push_back(a.get());
        // The list owns nothing, so the adapters must be kept here, next to the director and the
        // tiles that the factory is given by reference.
        return Keeping(std::make_unique<Q::UIQuestFactory>(*director, *tiles, std::move(list)), director, tiles, adapters);
    });
}

} // namespace Halvrek::Client
