// The programs' battles, the client's and the tests' default battle start from one configuration
// of the built-in content: every content reference of each equals that configuration's.
#include <gtest/gtest.h>

#include <string>

#include "DefaultBattle.h"
#include "client/app/composition/GameSettingsInstaller.h"
#include "sim/setup/BuiltInContentConfig.h"
#include "tests/sim/setup/DefaultConfig.h"

namespace Halvrek::App {
namespace {

using Systems::BattleMode;
using Systems::RuntimeConfig;

// The reference fields on which two configurations differ, by their position in the reference list.
std::string Differences(const RuntimeConfig& a, const RuntimeConfig& b) {
    std::string out;
    int index = 0;
    for (const auto member : Systems::BuiltInContentReferences) {
        if (a.*member != b.*member)
            out += "reference " + std::to_string(index) + ": " + std::to_string((a.*member).Value) + " against " +
                   std::to_string((b.*member).Value) + "; ";
        ++index;
    }
    return out;
}

TEST(ContentConfig, TheProgramsTheClientAndTheTestsPlayOneContent) {
    const RuntimeConfig winPoints = Systems::BuiltInContentConfig(BattleMode::WinPoints);
    // The content carries the perk and aura groups and the graphs: without them a battle drops every
    // perk, a spell's aura and the squads' own target choice.
    EXPECT_EQ(winPoints.Perks, Systems::DefaultContent::Perks);
    EXPECT_EQ(winPoints.Auras, Systems::DefaultContent::Auras);
    EXPECT_EQ(winPoints.AiSettings, Systems::DefaultContent::AISettings);

    const Client::GameSettingsInstaller::Objects client;
    struct Case {
        const char* who;
        RuntimeConfig config;
        BattleMode mode;
    };
    std::vector<Case> cases{{"the client's battles", *client.runtimeConfig, BattleMode::WinPoints},
                            {"the tests' default battle", Systems::Test::DefaultContentConfig(5), BattleMode::WinPoints},
                            {"the tutorial", DefaultBattle::TutorialConfig(), BattleMode::WinPoints}};
    for (int32_t m = 0; m <= 5; ++m) {
        const auto mode = static_cast<BattleMode>(m);
        cases.push_back({"halvrek battle", DefaultBattle::Config(mode), mode});
        cases.push_back({"halvrek battle --vs-computer", DefaultBattle::VsComputerConfig(mode), mode});
    }
    for (const Case& c : cases) {
        EXPECT_EQ(Differences(c.config, Systems::BuiltInContentConfig(c.mode)), "")
            << c.who << " in mode " << static_cast<int>(c.mode);
    }
}

}  // namespace
}  // namespace Halvrek::App
