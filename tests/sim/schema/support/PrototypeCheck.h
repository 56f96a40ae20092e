#pragma once
// The body of CheckPrototype (tests/sim/schema/PrototypeChecks.h), for the support files that
// instantiate it.
#include <gtest/gtest.h>

#include <string>

#include "platform/simkit/ComponentRegistry.h"
#include "platform/simkit/EntityTemplate.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/SnapshotSerializer.h"
#include "sim/schema/components/ComponentPrototypeVisitor.h"
#include "tests/sim/schema/BattleSchemaFixture.h"
#include "tests/sim/schema/PrototypeChecks.h"

namespace Halvrek::Systems::SchemaTest {

template <class P>
class VisitRecorder final : public ComponentPrototypeVisitor {
public:
    using ComponentPrototypeVisitor::Visit;
    void Visit(const P& /*prototype*/) override { ++Calls; }
    int Calls = 0;
};

// Through the serialiser the registry holds for the type: the same text as serialising the value
// directly, without compiling a serialiser per type again.
template <class T>
std::string Dump(SimKit::Frame& frame, T value) {
    std::string text;
    auto dump = SimKit::SnapshotSerializer::ForDumping(text, &frame);
    SimKit::ComponentRegistry::Get(SimKit::ComponentId<T>::Value).Serialize(dump, &value);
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

}  // namespace Halvrek::Systems::SchemaTest
