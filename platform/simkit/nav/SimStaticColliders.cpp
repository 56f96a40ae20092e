/*
 * Parses a JSON text into a list of static colliders, all or nothing: the first bad entry discards
 * what was read so far. FromJson first checks the document header, then reads the entries in file
 * order, so that list positions match the positions in the file. Coordinates and sizes go through
 * NavJson::ToFixed and the range check shared by the helpers below.
 */
#include "platform/simkit/nav/SimStaticColliders.h"

#include "platform/simkit/nav/NavJson.h"

namespace Halvrek::SimKit {

namespace {

// One unit is 2^FractionBits raw, so the extra 20 bits make this 2^20 = 1048576 units. The int64_t
// operand keeps the shift in 64 bits. InRange accepts the limit itself on both sides.
constexpr int64_t LimitRaw = int64_t{1} << (20 + FixedPoint::FractionBits);

bool InRange(FixedPoint v) { return v.RawValue <= LimitRaw && v.RawValue >= -LimitRaw; }

// The array and size tests must come before the indexing, and the null tests before the
// dereferences. One bad component rejects the whole vector.
std::optional<FixedVector3> Vec(const nlohmann::json& v) {
    if (!v.is_array() || v.size() != 3) return std::nullopt;
    auto x = NavJson::ToFixed(v[0]), y = NavJson::ToFixed(v[1]), z = NavJson::ToFixed(v[2]);
    if (!x || !y || !z || !InRange(*x) || !InRange(*y) || !InRange(*z)) return std::nullopt;
    return FixedVector3{*x, *y, *z};
}

}  // namespace

std::optional<SimStaticColliders> SimStaticColliders::FromJson(std::string_view text, std::string* error) {
    auto doc = NavJson::Parse(text, error);
    if (!doc) return std::nullopt;
    const auto& j = *doc;
    // Messages reach the caller only when an error pointer was given; the result is empty either
    // way. A parse failure above keeps the text that NavJson::Parse wrote, without this prefix.
    auto fail = [&](const std::string& m) -> std::optional<SimStaticColliders> {
        if (error) *error = "static colliders: " + m;
        return std::nullopt;
    };
    if (!j.is_object()) return fail("the document must be an object");
    // Each contains test guards the lookup after it: operator[] on a const json object requires
    // the key to exist.
    if (!j.contains("format") || j["format"] != "simkit-colliders") return fail("\"format\" must be \"simkit-colliders\"");
    if (!j.contains("version") || j["version"] != 1) return fail("\"version\" must be 1");
    if (!j.contains("colliders") || !j["colliders"].is_array()) return fail("\"colliders\" must be an array");
    SimStaticColliders out;
    for (const auto& c : j["colliders"]) {
        // Each earlier entry was pushed or ended the call, so the size is this entry's index: a
        // bad third entry is reported as "collider 2".
        const std::string name = "collider " + std::to_string(out.Colliders.size());
        if (!c.is_object() || !c.contains("shape") || !c["shape"].is_string()) return fail(name + " needs a \"shape\"");
        SimStaticCollider col;
        const std::string shape = c["shape"].get<std::string>();
        if (shape == "sphere" || shape == "box") {
            auto center = c.contains("center") ? Vec(c["center"]) : std::nullopt;
            if (!center) return fail(name + ": \"center\" must be [x, y, z]");
            col.Shape.Center = *center;
            if (shape == "sphere") {
                col.Shape.Shape = SimColliderShape::Sphere;
                auto r = c.contains("radius") ? NavJson::ToFixed(c["radius"]) : std::nullopt;
                // Zero passes, and a radius above 2^20 units fails with this same message.
                if (!r || r->RawValue < 0 || !InRange(*r)) return fail(name + ": \"radius\" must be a number >= 0");
                col.Shape.Radius = *r;
            } else {
                col.Shape.Shape = SimColliderShape::Box;
                auto h = c.contains("halfExtents") ? Vec(c["halfExtents"]) : std::nullopt;
                // Vec has already bounded the magnitude, so only the sign is left to test. Zero is
                // allowed, which permits a flat box.
                if (!h || h->X.RawValue < 0 || h->Y.RawValue < 0 || h->Z.RawValue < 0) return fail(name + ": \"halfExtents\" must be three numbers >= 0");
                col.Shape.HalfExtents = *h;
            }
        } else if (shape == "triangle") {
            col.Shape.Shape = SimColliderShape::Triangle;
            if (!c.contains("points") || !c["points"].is_array() || c["points"].size() != 3) return fail(name + ": \"points\" must hold three points");
            auto a = Vec(c["points"][0]), b = Vec(c["points"][1]), p = Vec(c["points"][2]);
            if (!a || !b || !p) return fail(name + ": a point must be [x, y, z]");
            col.Shape.A = *a;
            col.Shape.B = *b;
            col.Shape.C = *p;
        } else {
            return fail(name + ": unknown shape \"" + shape + "\"");
        }
        if (c.contains("layer")) {
            // The range test runs on the 64-bit value, before the narrowing cast: 31 passes, 32
            // and -1 fail.
            if (!c["layer"].is_number_integer() || c["layer"].get<int64_t>() < 0 || c["layer"].get<int64_t>() > 31) return fail(name + ": \"layer\" must lie in 0..31");
            col.Layer = static_cast<int32_t>(c["layer"].get<int64_t>());
        }
        if (c.contains("isTrigger")) {
            if (!c["isTrigger"].is_boolean()) return fail(name + ": \"isTrigger\" must be true or false");
            col.IsTrigger = c["isTrigger"].get<bool>();
        }
        if (c.contains("userId")) {
            if (!c["userId"].is_number_integer() || c["userId"].get<int64_t>() < INT32_MIN || c["userId"].get<int64_t>() > INT32_MAX)
                return fail(name + ": \"userId\" must be a 32-bit integer");
            col.UserId = static_cast<int32_t>(c["userId"].get<int64_t>());
        }
        out.Colliders.push_back(col);
    }
    // An empty "colliders" array is valid and gives an empty set, which is distinct from the
    // nullopt of a failure.
    return out;
}

}  // namespace Halvrek::SimKit
