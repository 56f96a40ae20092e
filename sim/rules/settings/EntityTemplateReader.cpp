/*
 * Builds an entity template from a JSON object of components keyed by name. Read looks each name
 * up in a table that joins the kit's components with the game's, lets the reader found there
 * create the component, and collects the results in the asset. The first unknown name or failing
 * reader ends the load with a null result and the reason in error.
 */
#include "sim/rules/settings/EntityTemplateReader.h"

#include <string_view>

#include "platform/botai/AgentBlackboard.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "platform/simkit/nav/SimAvoidance.h"
#include "platform/simkit/nav/SimPathAgent.h"
#include "platform/simkit/nav/SimSphereCollider.h"
#include "platform/simkit/nav/SimSteering.h"
#include "sim/rules/settings/EntityTemplateReaders.h"

namespace Halvrek::Systems {

namespace {

using EntityTemplateReaders::Reader;

// Accepts nothing but an empty object, so a value written for such a component is refused instead
// of being silently ignored; null is refused too.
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
        // The fields are read straight into the new component, and on failure the half-filled
        // object is destroyed with p.
        auto p = std::make_unique<SimKit::ValueComponentTemplate<T>>();
        if (!SimKit::JsonRead::Fields(j, p->Value, error)) return nullptr;
        return p;
    };
}

const EntityTemplateReaders::ReaderMap& Readers() {
    // Built on the first call and shared by later ones; initialization of a local static runs once
    // even when threads race to it.
    static const EntityTemplateReaders::ReaderMap readers = [] {
        EntityTemplateReaders::ReaderMap r = {
            {"AgentBlackboard", KitDefault<BotAI::AgentBlackboard>()},
            {"EntityTransform", KitDefault<SimKit::EntityTransform>()},
            {"SimAvoidance", KitDefault<SimKit::SimAvoidance>()},
            {"SimPathAgent", KitDefault<SimKit::SimPathAgent>()},
            {"SimSphereCollider", KitFields<SimKit::SimSphereCollider>()},
            {"SimSteering", KitDefault<SimKit::SimSteering>()},
        };
        EntityTemplateReaders::AddGameComponentReaders1(r);
        EntityTemplateReaders::AddGameComponentReaders2(r);
        EntityTemplateReaders::AddGameComponentReaders3(r);
        return r;
    }();
    return readers;
}

}  // namespace

std::unique_ptr<SimKit::SimAsset> EntityTemplateReader::Read(const nlohmann::json& data, std::string& error) {
    auto asset = std::make_unique<SimKit::EntityTemplate>();
    // The order of the tests matters: data is const, and indexing a const JSON object with a
    // missing key is undefined, so contains must come first.
    if (!data.is_object() || !data.contains("Components") || !data["Components"].is_object()) {
        error = "Components: expected an object of components by name";
        return nullptr;
    }
    // The library's default object type iterates in sorted key order, so the components are stored
    // by name and not in the order of the text. An empty object gives a template without
    // components.
    for (const auto& [name, fields] : data["Components"].items()) {
        const auto it = Readers().find(name);
        if (it == Readers().end()) {
            error = "Components: unknown component '" + name + "'";
            return nullptr;
        }
        std::unique_ptr<SimKit::ComponentTemplate> component = it->second(fields, error);
        if (component == nullptr) {
            // Puts the component's name in front of the reader's own message, as in
            // "Components.SimSteering: the kit's components take their default values: expected
            // {}".
            error = "Components." + name + ": " + error;
            return nullptr;
        }
        asset->Components.push_back(std::move(component));
    }
    return asset;
}

}  // namespace Halvrek::Systems
