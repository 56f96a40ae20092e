#pragma once
// The initial keys, types and values of a blackboard, as an asset. Apply writes them into an
// agent's blackboard in file order; it defines the layout, so it may change an entry's type.
//
//   { "entries": [ { "key": "IdOrder", "type": "Integer", "value": 0 },
//                  { "key": "OrderTargetPosition", "type": "Vector3", "value": [0, 0, 0] },
//                  { "key": "TargetAttack", "type": "Entity" } ] }
//
// Types: Boolean, Integer, FixedPoint, Vector2, Vector3, Entity. A missing value is the type's default;
// an Entity's value can only be none (null or left out): entity handles do not exist before a battle.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/botai/BlackboardEntry.h"
#include "platform/botai/BlackboardKey.h"
#include "platform/simkit/SimAsset.h"

namespace Halvrek::BotAI {

struct BlackboardInitialValue {
    BlackboardKey Key;
    BlackboardEntry Value;  // Key id, type and value as they go into the blackboard
};

class BlackboardInitializer : public SimKit::AssetBase<BlackboardInitializer> {
public:
    static constexpr std::string_view ClassName = "BlackboardInitializer";

    // Returns null and sets `error` when the body is malformed.
    [[nodiscard]] static std::unique_ptr<BlackboardInitializer> Load(const nlohmann::json& body, std::string& error);
    // Throws AiLoadError.
    void LoadInto(const nlohmann::json& body);

    [[nodiscard]] const std::vector<BlackboardInitialValue>& Entries() const { return entries_; }
    void Add(BlackboardInitialValue value) { entries_.push_back(std::move(value)); }

private:
    std::vector<BlackboardInitialValue> entries_;
};

}  // namespace Halvrek::BotAI
