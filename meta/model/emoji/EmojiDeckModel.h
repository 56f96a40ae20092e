#pragma once
#include <cstdint>
#include <vector>

#include "meta/model/ModelSupport.h"
#include "meta/model/emoji/EmojiDeckSlot.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::Emoji {

class EmojiDeckModel {
public:
    RecordArray<EmojiDeckSlot> Slots;

    // Sets nothing: the form the wire reader fills.
    EmojiDeckModel() = default;
    explicit EmojiDeckModel(int32_t count) : Slots(std::vector<Box<EmojiDeckSlot>>{}) {
        for (int32_t i = 0; i < count; ++i) Slots->emplace_back(EmojiDeckSlot{});
    }

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"Slots">(&EmojiDeckModel::Slots));
    }

    friend bool operator==(const EmojiDeckModel&, const EmojiDeckModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Emoji
