#pragma once
// The component readers of EntityTemplateReader by component name. The game components' readers are
// compiled in three files of their own (EntityTemplateGameReaders1-3.cpp): each reads its template's
// fields.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/simkit/AssetLoader.h"
#include "platform/simkit/EntityTemplate.h"

namespace Halvrek::Systems::EntityTemplateReaders {

using Reader = std::function<std::unique_ptr<SimKit::ComponentTemplate>(const nlohmann::json&, std::string&)>;
using ReaderMap = std::map<std::string, Reader, std::less<>>;

// A game component's template, read field by field.
template <class P>
Reader Prototype() {
    return [](const nlohmann::json& j, std::string& error) -> std::unique_ptr<SimKit::ComponentTemplate> {
        auto p = std::make_unique<P>();
        if (!SimKit::JsonRead::Fields(j, *p, error)) return nullptr;
        return p;
    };
}

// Add the readers of the game components' templates: Army to SpawnHolder, Squad to Tower, Troop to
// UnitMotor.
void AddGameComponentReaders1(ReaderMap& readers);
void AddGameComponentReaders2(ReaderMap& readers);
void AddGameComponentReaders3(ReaderMap& readers);

}  // namespace Halvrek::Systems::EntityTemplateReaders
