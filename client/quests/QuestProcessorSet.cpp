// The 23 processors in the director's registration order.
#include "client/quests/QuestKinds.h"

namespace Halvrek::Client::Quests {

namespace {
// Held as the interface at once: the kinds' destructors (and with them each kind's whole typed
// processor) are compiled with the kinds, not again here.
std::unique_ptr<IQuestProcessor> Own(IQuestProcessor* processor) { return std::unique_ptr<IQuestProcessor>(processor); }
}  // namespace

// Gives plain pointers in the order of registration. The set keeps ownership, so they are valid
// only while its processors live.
std::vector<IQuestProcessor*> QuestProcessorSet::InOrder() const {
    std::vector<IQuestProcessor*> out;
    for (const auto& p : processors) out.push_back(p.get());
    return out;
}

// Builds the processors, which subscribe to their signals in their constructors and so can react
// before the set is returned. The base keeps references to the collaborators in services, not
// copies, so those must outlive the set.
QuestProcessorSet CreateQuestProcessors(const QuestProcessorServices& services, const IQuestCardTypes& cardsDirector,
                                        const Services::IMetaClock& timeDirector) {
    QuestProcessorSet set;
    auto& p = set.processors;
    // Each processor stays at its own heap address, which its handlers have captured as this;
    // growing the vector moves only the owning pointers.
    p.push_back(Own(new FlagCaptureQuestProcessor(services)));
    p.push_back(Own(new MakeCardUpgradeQuestProcessor(services)));
    p.push_back(Own(new DefeatAnyUnitsQuestProcessor(services)));
    // The two card type kinds also take cardsDirector, as services holds no card lookup.
    p.push_back(Own(new DefeatUnitsWhitCardTypeQuestProcessor(services, cardsDirector)));
    p.push_back(Own(new WinInBattleLocationQuestProcessor(services)));
    p.push_back(Own(new PlayCardWithCardTypeQuestProcessor(services, cardsDirector)));
    p.push_back(Own(new WinByEarningPointsQuestProcessor(services)));
    p.push_back(Own(new DefeatSquadQuestProcessor(services)));
    p.push_back(Own(new WinByCapturingAllFlagsQuestProcessor(services)));
    p.push_back(Own(new CaptureOpponentsFlagQuestProcessor(services)));
    p.push_back(Own(new WinByDefeatingAllEnemySquadsQuestProcessor(services)));
    p.push_back(Own(new WinBeforeTimeRunsOutQuestProcessor(services)));
    p.push_back(Own(new WinBattleWithCardQuestProcessor(services)));
    p.push_back(Own(new PlaySquadQuestProcessor(services)));
    p.push_back(Own(new PlayInBattleModeQuestProcessor(services)));
    p.push_back(Own(new WinInBattleModeQuestProcessor(services)));
    // The one kind given the clock, passed separately because services does not carry it.
    p.push_back(Own(new WatchAdsQuestProcessor(services, timeDirector)));
    p.push_back(Own(new AddFriendQuestProcessor(services)));
    p.push_back(Own(new WinBattleQuestProcessor(services)));
    p.push_back(Own(new PlayBattleQuestProcessor(services)));
    p.push_back(Own(new SpendGoldQuestProcessor(services)));
    p.push_back(Own(new SpendGemsQuestProcessor(services)));
    p.push_back(Own(new OpenChestQuestProcessor(services)));
    // Handing over the set leaves the processors where they are, so their subscriptions keep
    // pointing at live objects.
    return set;
}

}  // namespace Halvrek::Client::Quests
