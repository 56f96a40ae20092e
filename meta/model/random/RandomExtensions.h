#pragma once
// Saving the live meta generator into the model and rebuilding it from there.
#include "meta/model/random/MetaRandom.h"
#include "meta/model/random/RandomState.h"

namespace Halvrek::SharedLogic::RandomExtensions {

// A new RandomState holding the generator's stored form.
[[nodiscard]] RandomState GetState(const MetaRandom& random);
// The generator rebuilt from a stored form. A missing state or bytes that are not exactly such a stream
// throw Wire::MessagePackSerializationException (kind InvalidData).
[[nodiscard]] MetaRandom Restore(const RandomState& state);
[[nodiscard]] MetaRandom Restore(const RandomState* state);

} // namespace Halvrek::SharedLogic::RandomExtensions
