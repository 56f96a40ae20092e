#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "platform/simkit/SimEvent.h"
#include "sim/schema/frame/events/BattleEvents.h"
#include "tests/sim/schema/FieldPins.h"

namespace Halvrek::Systems {
namespace {

using namespace SchemaTest;

// Events are classes (a pooled base with a table of its own), so their member count cannot be
// taken by aggregate initialisation; their layout after the base is checked instead.
// A one-byte member right after the event base: its offset is where the base's data ends (derived
// members may live in the base's tail padding).
template <class E>
struct AfterBase : SimKit::SimEventOf<E> {
    int8_t Probe = 0;
};

template <class E>
void CheckEvent() {
    const std::string_view name = BattleEvents::GetEventTypeName(E::ID).value_or("");
    CheckNames(name, PinnedNames(EventPins, name), TableNames<E>());
    static const AfterBase<E> probe{};
    const auto baseEnd = static_cast<size_t>(reinterpret_cast<const unsigned char*>(&probe.Probe) -
                                             reinterpret_cast<const unsigned char*>(&probe));
    CheckLayout<E>(name, baseEnd);
}

template <size_t... I>
void CheckEvents(std::index_sequence<I...>) {
    (CheckEvent<std::tuple_element_t<I, BattleEventTypes>>(), ...);
}

TEST(FieldPins, EveryEventListsItsFieldsInTheirOrder) {
    EXPECT_EQ(std::size(EventPins), static_cast<size_t>(BattleEventCount));
    CheckEvents(std::make_index_sequence<BattleEventCount>{});
}

}  // namespace
}  // namespace Halvrek::Systems
