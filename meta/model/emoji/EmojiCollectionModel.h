#pragma once
#include <string_view>
#include <vector>

#include "meta/model/ModelSupport.h"
#include "meta/model/emoji/EmojiModel.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::Emoji {

class EmojiCollectionModel {
public:
    RecordArray<EmojiModel> Emojies = std::vector<Box<EmojiModel>>{};

    // Some emoji with exactly that code is available (a locked entry does not count).
    [[nodiscard]] bool IsEmojiUnlocked(std::string_view code) const {
        if (!Emojies) throw NullReferenceError("null emoji list");
        for (const auto& e : *Emojies)
            if (e->Code && *e->Code == code && e->IsAvailable) return true;
        return false;
    }

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"Emojies">(&EmojiCollectionModel::Emojies));
    }

    friend bool operator==(const EmojiCollectionModel&, const EmojiCollectionModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Emoji
