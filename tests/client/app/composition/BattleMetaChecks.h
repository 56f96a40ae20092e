#pragma once
// What the battle meta tests check of the application scope, and their two fixtures: signed in, or over a
// veteran's model with the built-in battle content. The checks' bodies are in their own file, so the tests
// need not parse the executor, the hub's method table and the battle content.
#include <cstdint>
#include <string>
#include <string_view>

#include "tests/client/app/composition/CompositionRig.h"
#include "tests/client/app/composition/support/BattleRoomRig.h"

namespace Halvrek::Client::Testing {

struct BattleMetaChecks {
    CompositionRig& rig;
    DI::DiContainer& app;
    bool LoadModel();
    bool SentOne(std::string_view suffix);
    bool HubApproved(std::string_view command);
    // The battle content's card asset of the code.
    int64_t CardAsset(const std::string& code);
};

struct BattleMetaServicesTest : SignedInApplicationTest {
    BattleMetaChecks Checks() { return BattleMetaChecks{*this, App()}; }
};
// With the built-in battle content the sessions run on: its card assets name the cards.
struct BattleMetaContentTest : VeteranApplicationTest {
    BattleMetaChecks Checks() { return BattleMetaChecks{*this, App()}; }
};

} // namespace Halvrek::Client::Testing
