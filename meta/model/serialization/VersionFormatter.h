#pragma once
// Dotted version numbers: "major.minor.patch" with an optional fourth free-text part.
#include <cstdint>
#include <string>
#include <string_view>

namespace Halvrek::SharedLogic {

class VersionFormatter {
public:
    int32_t FirstPart = 0;
    int32_t SecondPart = 0;
    int32_t ThirdPart = 0;
    std::string AdditionalPart;
    bool HaveAdditionalPart = false;

    VersionFormatter() = default;
    // 3 or 4 parts split at '.': otherwise std::invalid_argument ("Version have invalid format ...");
    // a numeric part that is not a 32-bit integer throws std::runtime_error (a format error).
    explicit VersionFormatter(std::string_view version);

    [[nodiscard]] std::string ToString() const;
    [[nodiscard]] std::string GetFirstAndSecondAndAdditionalParts() const;
    // The three numbers; the additional part is not compared.
    [[nodiscard]] bool Equals(const VersionFormatter& other) const;
    [[nodiscard]] bool EqualsMajorPart(const VersionFormatter& other) const;
};

namespace Version {
inline constexpr std::string_view SharedLogicVersion = "0.23.0";
}

} // namespace Halvrek::SharedLogic
