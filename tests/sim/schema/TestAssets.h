#pragma once
// Stand-ins for the settings assets, which are defined above the schema: just what the schema's
// references, accessors and attack operations look at. This test binary links the schema only, so
// these are the only definitions of the classes here.
#include <string_view>

#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/SimAsset.h"

namespace Halvrek::Systems {

class CardSettings : public SimKit::AssetBase<CardSettings> {
public:
    static constexpr std::string_view ClassName = "CardSettings";
};

class SquadCardSettings : public SimKit::AssetBase<SquadCardSettings, CardSettings> {
public:
    static constexpr std::string_view ClassName = "SquadCardSettings";
};

class AttackSettings : public SimKit::AssetBase<AttackSettings> {
public:
    static constexpr std::string_view ClassName = "AttackSettings";
    struct Container {
        bool IsMain = false;
        SimKit::FixedPoint AttackLength;
    };
    Container Settings;
    [[nodiscard]] const Container* GetSettings() const { return &Settings; }
};

}  // namespace Halvrek::Systems
