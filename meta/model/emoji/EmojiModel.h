#pragma once
#include "meta/model/ModelSupport.h"

namespace Halvrek::SharedLogic::MetaModels::Emoji {

class EmojiModel {
public:
    NullableString Code;
    bool IsNew = false;
    bool IsAvailable = false;

    EmojiModel() = default;
    EmojiModel(NullableString code, bool isAvailableOnStart, bool isNew)
        : Code(std::move(code)), IsNew(isNew), IsAvailable(isAvailableOnStart) {}

    void Unlock() {
        IsNew = true;
        IsAvailable = true;
    }
    [[nodiscard]] bool IsLocked() const { return !IsAvailable; }

    friend bool operator==(const EmojiModel&, const EmojiModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Emoji
