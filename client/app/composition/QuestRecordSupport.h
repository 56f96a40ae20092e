#pragma once
// What the files binding the quest records' adapters share: the adapters' ports and one adapter's
// binding. The adapters' bindings are spread over three files so that none compiles every kind.
#include <memory>

#include "client/quests/QuestUIAdapters.h"
#include "client/shell/contracts/Keeping.h"
#include "platform/di/DiContainer.h"

namespace Halvrek::Client::QuestBinding {

// The collaborators of every adapter, kept alive while an adapter refers to them.
struct RecordPorts {
    std::shared_ptr<Quests::IQuestSprites> sprites;
    std::shared_ptr<Quests::IQuestSpecialEvents> events;
    std::shared_ptr<WarPass::WarPassSystem> warPass;
    std::shared_ptr<Quests::QuestDirector> director;
    std::shared_ptr<Services::IMetaClock> clock;
    [[nodiscard]] Quests::QuestUIAdapterServices Make() const { return {*sprites, *events, *warPass, *director, *clock}; }
};

template <class Adapter>
void BindAdapter(DI::DiContainer& container) {
    container.BindInterfacesAndSelfTo<Adapter, Quests::IQuestUIAdapter>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto ports = c.Resolve<RecordPorts>();
        return Keeping(std::make_unique<Adapter>(ports->Make()), ports);
    });
}

// The adapters in binding order, in three parts.
void BindFirstAdapters(DI::DiContainer& container);
void BindMiddleAdapters(DI::DiContainer& container);
void BindLastAdapters(DI::DiContainer& container);

} // namespace Halvrek::Client::QuestBinding
