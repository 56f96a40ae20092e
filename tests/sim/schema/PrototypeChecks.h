#pragma once
// Generic checks of component templates: a template dispatches to the visitor operation of its own
// type, and a newly constructed template (arrays empty, every other field zero) materialises into
// a zeroed component, added by AddToEntity the first time and replaced the second.
#include <gtest/gtest.h>

#include <string>

#include "platform/simkit/EntityTemplate.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/SnapshotSerializer.h"
#include "sim/schema/components/ComponentPrototypeVisitor.h"
#include "tests/sim/schema/BattleSchemaFixture.h"

namespace Halvrek::Systems::SchemaTest {

template <class... Ps>
struct PrototypeList {};

template <class P>
class VisitRecorder final : public ComponentPrototypeVisitor {
public:
    using ComponentPrototypeVisitor::Visit;
    void Visit(const P& /*prototype*/) override { ++Calls; }
    int Calls = 0;
};

template <class T>
std::string Dump(SimKit::Frame& frame, T value) {
    std::string text;
    auto dump = SimKit::SnapshotSerializer::ForDumping(text, &frame);
    dump.Serialize(value);
    return text;
}

template <class P>
void CheckPrototype() {
    using T = typename P::ComponentType;
    SCOPED_TRACE(std::string(T::TypeName));
    const P prototype;
    VisitRecorder<P> recorder;
    static_cast<const ComponentPrototypeBase&>(prototype).Dispatch(recorder);
    EXPECT_EQ(recorder.Calls, 1);

    SimKit::Frame frame(MakeBattleContext());
    const SimKit::EntityHandle entity = frame.Create();
    EXPECT_TRUE(prototype.AddToEntity(frame, entity, SimKit::MaterializationContext{}));
    EXPECT_FALSE(prototype.AddToEntity(frame, entity, SimKit::MaterializationContext{}));
    const T* stored = frame.GetPointer<T>(entity);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(Dump(frame, *stored), Dump(frame, T{}));
}

template <class... Ps>
void CheckPrototypes(PrototypeList<Ps...>) {
    (CheckPrototype<Ps>(), ...);
}

}  // namespace Halvrek::Systems::SchemaTest
