#pragma once
// Generic checks of component templates: a template dispatches to the visitor operation of its own
// type, and a newly constructed template (arrays empty, every other field zero) materialises into
// a zeroed component, added by AddToEntity the first time and replaced the second.
//
// The check of each template is compiled in the schema tests' support library
// (support/PrototypeCheck.h, instantiated per group of templates in support/PrototypeChecks*.cpp):
// compiled here, the checks of a whole type range made each test file one of the costliest to build.
namespace Halvrek::Systems::SchemaTest {

template <class... Ps>
struct PrototypeList {};

template <class P>
void CheckPrototype();

template <class... Ps>
void CheckPrototypes(PrototypeList<Ps...>) {
    (CheckPrototype<Ps>(), ...);
}

}  // namespace Halvrek::Systems::SchemaTest
