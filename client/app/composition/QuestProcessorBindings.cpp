// The quest director and its 23 processors: the processors are made together over the quest ports, in
// the director's order, and each binding hands out its own kind from that set.
#include "client/quests/QuestDirector.h"
#include "client/quests/QuestKinds.h"
#include "client/shell/contracts/Keeping.h"
#include "client/app/composition/QuestAdapters.h"
#include "client/app/composition/QuestProcessorSupport.h"
#include "client/app/composition/QuestBindings.h"
#include "client/shell/util/Logger.h"

namespace Halvrek::Client {
namespace {

namespace Q = Quests;

// The 23 processors, made together over the quest ports in the director's order; each binding below
// hands out its own kind's processor from this set.
struct QuestProcessors {
    Q::QuestProcessorSet set;
};

} // namespace

// Fetches the shared set and returns one processor from it. An index past the end makes at() throw
// std::out_of_range.
std::shared_ptr<void> QuestBinding::ProcessorAt(DI::DiContainer& c, size_t index, const std::type_info& kind) {
    auto processors = c.Resolve<QuestProcessors>();
    Q::IQuestProcessor* processor = processors->set.processors.at(index).get();
    // The comparison is on the exact dynamic type, so even a class derived from the expected kind
    // is refused. This check is what makes the cast from void in BindProcessor valid.
    if (typeid(*processor) != kind)
        throw DI::ResolutionException("the quest processor set holds another kind at the place of " + Wire::DottedTypeName(kind));
    // The returned pointer shares ownership of the whole set, so holding one processor keeps them
    // all alive. The cast to void* yields the address of the complete object, which can differ
    // from that of its interface part; BindProcessor casts it back to the concrete kind.
    return std::shared_ptr<void>(processors, dynamic_cast<void*>(processor));
}

void BindQuestDirectorAndProcessors(DI::DiContainer& container) {
    // The method resolves processors that are bound further down, so it must not run until those
    // bindings exist.
    container.Bind<Q::QuestDirector>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto settings = c.Resolve<Services::IGameSettingsSource>();
        auto warPass = c.Resolve<WarPass::WarPassSystem>();
        auto analytics = c.Resolve<Q::IQuestAnalytics>();
        auto timer = c.Resolve<Q::IQuestEventTimer>();
        auto clock = c.Resolve<Services::IMetaClock>();
        auto models = c.Resolve<IMetaModelHolder>();
        auto signals = c.Resolve<QuestMetaSignals>();
        // The director receives bare pointers, so the owning vector goes to Keeping with it, next
        // to the services passed by reference. An owner left out of that call would be released
        // here when the lambda ends.
        auto processors = std::make_shared<std::vector<std::shared_ptr<Q::IQuestProcessor>>>(c.ResolveAll<Q::IQuestProcessor>());
        std::vector<Q::IQuestProcessor*> list;
        for (const auto& p : *processors) list.push_back(p.get());
        auto director = Keeping(std::make_unique<Q::QuestDirector>(*settings, *c.Hub(), *warPass, *analytics, *timer, *clock, *models, *signals,
                                                                   std::move(list)),
                                settings, warPass, analytics, timer, clock, models, signals, processors);
        director->questLog = [](const std::string& text) { Logger::Log(text); };
        return director;
    });
    // Being single matters: every processor binding takes its kind from this one set, and
    // otherwise each resolve could build a new set.
    container.Bind<QuestProcessors>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto gameDirector = c.Resolve<Q::IQuestGameDirector>();
        auto warPass = c.Resolve<WarPass::WarPassSystem>();
        auto events = c.Resolve<Q::IQuestSpecialEvents>();
        auto models = c.Resolve<IMetaModelHolder>();
        auto signals = c.Resolve<QuestMetaSignals>();
        auto worker = c.Resolve<Q::IQuestWorker>();
        auto cardTypes = c.Resolve<Q::IQuestCardTypes>();
        auto clock = c.Resolve<Services::IMetaClock>();
        // Filled by position, so the order must follow the members of QuestProcessorServices.
        const Q::QuestProcessorServices services{*c.Hub(), c.Loop(), *gameDirector, *warPass, *events, *models, *signals, *worker};
        auto processors = std::make_unique<QuestProcessors>();
        processors->set = Q::CreateQuestProcessors(services, *cardTypes, *clock);
        return Keeping(std::move(processors), gameDirector, warPass, events, models, signals, worker, cardTypes, clock);
    });
    // The first part binds places 0 to 11 and the second 12 to 22, so this order keeps the
    // bindings in ascending order.
    QuestBinding::BindFirstProcessors(container);
    QuestBinding::BindLastProcessors(container);
}

} // namespace Halvrek::Client
