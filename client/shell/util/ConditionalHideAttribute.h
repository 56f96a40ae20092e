#pragma once
// An annotation the asset editor reads to show or hide a field; the application never evaluates it.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Halvrek::Client {

struct ConditionalHideAttribute {
    std::string ConditionalSourceField;
    std::string ConditionalSourceField2;
    std::vector<std::string> ConditionalSourceFields;
    std::vector<bool> ConditionalSourceFieldInverseBools;
    bool HideInEditor = false;
    bool Inverse = false;
    bool UseOrLogic = false;
    // The enumeration value the source field is compared with, as its underlying value.
    std::optional<int64_t> CheckValue;
    bool InverseCondition1 = false;
    bool InverseCondition2 = false;

    // Source field and an enumeration value (reward type, tutorial step type, ...): hidden unless equal.
    template <class E>
        requires std::is_enum_v<E>
    ConditionalHideAttribute(std::string sourceField, E value)
        : ConditionalSourceField(std::move(sourceField)), HideInEditor(true), Inverse(false),
          CheckValue(static_cast<int64_t>(value)) {}
    ConditionalHideAttribute(std::string sourceField, bool hideInEditor, bool inverse = false)
        : ConditionalSourceField(std::move(sourceField)), HideInEditor(hideInEditor), Inverse(inverse) {}
    explicit ConditionalHideAttribute(bool hideInEditor) : HideInEditor(hideInEditor) {}
    ConditionalHideAttribute(std::vector<std::string> sourceFields, std::vector<bool> inverseBools, bool hideInEditor,
                             bool inverse)
        : ConditionalSourceFields(std::move(sourceFields)), ConditionalSourceFieldInverseBools(std::move(inverseBools)),
          HideInEditor(hideInEditor), Inverse(inverse) {}
    ConditionalHideAttribute(std::vector<std::string> sourceFields, bool hideInEditor, bool inverse)
        : ConditionalSourceFields(std::move(sourceFields)), HideInEditor(hideInEditor), Inverse(inverse) {}
};

} // namespace Halvrek::Client
