/*
 * Turns the JSON text of an agent configuration into a SimNavAgentConfig, refusing a wrong header,
 * a value of the wrong type or one out of range. Values are filled into a local object that starts
 * from the class defaults, so a failure at a later key hands out nothing half-read.
 */
#include "platform/simkit/nav/SimNavAgentConfig.h"

#include "platform/simkit/nav/NavJson.h"

namespace Halvrek::SimKit {

std::optional<SimNavAgentConfig> SimNavAgentConfig::FromJson(std::string_view text, std::string* error) {
    auto doc = NavJson::Parse(text, error);
    if (!doc) return std::nullopt;
    const auto& j = *doc;
    auto fail = [&](const std::string& m) -> std::optional<SimNavAgentConfig> {
        if (error) *error = "nav agent config: " + m;
        return std::nullopt;
    };
    if (!j.is_object()) return fail("the document must be an object");
    if (!j.contains("format") || j["format"] != "simkit-navagent") return fail("\"format\" must be \"simkit-navagent\"");
    // A version written as 1.0 fails here, because the parser keeps a literal with a fraction as a
    // string.
    if (!j.contains("version") || j["version"] != 1) return fail("\"version\" must be 1");
    SimNavAgentConfig c;
    struct Num {
        const char* key;
        FixedPoint* target;
        bool nonNegative;
    } nums[] = {{"radius", &c.Radius, true},
                {"acceleration", &c.Acceleration, true},
                {"angularSpeed", &c.AngularSpeed, true},
                {"stoppingDistance", &c.StoppingDistance, true}};
    for (const auto& n : nums) {
        // A missing key keeps its default, for example the radius at raw 32768, which is 0.5.
        if (!j.contains(n.key)) continue;
        auto v = NavJson::ToFixed(j[n.key]);
        if (!v) return fail(std::string("\"") + n.key + "\" must be a number");
        if (n.nonNegative && v->RawValue < 0) return fail(std::string("\"") + n.key + "\" must not be negative");
        *n.target = *v;
    }
    if (j.contains("regionMask")) {
        const auto& m = j["regionMask"];
        // The range is checked on 64 bits before the cast, which would fold 4294967296 to 0.
        if (!m.is_number_integer() || m.get<int64_t>() < 0 || m.get<int64_t>() > 0xFFFFFFFFll) return fail("\"regionMask\" must be a 32-bit mask");
        c.RegionMask = static_cast<uint32_t>(m.get<int64_t>());
    }
    return c;
}

}  // namespace Halvrek::SimKit
