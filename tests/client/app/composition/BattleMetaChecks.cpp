/*
 * Answers the battle meta tests' questions by forwarding to the rig, except for card ids, which
 * are searched for in the battle content.
 */
#include "tests/client/app/composition/BattleMetaChecks.h"

#include "client/app/composition/RoomAdapters.h"
#include "platform/simkit/AssetDatabase.h"
#include "sim/rules/settings/CardSettings.h"

namespace Halvrek::Client::Testing {

bool BattleMetaChecks::LoadModel() { return rig.LoadModel(); }

bool BattleMetaChecks::SentOne(std::string_view suffix) { return rig.SentOne(suffix); }

bool BattleMetaChecks::HubApproved(std::string_view command) { return rig.HubApproved(command); }

int64_t BattleMetaChecks::CardAsset(const std::string& code) {
    // Assets of other types fail the cast and are skipped; the first card with the code wins.
    for (const SimKit::SimAsset* asset : app.Resolve<BattleContentDatabase>()->assets->All())
        if (const auto* card = dynamic_cast<const Systems::CardSettings*>(asset); card && card->Code == code) return card->Id.Value;
    // Zero stands for no match, so callers check for it.
    return 0;
}

} // namespace Halvrek::Client::Testing
