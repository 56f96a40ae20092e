// Any byte string as a stored generator state: restored exactly when it is the one object graph,
// refused with the wire error otherwise; a restored generator draws and survives a second round trip.
#include <cstdint>
#include <cstdlib>

#include "meta/model/random/RandomExtensions.h"
#include "platform/msgpack/MessagePackSerializationException.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Halvrek::SharedLogic;
    try {
        MetaRandom r = RandomExtensions::Restore(RandomState(std::vector<uint8_t>(data, data + size)));
        const MetaRandom once = RandomExtensions::Restore(RandomExtensions::GetState(r));
        const MetaRandom twice = RandomExtensions::Restore(RandomExtensions::GetState(once));
        if (!(once == twice)) std::abort();
        for (int i = 0; i < 60; ++i) (void)r.Next(1000);
    } catch (const Halvrek::Wire::MessagePackSerializationException&) {
    }
    return 0;
}
