// The battle scene's meta contracts in the application scope: each resolves to its real class, once.
#include <gtest/gtest.h>

#include <typeindex>
#include <vector>

#include "client/battle/scene/BattleServices.h"
#include "client/battle/screen/ScreenAdapters.h"
#include "client/battlefield/effects/PortAdapters.h"
#include "client/services/BattleRewardManager.h"
#include "client/app/composition/BattleMetaAdapters.h"
#include "client/ui/UIServices.h"
#include "tests/client/app/composition/BattleMetaChecks.h"

namespace Halvrek::Client {
namespace {

using Testing::BattleMetaServicesTest;

// BattleRewardManager is asked for by its own class, so its row expects the same type it requests;
// the other rows name the concrete class that must stand behind a contract.
TEST_F(BattleMetaServicesTest, TheBattleMetaContractsResolveToTheirRealClassesOnce) {
    // The resolver parameter is generic because each row's lambda returns a pointer to a different
    // type; the typeid result converts to a type_index on the way in.
    auto row = [](const char* service, auto resolve, std::type_index expected) { return Testing::Resolution(service, resolve, expected); };
    // The row lambdas capture this reference, so the application scope has to outlive the table's
    // check.
    auto& app = App();
    // Binding a contract to another class means changing the typeid in its row too.
    const std::vector<Testing::ResolutionRow> table{
        row("IBattleMetaServices", [&] { return app.Resolve<Battle::IBattleMetaServices>(); }, typeid(BattleMetaServices)),
        row("BattleRewardManager", [&] { return app.Resolve<BattleRewardManager>(); }, typeid(BattleRewardManager)),
        row("ICardPrototypes", [&] { return app.Resolve<Battle::ICardPrototypes>(); }, typeid(Battle::CardsDirectorPrototypes)),
        row("IEffectSounds", [&] { return app.Resolve<Battle::IEffectSounds>(); }, typeid(Battle::EffectsAudioSounds)),
        row("ICardsLookup", [&] { return app.Resolve<UI::ICardsLookup>(); }, typeid(UI::CardsDirectorLookup)),
        row("IBattleGameFinisher", [&] { return app.Resolve<Battle::Screens::IBattleGameFinisher>(); },
            typeid(Battle::Screens::GameDirectorFinisher)),
        row("ICountdownMetaInfo", [&] { return app.Resolve<Battle::Screens::ICountdownMetaInfo>(); },
            typeid(Battle::Screens::CountdownMetaAdapter)),
    };
    Testing::ExpectRealAndSingle(table);
}

}  // namespace
}  // namespace Halvrek::Client
