/*
 * Converts between a live generator and its stored form by handing the bytes to
 * RandomSerializator, and turns absent input into the same InvalidData error that malformed bytes
 * give.
 */
#include "meta/model/random/RandomExtensions.h"

#include "meta/model/random/RandomSerializator.h"
#include "platform/msgpack/MessagePackSerializationException.h"

namespace Halvrek::SharedLogic::RandomExtensions {

RandomState GetState(const MetaRandom& random) { return RandomState(RandomSerializator::Write(random)); }

MetaRandom Restore(const RandomState& state) {
    if (!state.State) {
        throw Wire::MessagePackSerializationException(Wire::MessagePackErrorKind::InvalidData,
                                                      "Not a stored random state: no state bytes");
    }
    // Read fills a local object, so a failed restore throws before the caller receives any
    // generator.
    MetaRandom random; // throw-away seed, overwritten whole
    RandomSerializator::Read(*state.State, random);
    return random;
}

// Adds only the null test; absent bytes are still caught by the overload it calls.
MetaRandom Restore(const RandomState* state) {
    if (state == nullptr) {
        throw Wire::MessagePackSerializationException(Wire::MessagePackErrorKind::InvalidData,
                                                      "Not a stored random state: no random state");
    }
    return Restore(*state);
}

} // namespace Halvrek::SharedLogic::RandomExtensions
