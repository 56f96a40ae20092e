/*
 * Keeps one emoji's code with its availability and its new mark, as sent on the wire.
 * EmojiCollectionModel looks entries up by code and counts only available ones.
 */
#pragma once
#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::Emoji {

class EmojiModel {
public:
    NullableString Code;
    bool IsNew = false;
    bool IsAvailable = false;

    EmojiModel() = default;
    // The flags come in a different order from the members: (code, true, false) is available and
    // not new.
    EmojiModel(NullableString code, bool isAvailableOnStart, bool isNew)
        : Code(std::move(code)), IsNew(isNew), IsAvailable(isAvailableOnStart) {}

    // Calling it on an available emoji marks that emoji as new again.
    void Unlock() {
        IsNew = true;
        IsAvailable = true;
    }
    [[nodiscard]] bool IsLocked() const { return !IsAvailable; }

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"Code">(&EmojiModel::Code),
                         Key<"IsNew">(&EmojiModel::IsNew),
                         Key<"IsAvailable">(&EmojiModel::IsAvailable));
    }

    friend bool operator==(const EmojiModel&, const EmojiModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Emoji
