/*
 * Turns the JSON body of a blackboard initializer into an ordered list of typed start values,
 * refusing the first fault it meets. Load wraps LoadInto and turns its AiLoadError into a null
 * result with a message. Each entry passes the same stages: member names, key, type, value, then
 * the append. File order is kept in the list.
 */
#include "platform/botai/BlackboardInitializer.h"

#include "platform/botai/AiJsonValues.h"
#include "platform/botai/AiLoadError.h"

namespace Halvrek::BotAI {

using nlohmann::json;

std::unique_ptr<BlackboardInitializer> BlackboardInitializer::Load(const json& body, std::string& error) {
    auto init = std::make_unique<BlackboardInitializer>();
    try {
        init->LoadInto(body);
    } catch (const AiLoadError& e) {
        error = e.what();
        return nullptr;
    }
    return init;
}

// Starts from an empty list, so a second call replaces the earlier entries. A throw midway leaves
// those read so far in place; Load drops the whole object then.
void BlackboardInitializer::LoadInto(const json& body) {
    entries_.clear();
    if (!body.is_object()) throw AiLoadError("blackboard initializer: expects an object, got " + AiJson::Describe(body));
    // Checked before the lookup below, so a misspelled "entrys" is refused instead of passing as
    // an empty initializer.
    for (const auto& [name, value] : body.items())
        if (name != "entries") throw AiLoadError("blackboard initializer: unknown member '" + name + "'");
    const auto list = body.find("entries");
    if (list == body.end()) return;
    if (!list->is_array()) throw AiLoadError("blackboard initializer: 'entries' must be an array");

    BlackboardKeyTable keys;
    for (size_t i = 0; i < list->size(); ++i) {
        const json& e = (*list)[i];
        std::string at = "blackboard initializer entries[" + std::to_string(i) + "]";
        if (!e.is_object()) throw AiLoadError(at + ": expects an object, got " + AiJson::Describe(e));
        for (const auto& [name, value] : e.items())
            if (name != "key" && name != "type" && name != "value") throw AiLoadError(at + ": unknown member '" + name + "'");
        if (!e.contains("key")) throw AiLoadError(at + ": an entry needs a 'key'");
        if (!e.contains("type")) throw AiLoadError(at + ": an entry needs a 'type'");
        std::string keyText = AiJson::ReadText(e["key"], at + " key");
        if (keyText.empty()) throw AiLoadError(at + ": the key must not be empty");
        // From here messages name the key instead of the index; this must precede the move of
        // keyText.
        at = "blackboard initializer key '" + keyText + "'";
        BlackboardInitialValue v{BlackboardKey(std::move(keyText)), {}};
        // Note accepts a repeated text and refuses only different texts with one id, so repeats
        // need their own check.
        for (const auto& earlier : entries_)
            if (earlier.Key == v.Key) throw AiLoadError(at + ": the key is listed twice");
        keys.Note(v.Key, at);

        const std::string type = AiJson::ReadText(e["type"], at + " type");
        const auto found = e.find("value");
        const json* value = found == e.end() ? nullptr : &*found;
        const std::string vat = at + " value";
        if (type == "Boolean") {
            // Assign takes the stored type from its argument's C++ type, so each default is
            // spelled in that type: a missing Integer value gives int32_t 0, stored as Integer.
            v.Value.Assign(value ? AiJson::ReadBool(*value, vat) : false);
        } else if (type == "Integer") {
            v.Value.Assign(value ? AiJson::ReadInt32(*value, vat) : int32_t{0});
        } else if (type == "FixedPoint") {
            v.Value.Assign(value ? AiJson::ReadFixedPoint(*value, vat) : SimKit::FixedPoint{});
        } else if (type == "Vector2") {
            v.Value.Assign(value ? AiJson::ReadVector2(*value, vat) : SimKit::FixedVector2{});
        } else if (type == "Vector3") {
            v.Value.Assign(value ? AiJson::ReadVector3(*value, vat) : SimKit::FixedVector3{});
        } else if (type == "Entity") {
            if (value && !value->is_null())
                throw AiLoadError(vat + ": an Entity entry starts as none (null), got " + AiJson::Describe(*value));
            v.Value.Assign(SimKit::EntityHandle{});
        } else {
            throw AiLoadError(at + ": unknown type '" + type +
                              "' (Boolean, Integer, FixedPoint, Vector2, Vector3 or Entity)");
        }
        // Assign sets only type and value, so the id is filled in separately.
        v.Value.Key = v.Key.Id();
        entries_.push_back(std::move(v));
    }
}

}  // namespace Halvrek::BotAI
