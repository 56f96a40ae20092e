#pragma once
// The wire form of a record with nothing stored (RewardsModel, RepeatableReward): the empty map on
// writing. On reading, whatever value stands there is skipped whole (an empty map, a map a newer peer
// has filled, or any other value) and a new record is made; no key is examined and no depth is
// counted. Nil is the holder's business (a Box reads it as no record); a record held by value refuses
// it like every other value-type record.
//
//   template <> struct Halvrek::Wire::Formatter<X> : Halvrek::SharedLogic::EmptyRecordFormatter<X> {};
#include "platform/msgpack/Formatter.h"
#include "platform/msgpack/MessagePackSerializationException.h"

namespace Halvrek::SharedLogic {

template <class T>
struct EmptyRecordFormatter {
    static void Serialize(Wire::MessagePackWriter& w, const T&, const Wire::SerializerOptions&) { w.WriteMapHeader(0); }

    static T Deserialize(Wire::MessagePackReader& r, const Wire::SerializerOptions&) {
        if (r.NextIsNil()) {
            r.Advance();
            throw Wire::MessagePackSerializationException(Wire::MessagePackErrorKind::NilForValueRecord,
                                                          "typecode is null, struct not supported");
        }
        r.Skip();
        return T{};
    }
};

}  // namespace Halvrek::SharedLogic
