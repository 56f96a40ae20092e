#include "sim/rules/settings/EntityTemplateReader.h"

#include <functional>
#include <map>
#include <string_view>
#include <type_traits>

#include "platform/botai/AgentBlackboard.h"
#include "platform/simkit/AssetLoader.h"
#include "platform/simkit/EntityTemplate.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "platform/simkit/nav/SimAvoidance.h"
#include "platform/simkit/nav/SimPathAgent.h"
#include "platform/simkit/nav/SimSphereCollider.h"
#include "platform/simkit/nav/SimSteering.h"
#include "sim/schema/components/Army.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/HeightControl.h"
#include "sim/schema/components/Portal.h"
#include "sim/schema/components/SpawnHolder.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/SquadAttack.h"
#include "sim/schema/components/SquadMotor.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Tower.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/TroopMemory.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/components/UnitAttack.h"
#include "sim/schema/components/UnitMotor.h"

namespace Halvrek::SimKit {

// An enumeration's template wrapper (a record holding only its 32-bit Value) reads as the integer.
template <class T>
    requires(std::is_class_v<T> && sizeof(T) == sizeof(int32_t) && !std::is_same_v<T, FrameBool> &&
             std::is_same_v<decltype(T::Value), int32_t>)
struct JsonTraits<T> {
    static bool Read(const nlohmann::json& j, T& out, std::string& error) { return JsonRead::Value(j, out.Value, error); }
};

}  // namespace Halvrek::SimKit

namespace Halvrek::Systems {

namespace {

using Reader = std::function<std::unique_ptr<SimKit::ComponentTemplate>(const nlohmann::json&, std::string&)>;

template <class P>
Reader Prototype() {
    return [](const nlohmann::json& j, std::string& error) -> std::unique_ptr<SimKit::ComponentTemplate> {
        auto p = std::make_unique<P>();
        if (!SimKit::JsonRead::Fields(j, *p, error)) return nullptr;
        return p;
    };
}

template <class T>
Reader KitDefault() {
    return [](const nlohmann::json& j, std::string& error) -> std::unique_ptr<SimKit::ComponentTemplate> {
        if (!j.is_object() || !j.empty()) {
            error = "the kit's components take their default values: expected {}";
            return nullptr;
        }
        return std::make_unique<SimKit::ValueComponentTemplate<T>>();
    };
}

// A kit component whose fields are read by name from its own field table.
template <class T>
Reader KitFields() {
    return [](const nlohmann::json& j, std::string& error) -> std::unique_ptr<SimKit::ComponentTemplate> {
        auto p = std::make_unique<SimKit::ValueComponentTemplate<T>>();
        if (!SimKit::JsonRead::Fields(j, p->Value, error)) return nullptr;
        return p;
    };
}

const std::map<std::string, Reader, std::less<>>& Readers() {
    static const std::map<std::string, Reader, std::less<>> readers = {
        {"Army", Prototype<Army_Prototype>()},
        {"Body", Prototype<Body_Prototype>()},
        {"HeightControl", Prototype<HeightControl_Prototype>()},
        {"Portal", Prototype<Portal_Prototype>()},
        {"SpawnHolder", Prototype<SpawnHolder_Prototype>()},
        {"Squad", Prototype<Squad_Prototype>()},
        {"SquadAttack", Prototype<SquadAttack_Prototype>()},
        {"SquadMotor", Prototype<SquadMotor_Prototype>()},
        {"Team", Prototype<Team_Prototype>()},
        {"Tower", Prototype<Tower_Prototype>()},
        {"Troop", Prototype<Troop_Prototype>()},
        {"TroopMemory", Prototype<TroopMemory_Prototype>()},
        {"Unit", Prototype<Unit_Prototype>()},
        {"UnitAttack", Prototype<UnitAttack_Prototype>()},
        {"UnitMotor", Prototype<UnitMotor_Prototype>()},
        {"AgentBlackboard", KitDefault<BotAI::AgentBlackboard>()},
        {"EntityTransform", KitDefault<SimKit::EntityTransform>()},
        {"SimAvoidance", KitDefault<SimKit::SimAvoidance>()},
        {"SimPathAgent", KitDefault<SimKit::SimPathAgent>()},
        {"SimSphereCollider", KitFields<SimKit::SimSphereCollider>()},
        {"SimSteering", KitDefault<SimKit::SimSteering>()},
    };
    return readers;
}

}  // namespace

std::unique_ptr<SimKit::SimAsset> EntityTemplateReader::Read(const nlohmann::json& data, std::string& error) {
    auto asset = std::make_unique<SimKit::EntityTemplate>();
    if (!data.is_object() || !data.contains("Components") || !data["Components"].is_object()) {
        error = "Components: expected an object of components by name";
        return nullptr;
    }
    for (const auto& [name, fields] : data["Components"].items()) {
        const auto it = Readers().find(name);
        if (it == Readers().end()) {
            error = "Components: unknown component '" + name + "'";
            return nullptr;
        }
        std::unique_ptr<SimKit::ComponentTemplate> component = it->second(fields, error);
        if (component == nullptr) {
            error = "Components." + name + ": " + error;
            return nullptr;
        }
        asset->Components.push_back(std::move(component));
    }
    return asset;
}

}  // namespace Halvrek::Systems
