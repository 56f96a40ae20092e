/*
 * Keeps one process-wide state, built on first use, that holds the queued fillers, both registries
 * and the options. AddTypes queues, Initialize runs the queue in the order of adding and then
 * publishes the options, and the accessors return references into that same state.
 */
#include "meta/model/serialization/MessagePackInit.h"

namespace Halvrek::SharedLogic {
namespace {
struct State {
    std::vector<MessagePackInit::Filler> fillers;
    Wire::PolymorphicTypeRegistry registry;
    Wire::TypeNameRegistry typeNames;
    Wire::SerializerOptions options;
    bool initialized = false;
};
State& Get() {
    static State state;
    return state;
}
} // namespace

void MessagePackInit::AddTypes(Filler filler) {
    if (!Get().initialized) Get().fillers.push_back(std::move(filler));
}

void MessagePackInit::Initialize() {
    State& s = Get();
    if (s.initialized) return;
    for (auto& f : s.fillers) f(s.registry, s.typeNames);
    s.options.MaximumObjectGraphDepth = Wire::SerializerOptions::DefaultMaximumObjectGraphDepth;
    // The options only point at the registries, which works because the state is static and never
    // moves.
    s.options.Polymorphic = &s.registry;
    s.options.TypeNames = &s.typeNames;
    Wire::SerializerOptions::SetDefault(s.options);
    // Set last, so a filler that throws leaves IsInitialized false.
    s.initialized = true;
}

bool MessagePackInit::IsInitialized() { return Get().initialized; }
const Wire::SerializerOptions& MessagePackInit::Options() { return Get().options; }
const Wire::PolymorphicTypeRegistry& MessagePackInit::Registry() { return Get().registry; }
const Wire::TypeNameRegistry& MessagePackInit::TypeNames() { return Get().typeNames; }

} // namespace Halvrek::SharedLogic
