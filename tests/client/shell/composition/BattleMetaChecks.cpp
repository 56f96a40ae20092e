/*
 * Helpers for battle meta tests that load the meta model, then follow a command from the
 * executor's transaction list to the hub's recorded approval calls, and look up card assets by
 * code.
 */
#include "tests/client/shell/composition/BattleMetaChecks.h"

#include <algorithm>

#include "client/shell/composition/RoomAdapters.h"
#include "client/connection/MetaModelDirector.h"
#include "client/hub/HubMethodId.h"
#include "client/meta/SignalCommandsExecutioner.h"
#include "platform/simkit/AssetDatabase.h"
#include "sim/rules/settings/CardSettings.h"
#include "tests/client/hub/support/TestHubServer.h"

namespace Halvrek::Client::Testing {

// GetResult is read only once the load has completed; if the frames run out first, the answer is
// false.
bool BattleMetaChecks::LoadModel() {
    auto load = app.Resolve<Meta::MetaModelDirector>()->LoadMetaModel();
    return rig.FramesUntil([&] { return load.IsCompleted(); }) && load.GetResult();
}

// Callers pass a leading dot, as in ".AddExperienceCardMetaCommand", so the namespace is ignored
// but a longer command name doesn't match.
bool BattleMetaChecks::SentOne(std::string_view suffix) {
    for (const auto& t : app.Resolve<Meta::SignalCommandsExecutioner>()->TransactionList())
        if (t->commandType.value_or("").ends_with(suffix)) return true;
    return false;
}

// Searches the argument's raw bytes for the name. It looks only once, so tests poll it while
// running frames.
bool BattleMetaChecks::HubApproved(std::string_view command) {
    for (const auto& call : rig.hub.Calls())
        if (call.methodId == SharedLogic::Hub::HubMethods::ApproveCommands &&
            std::search(call.argument.begin(), call.argument.end(), command.begin(), command.end()) != call.argument.end())
            return true;
    return false;
}

// Returns 0 when no card has the code.
int64_t BattleMetaChecks::CardAsset(const std::string& code) {
    for (const SimKit::SimAsset* asset : app.Resolve<BattleContentDatabase>()->assets->All())
        if (const auto* card = dynamic_cast<const Systems::CardSettings*>(asset); card && card->Code == code) return card->Id.Value;
    return 0;
}

} // namespace Halvrek::Client::Testing
