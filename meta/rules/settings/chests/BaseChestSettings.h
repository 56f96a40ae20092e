#pragma once
// Base of the four chest kinds. A chest list holds any kind and each element keeps its kind, so the
// family is held through PolyBox and copies itself with Clone.
#include <memory>
#include <string_view>
#include <typeinfo>

#include "meta/model/ModelSupport.h"

namespace Halvrek::SharedLogic::GameSettingsModels {

class BaseChestSettings {
public:
    // Wire members (a derived kind writes its own members first, then these).
    NullableString Code;  // set by the loader from the sheet's code column

    BaseChestSettings() = default;
    BaseChestSettings(const BaseChestSettings&) = default;
    BaseChestSettings& operator=(const BaseChestSettings&) = default;
    virtual ~BaseChestSettings() = default;

    [[nodiscard]] virtual std::unique_ptr<BaseChestSettings> Clone() const {
        return std::make_unique<BaseChestSettings>(*this);
    }
    // The kind name by which the loader and the chest-kind table choose a kind; empty for the base.
    [[nodiscard]] virtual std::string_view KindName() const { return {}; }
    // Same kind and equal members.
    [[nodiscard]] virtual bool Equals(const BaseChestSettings& other) const {
        return typeid(*this) == typeid(other) && *this == other;
    }

    // Compares the base part only, whatever the kinds; Equals (and PolyBox's ==) compares kinds too.
    friend bool operator==(const BaseChestSettings&, const BaseChestSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels
