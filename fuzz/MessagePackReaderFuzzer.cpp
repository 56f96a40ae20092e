// Any byte string: the reader and the formatters either read it or raise the wire error.
#include <cstdint>
#include <cstdlib>

#include "meta/model/random/RandomState.h"
#include "meta/model/serialization/CommandTransaction.h"
#include "meta/model/serialization/CommandTypeName.h"
#include "platform/msgpack/MessagePackSerializer.h"
#include "platform/msgpack/PolymorphicEnvelope.h"
#include "platform/msgpack/RecordFormatter.h"
#include "platform/msgpack/TypeNameRegistry.h"

namespace {

using namespace Halvrek::Wire;

// A keyed record that mixes an optional text, a wide and a narrow integer and a float, so the
// input can reach number reads of several widths.
struct Leaf {
    std::optional<std::string> name;
    int64_t big = 0;
    uint8_t small = 0;
    float f = 0;
    static constexpr auto MessagePackKeys() {
        return MapRecord(Key<"name">(&Leaf::name), Key<"big">(&Leaf::big), Key<"small">(&Leaf::small), Key<"f">(&Leaf::f));
    }
};
// The root of a small polymorphic family. The virtual destructor makes the type polymorphic, so a
// Derived can be destroyed through a Base pointer.
struct Base {
    using PolymorphicRoot = Base;
    virtual ~Base() = default;
    int32_t v = 0;
    static constexpr auto MessagePackKeys() { return MapRecord(Key<"v">(&Base::v)); }
};
// Its key table extends the base's, so a Derived record has both "v" and "leaves".
struct Derived : Base {
    std::optional<std::vector<Leaf>> leaves;
    static constexpr auto MessagePackKeys() {
        return ExtendMapRecord(Base::MessagePackKeys(), Key<"leaves">(&Derived::leaves));
    }
};
// An array record with gaps: only slots 1 and 3 are mapped, so slots 0 and 2 have no field behind
// them.
struct Positional {
    int32_t a = 0;
    std::optional<std::string> b;
    static constexpr auto MessagePackKeys() { return ArrayRecord(Index<1>(&Positional::a), Index<3>(&Positional::b)); }
};
// Gathers the field kinds under test in one record, with nested, optional, ordered map and
// polymorphic members, so a single input can reach their formatters together.
struct Root {
    DateTime when;
    TimeSpan span;
    std::optional<std::vector<uint8_t>> blob;
    std::optional<std::vector<Leaf>> leaves;
    std::optional<OrderedMap<std::string, std::optional<std::vector<int32_t>>>> map;
    std::optional<std::vector<Polymorphic<Base>>> poly;
    std::optional<Positional> pos;
    Leaf valueLeaf;
    static constexpr auto MessagePackKeys() {
        return MapRecord(Key<"when">(&Root::when), Key<"span">(&Root::span), Key<"blob">(&Root::blob),
                         Key<"leaves">(&Root::leaves), Key<"map">(&Root::map), Key<"poly">(&Root::poly),
                         Key<"pos">(&Root::pos), Key<"valueLeaf">(&Root::valueLeaf));
    }
};

// The options point at the two registries beside them, so a copied Setup would still refer to the
// original's members. The registries are filled before any read.
struct Setup {
    Setup() {
        registry.Register<Base, Derived>(7, "Fuzz.Derived");
        names.Add(Halvrek::SharedLogic::MetaModels::CommandTypeName::AssemblyQualified(
            "Halvrek.SharedLogic.MetaModels.Commands.AddGoldCommand"));
        options.Polymorphic = &registry;
        options.TypeNames = &names;
    }
    PolymorphicTypeRegistry registry;
    TypeNameRegistry names;
    SerializerOptions options;
};

// Reads a value, writes it and reads the result with the same options. Only the wire error is
// caught; any other exception escapes and ends the run.
template <class T>
void TryRead(std::span<const uint8_t> bytes, const SerializerOptions& o) {
    try {
        MessagePackReader r(bytes);
        const T value = Formatter<T>::Deserialize(r, o);
        // What was read must write and read again.
        const auto again = MessagePackSerializer::Serialize(value, o);
        MessagePackReader r2(again);
        (void)Formatter<T>::Deserialize(r2, o);
    } catch (const MessagePackSerializationException&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built once on the first input and constant afterwards, so inputs do not affect each other
    // through it.
    static const Setup setup;
    const std::span<const uint8_t> bytes(data, size);
    TryRead<Root>(bytes, setup.options);
    TryRead<Halvrek::SharedLogic::MetaModels::CommandTransaction>(bytes, setup.options);
    TryRead<std::optional<Halvrek::SharedLogic::RandomState>>(bytes, setup.options);
    try {
        // Walks the raw values without any target type, which also covers bytes the typed reads
        // refuse early. Empty input skips the loop.
        MessagePackReader r(bytes);
        while (!r.End()) r.Skip();
    } catch (const MessagePackSerializationException&) {
    }
    return 0;
}
