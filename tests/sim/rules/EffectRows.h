#pragma once
// Content rows and shown numbers for the effect settings tests, shared by their files.
#include <string>

#include "platform/simkit/FixedPoint.h"

namespace Halvrek::Systems::Test {

inline std::string Variant(const std::string& key, const std::string& grades) {
    return R"({"Key": ")" + key + R"(", "Data": {"Grades": [)" + grades + "]}}";
}

inline double Shown(SimKit::FixedPoint v) { return static_cast<double>(v.RawValue) / 65536.0; }

}  // namespace Halvrek::Systems::Test
