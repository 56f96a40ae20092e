// The application scope's quest director, its 23 processors and the quest records' adapters: the
// contracts they are bound by.
#include <gtest/gtest.h>

#include <typeindex>

#include "client/quests/QuestDirector.h"
#include "client/quests/QuestKinds.h"
#include "client/quests/QuestUIAdapters.h"
#include "client/quests/QuestWorker.h"
#include "client/app/composition/QuestAdapters.h"
#include "client/app/composition/QuestUIPorts.h"
#include "tests/client/app/composition/CompositionRig.h"

namespace Halvrek::Client {
namespace {

namespace Q = Quests;

// The processors in the order the director is given them.
const std::vector<std::type_index>& ProcessorOrder() {
    // Position counts here: the test below looks up index 19 for PlayBattleQuestProcessor and 22
    // for OpenChestQuestProcessor, so a processor added or moved ahead of them shifts those
    // numbers as well. The list is built on the first call and shared after that.
    static const std::vector<std::type_index> order{
        typeid(Q::FlagCaptureQuestProcessor),          typeid(Q::MakeCardUpgradeQuestProcessor),
        typeid(Q::DefeatAnyUnitsQuestProcessor),       typeid(Q::DefeatUnitsWhitCardTypeQuestProcessor),
        typeid(Q::WinInBattleLocationQuestProcessor),  typeid(Q::PlayCardWithCardTypeQuestProcessor),
        typeid(Q::WinByEarningPointsQuestProcessor),   typeid(Q::DefeatSquadQuestProcessor),
        typeid(Q::WinByCapturingAllFlagsQuestProcessor), typeid(Q::CaptureOpponentsFlagQuestProcessor),
        typeid(Q::WinByDefeatingAllEnemySquadsQuestProcessor), typeid(Q::WinBeforeTimeRunsOutQuestProcessor),
        typeid(Q::WinBattleWithCardQuestProcessor),    typeid(Q::PlaySquadQuestProcessor),
        typeid(Q::PlayInBattleModeQuestProcessor),     typeid(Q::WinInBattleModeQuestProcessor),
        typeid(Q::WatchAdsQuestProcessor),             typeid(Q::AddFriendQuestProcessor),
        typeid(Q::WinBattleQuestProcessor),            typeid(Q::PlayBattleQuestProcessor),
        typeid(Q::SpendGoldQuestProcessor),            typeid(Q::SpendGemsQuestProcessor),
        typeid(Q::OpenChestQuestProcessor)};
    return order;
}

// The quest records' adapters in the order the factory is given them.
const std::vector<std::type_index>& AdapterOrder() {
    // This order is not that of the processors, so an index from one list must not be used in the
    // other. The open-chest entry is at 18 here and at 22 there. DefeatSquadsUIAdapter at 2 and
    // DefeatSquadsQuestUIAdapter at 8 are two different classes despite their close names.
    static const std::vector<std::type_index> order{
        typeid(Q::FlagCaptureQuestUIAdapter),          typeid(Q::MakeCardUpgradeQuestUIAdapter),
        typeid(Q::DefeatSquadsUIAdapter),              typeid(Q::DefeatUnitsWhitCardTypeQuestUIAdapter),
        typeid(Q::WinInBattleLocationQuestUIAdapter),  typeid(Q::WinByCapturingAllFlagsQuestUIAdapter),
        typeid(Q::PlayCardWithCardTypeQuestUIAdapter), typeid(Q::WinByEarningPointsQuestUIAdapter),
        typeid(Q::DefeatSquadsQuestUIAdapter),         typeid(Q::WinByDefeatingAllEnemySquadsQuestUIAdapter),
        typeid(Q::WinBeforeTimeRunsOutQuestUIAdapter), typeid(Q::CaptureOpponentsFlagQuestUIAdapter),
        typeid(Q::WinBattleWithCardQuestUIAdapter),    typeid(Q::PlaySquadQuestUIAdapter),
        typeid(Q::PlayInBattleModeQuestUIAdapter),     typeid(Q::WinInBattleModeQuestUIAdapter),
        typeid(Q::WatchAdsQuestUIAdapter),             typeid(Q::AddFriendQuestUIAdapter),
        typeid(Q::OpenChestQuestUIAdapter),            typeid(Q::SpendGemsQuestUIAdapter),
        typeid(Q::SpendGoldQuestUIAdapter),            typeid(Q::WinBattleQuestUIAdapter),
        typeid(Q::PlayBattleQuestUIAdapter)};
    return order;
}

// Gives the concrete class of each item, in list order. T has to be polymorphic, or typeid would
// report T itself for every item, and no pointer in the list may be null because each one is
// dereferenced.
template <class T>
std::vector<std::type_index> TypesOf(const std::vector<std::shared_ptr<T>>& list) {
    // std::type_index can be copied and compared, which std::type_info does not allow for copying,
    // but it has no default constructor, so the list is grown item by item.
    std::vector<std::type_index> out;
    for (const auto& item : list) out.emplace_back(typeid(*item));
    return out;
}

using QuestServicesTest = Testing::SignedInApplicationTest;

// Checks the bindings from three sides: single services by their concrete class, the two lists by
// content and order, and the director by whether it finds the same processor objects.
TEST_F(QuestServicesTest, TheQuestServicesResolveToTheirRealClassesOnce) {
    // The lookup is passed as a callable and its type left to auto, since each row returns a
    // pointer to a different service.
    auto row = [](const char* service, auto resolve, std::type_index expected) { return Testing::Resolution(service, resolve, expected); };
    auto& app = App();
    std::vector<Testing::ResolutionRow> table{
        row("QuestDirector", [&] { return app.Resolve<Q::QuestDirector>(); }, typeid(Q::QuestDirector)),
        row("UIQuestFactory", [&] { return app.Resolve<Q::UIQuestFactory>(); }, typeid(Q::UIQuestFactory)),
        row("IQuestGameDirector", [&] { return app.Resolve<Q::IQuestGameDirector>(); }, typeid(QuestGameDirector)),
        row("IQuestSpecialEvents", [&] { return app.Resolve<Q::IQuestSpecialEvents>(); }, typeid(QuestSpecialEvents)),
        row("IQuestCardTypes", [&] { return app.Resolve<Q::IQuestCardTypes>(); }, typeid(QuestCardTypes)),
        row("IQuestEventTimer", [&] { return app.Resolve<Q::IQuestEventTimer>(); }, typeid(QuestEventTimer)),
        row("IQuestAnalytics", [&] { return app.Resolve<Q::IQuestAnalytics>(); }, typeid(QuestAnalytics)),
        row("IQuestWorker", [&] { return app.Resolve<Q::IQuestWorker>(); }, typeid(Q::ThreadQuestWorker)),
        row("IQuestSprites", [&] { return app.Resolve<Q::IQuestSprites>(); }, typeid(QuestSprites)),
        row("IQuestTileFactory", [&] { return app.Resolve<Q::IQuestTileFactory>(); }, typeid(TemplateQuestTiles)),
    };
    Testing::ExpectRealAndSingle(table);

    // Each processor and each adapter is reachable by its own type, as the same instance the lists hold,
    // and the lists come in binding order.
    const auto processors = app.ResolveAll<Q::IQuestProcessor>();
    const auto adapters = app.ResolveAll<Q::IQuestUIAdapter>();
    // Comparing whole vectors covers length as well as order, so a missing, extra or repeated
    // binding fails here too.
    EXPECT_EQ(TypesOf(processors), ProcessorOrder());
    EXPECT_EQ(TypesOf(adapters), AdapterOrder());
    // Equal types would not show that the objects are shared, so addresses are compared. The
    // checks above let the test go on after a failure, and at() then throws on a list that is too
    // short instead of reading past its end.
    EXPECT_EQ(app.Resolve<Q::PlayBattleQuestProcessor>().get(), processors.at(19).get());
    EXPECT_EQ(app.Resolve<Q::OpenChestQuestProcessor>().get(), processors.at(22).get());
    // Index 2 is the adapter without "Quest" in its name; the similarly named one is at 8.
    EXPECT_EQ(app.Resolve<Q::DefeatSquadsUIAdapter>().get(), adapters.at(2).get());
    EXPECT_EQ(app.Resolve<Q::PlayBattleQuestUIAdapter>().get(), adapters.at(22).get());
    // The director was given those very processors: it finds each by its settings kind.
    auto director = app.Resolve<Q::QuestDirector>();
    for (const auto& p : processors) {
        // Reset on every pass, so a failed lookup cannot match by way of the pointer found for the
        // previous processor.
        Q::IQuestProcessor* found = nullptr;
        EXPECT_TRUE(director->TryGetQuestProcessor(p->GetSettingsType(), found));
        // If two processors gave the same settings type, the director could return only one of
        // them for it, and the other would fail this check.
        EXPECT_EQ(found, p.get());
    }
}

} // namespace
} // namespace Halvrek::Client
