#pragma once
// Read-only data assets of the simulation. Every asset class names itself and its base class once,
//
//     struct CardSettings : AssetBase<CardSettings> { static constexpr std::string_view ClassName = "CardSettings"; ... };
//     struct SquadCardSettings : AssetBase<SquadCardSettings, CardSettings> { static constexpr std::string_view ClassName = "SquadCardSettings"; ... };
//
// which gives the class chain that lookups by class walk (derived classes count) without RTTI.
#include <string>
#include <string_view>

#include "platform/simkit/SimAssetId.h"

namespace Halvrek::SimKit {

struct AssetClassInfo {
    std::string_view Name;
    const AssetClassInfo* Base = nullptr;

    [[nodiscard]] bool IsA(const AssetClassInfo& other) const {
        for (const AssetClassInfo* c = this; c != nullptr; c = c->Base) {
            if (c == &other) return true;
        }
        return false;
    }
};

class SimAsset {
public:
    static constexpr std::string_view ClassName = "SimAsset";

    virtual ~SimAsset() = default;
    [[nodiscard]] static const AssetClassInfo& StaticClass() {
        static const AssetClassInfo info{ClassName, nullptr};
        return info;
    }
    [[nodiscard]] virtual const AssetClassInfo& Class() const { return StaticClass(); }

    SimAssetId Id;
    // The asset's name in the content (its path), for messages.
    std::string Path;
};

template <class Self, class Base = SimAsset>
class AssetBase : public Base {
public:
    using BaseAsset = Base;
    [[nodiscard]] static const AssetClassInfo& StaticClass() {
        static const AssetClassInfo info{Self::ClassName, &Base::StaticClass()};
        return info;
    }
    [[nodiscard]] const AssetClassInfo& Class() const override { return StaticClass(); }
};

}  // namespace Halvrek::SimKit
