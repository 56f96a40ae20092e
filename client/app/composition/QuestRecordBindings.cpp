// The quest records' 23 adapters, each bound as itself and as an adapter, the factory over them, and
// their ports over the shell.
#include "platform/engine/Tweens.h"
#include "client/shell/contracts/Keeping.h"
#include "client/app/composition/QuestRecordSupport.h"
#include "client/app/composition/QuestBindings.h"
#include "client/app/composition/QuestUIPorts.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

namespace Q = Quests;
using QuestBinding::RecordPorts;

// Binds the chain the quest records need, from shared collaborators up to the factory. The sprite
// and tile ports come first, then RecordPorts, which gathers five shared collaborators for the
// adapters to draw on, then the adapters in three calls whose sequence sets the binding order.
// UIQuestFactory closes the chain by collecting whatever is bound as IQuestUIAdapter.
void BindQuestRecordAdapters(DI::DiContainer& container) {
    container.BindInterfacesTo<QuestSprites, Q::IQuestSprites>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto sprites = c.Resolve<CommonSpritesProvider>();
        return Keeping(std::make_unique<QuestSprites>(*sprites), sprites);
    });
    container.BindInterfacesTo<TemplateQuestTiles, Q::IQuestTileFactory>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto tweens = c.TryResolve<Engine::TweenManager>();
        // Without a bound tween manager the tiles get one of their own on the container's loop, so
        // TemplateQuestTiles is given a manager either way.
        if (!tweens) tweens = std::make_shared<Engine::TweenManager>(c.Loop());
        return std::make_shared<TemplateQuestTiles>(c.Resolve<TemplatesProvider>(), c.Resolve<TemplatesFactory>(), std::move(tweens));
    });
    container.Bind<RecordPorts>().AsSingle().FromMethod([](DI::DiContainer& c) {
        return std::make_shared<RecordPorts>(RecordPorts{c.Resolve<Q::IQuestSprites>(), c.Resolve<Q::IQuestSpecialEvents>(),
                                                           c.Resolve<WarPass::WarPassSystem>(), c.Resolve<Q::QuestDirector>(),
                                                           c.Resolve<Services::IMetaClock>()});
    });
    QuestBinding::BindFirstAdapters(container);
    QuestBinding::BindMiddleAdapters(container);
    QuestBinding::BindLastAdapters(container);
    container.Bind<Q::UIQuestFactory>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto director = c.Resolve<Q::QuestDirector>();
        auto tiles = c.Resolve<Q::IQuestTileFactory>();
        // The factory takes plain pointers, so the owning vector is itself put in a shared pointer
        // and handed to Keeping with the director and tiles; otherwise the adapters' ownership
        // would end with this lambda.
        auto adapters = std::make_shared<std::vector<std::shared_ptr<Q::IQuestUIAdapter>>>(c.ResolveAll<Q::IQuestUIAdapter>());
        std::vector<Q::IQuestUIAdapter*> list;
        for (const auto& a : *adapters) list.push_back(a.get());
        return Keeping(std::make_unique<Q::UIQuestFactory>(*director, *tiles, std::move(list)), director, tiles, adapters);
    });
}

} // namespace Halvrek::Client
