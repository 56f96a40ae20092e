/*
 * Adds a type callback, initializes twice and checks that the process-wide default options then
 * hold the registry and can round-trip a command transaction.
 */
#include "meta/model/serialization/MessagePackInit.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "meta/model/serialization/CommandTransaction.h"
#include "meta/model/serialization/CommandTypeName.h"
#include "platform/msgpack/MessagePackSerializer.h"

namespace Halvrek::SharedLogic {
namespace {

// The set-up changes process-wide defaults, so it runs in a child process and leaves this one alone.
TEST(MessagePackInit, InstallsThePolymorphicOptionsOnce) {
    // Failed expectations in the child would not be counted here, so its checks are gathered in ok
    // and returned as the exit code, 0 when they all hold. The check for the uninitialized state
    // has to come before the first Initialize call.
    EXPECT_EXIT(
        {
            int fills = 0;
            MessagePackInit::AddTypes([&](Wire::PolymorphicTypeRegistry&, Wire::TypeNameRegistry& names) {
                // fills must be 1 after two Initialize calls. The name added here is the one the
                // transaction at the end needs to be readable.
                ++fills;
                names.Add(MetaModels::CommandTypeName::AssemblyQualified("Halvrek.SharedLogic.MetaModels.Commands.AddGoldCommand"));
            });
            bool ok = !MessagePackInit::IsInitialized() && Wire::SerializerOptions::Default().Polymorphic == nullptr;
            MessagePackInit::Initialize();
            MessagePackInit::Initialize();
            ok = ok && fills == 1 && MessagePackInit::IsInitialized();
            ok = ok && Wire::SerializerOptions::Default().Polymorphic == &MessagePackInit::Registry();
            ok = ok && Wire::SerializerOptions::Default().MaximumObjectGraphDepth == 2147483647;
            // A transaction now reads back through the default options.
            const MetaModels::CommandTransaction t(std::string("Halvrek.SharedLogic.MetaModels.Commands.AddGoldCommand"),
                                                   std::vector<MetaModels::UntaggedValue>{int32_t{5}}, std::nullopt);
            ok = ok && MetaModels::CommandTransaction::Deserialize(t.Serialize()) == t;
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace Halvrek::SharedLogic
