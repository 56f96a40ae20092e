#pragma once
#include "meta/model/Event.h"
#include "meta/model/IPostExecutionEvents.h"
#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::Emoji {

class EmojiDeckSlot {
public:
    Event<> OnChanged;

    NullableString Code;  // a new slot has no code at all, not even the empty text

    [[nodiscard]] bool IsEmpty() const { return !Code || Code->empty(); }
    void Set(NullableString code, IPostExecutionEvents& events) {
        Code = std::move(code);
        events.AddPostExecutionEvents([this] { OnChanged.Invoke(); });
    }

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"Code">(&EmojiDeckSlot::Code));
    }

    friend bool operator==(const EmojiDeckSlot&, const EmojiDeckSlot&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Emoji
