// The entity template reader: component templates by component name, unknown ones refused.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/simkit/nav/SimSteering.h"
#include "sim/rules/settings/EntityTemplateReader.h"
#include "sim/schema/components/Troop.h"
#include "tests/sim/rules/ArmyFixture.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::EntityHandle;

// Component names in the text choose the component types, and their members fill the values. An
// entity created from the result shows that both arrived: Type 1 becomes TroopType::Group, and the
// empty SimSteering object is enough to add that component.
TEST(EntityTemplateReader, ReadsComponentTemplatesAndRefusesUnknownOnes) {
    std::string error;
    auto ok = EntityTemplateReader::Read(
        nlohmann::json::parse(R"({"Components": {"Troop": {"Type": 1, "Priority": 4}, "SimSteering": {}}})"), error);
    ASSERT_NE(ok, nullptr) << error;
    ArmyWorld world;
    SimKit::Frame frame = world.Make();
    const EntityHandle e = frame.Create(static_cast<const SimKit::EntityTemplate&>(*ok));
    EXPECT_EQ(frame.Get<Troop>(e).Priority, 4);
    EXPECT_EQ(frame.Get<Troop>(e).Type, TroopType::Group);
    EXPECT_TRUE(frame.Has<SimKit::SimSteering>(e));

    // SimSteering is a known name, but a member inside it is refused. A text without Components
    // fails as well instead of giving an empty template.
    const std::pair<const char*, const char*> refused[] = {
        {R"({"Components": {"Ghost": {}}})", "unknown component 'Ghost'"},
        {R"({"Components": {"SimSteering": {"MaxSpeed": 3}}})", "Components.SimSteering"},
        {R"({"Components": {"Troop": {"Priority": "high"}}})", "Components.Troop: Priority"},
        {R"({"Parts": {}})", "Components"},
    };
    for (const auto& [text, message] : refused) {
        // Clearing the error keeps the message of the previous text from satisfying the check
        // below.
        error.clear();
        EXPECT_EQ(EntityTemplateReader::Read(nlohmann::json::parse(text), error), nullptr) << text;
        EXPECT_NE(error.find(message), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace Halvrek::Systems::Test
