// The analytics profile tests' fixture, compiled once for both test files.
#include "tests/client/integrations/analytics/UserInfoDirectorRig.h"

#include <stdexcept>

#include "meta/rules/commands/resources/AddGoldCommand.h"
#include "meta/rules/commands/resources/SpendGoldCommand.h"

namespace Halvrek::Testing {

using namespace Client::Integrations::Analytics;

// Keeps the director's stored texts in a map and sets up the signals, clock and client facts that
// the profile tests share. The constructor routes the gold commands and keeps pointers to the
// vectors in which the rig records signals. Each call of Start builds another director over the
// same store, so a second call in one test acts as a later session.
bool MemoryStore::TryGetString(const std::string& key, std::string& value) {
    const auto it = values.find(key);
    if (it == values.end()) return false;
    value = it->second;
    return true;
}

void MemoryStore::SetString(const std::string& key, const std::string& value) {
    values[key] = value;
    ++writes;
}

UserInfoDirectorTest::UserInfoDirectorTest() {
    rig.Route<SharedLogic::MetaModels::Commands::AddGoldCommand>("AddGoldSignal");
    rig.Route<SharedLogic::MetaModels::Commands::SpendGoldCommand>("SpendGoldSignal");
    rig.Declare<Client::OnCurrencyAccrualSignal>();
    rig.Declare<Client::OnVirtualCurrencyPaymentSignal>();
    gold = &rig.Record<GoldSpendedSignal>();
    rig.Declare<GemsSpendedSignal>();
    focus = &rig.Record<ApplicationOnFocusEvent>();
    analytics = &rig.Record<Client::AnalyticSignal>();
}

std::unique_ptr<UserInfoDirector> UserInfoDirectorTest::Start(const std::string& version) {
    // The clock reads the fixture's field on each call, so a test moves time by assigning to it.
    return std::make_unique<UserInfoDirector>(store, rig.hub, rig, rig, ClientFacts{version, 3072, true}, [this] { return now; },
                                              [] { return 12.7; });
}

const PropertyValue& UserInfoDirectorTest::Property(const UserProperties& p, const std::string& key) {
    for (const auto& [k, v] : p)
        if (k == key) return v;
    // The result refers into the passed list, which must outlive it; an unknown key has nothing to
    // refer to, so it throws.
    throw std::out_of_range(key);
}

}  // namespace Halvrek::Testing
