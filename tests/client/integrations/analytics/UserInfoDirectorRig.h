#pragma once
// The analytics profile tests' fixture: a director over a store in memory and the meta-services rig.
// Its set-up (the routed commands and recorded signals) is compiled once in UserInfoDirectorRig.cpp.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/integrations/analytics/UserInfoDirector.h"
#include "client/shell/util/ShellSignals.h"
#include "tests/client/services/MetaServicesRig.h"

namespace Halvrek::Testing {

struct MemoryStore final : Client::Integrations::Analytics::IUserInfoStore {
    bool TryGetString(const std::string& key, std::string& value) override;
    void SetString(const std::string& key, const std::string& value) override;
    std::map<std::string, std::string> values;
    int writes = 0;
};

class UserInfoDirectorTest : public ::testing::Test {
protected:
    UserInfoDirectorTest();
    std::unique_ptr<Client::Integrations::Analytics::UserInfoDirector> Start(const std::string& version = "1.2.0");
    const Client::Integrations::Analytics::PropertyValue& Property(const Client::Integrations::Analytics::UserProperties& p,
                                                                    const std::string& key);

    MetaServicesRig rig;
    MemoryStore store;
    Wire::DateTime now{2026, 12, 1, 10, 0, 0, Wire::DateTimeKind::Utc};
    std::vector<Client::Integrations::Analytics::GoldSpendedSignal>* gold = nullptr;
    std::vector<Client::Integrations::Analytics::ApplicationOnFocusEvent>* focus = nullptr;
    std::vector<Client::AnalyticSignal>* analytics = nullptr;
};

}  // namespace Halvrek::Testing
