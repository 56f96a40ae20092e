#pragma once
// One record of the meta model in the layout tests: its filled sample's bytes, the bytes its key
// table gives, and the round trip through the reader. The cases are built in three files
// (LayoutCases*.cpp): the readers, writers and comparisons of every record made one file one of the
// costliest to compile.
#include <functional>
#include <string>
#include <vector>

#include "tests/wire/meta_model/Samples.h"

namespace Halvrek::SharedLogic::MetaModels::WireSamples {

struct LayoutCase {
    std::string name;
    std::function<std::vector<uint8_t>()> written;
    std::function<std::vector<uint8_t>()> expected;
    // Reads the expected bytes, checks the value equals the sample, and writes it again.
    std::function<std::vector<uint8_t>(const std::vector<uint8_t>&, bool&)> rewrite;
};

template <class T>
LayoutCase Case(std::string name, std::function<T()> sample, std::function<E::V()> expected) {
    namespace Serializer = Wire::MessagePackSerializer;
    return {std::move(name), [sample] { return Serializer::Serialize(sample()); },
            [expected] { return E::Bytes(expected()); },
            [sample](const std::vector<uint8_t>& bytes, bool& equal) {
                const T back = Serializer::Deserialize<T>(bytes);
                equal = back == sample();
                return Serializer::Serialize(back);
            }};
}

// The cases in the order the tests run them: resources, progression, cards and nations; battle,
// statistics, tutorials, emoji, daily login and shop; chests, ads, triggers, change log, auto
// battle, the empty records and the whole model.
std::vector<LayoutCase> ResourceAndCardLayoutCases();
std::vector<LayoutCase> BattleAndShopLayoutCases();
std::vector<LayoutCase> ModelLayoutCases();

}  // namespace Halvrek::SharedLogic::MetaModels::WireSamples
