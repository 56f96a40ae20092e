#pragma once
// The bearer token the test hub accepts, for tests that check what reached the hub without its fixture.
namespace Halvrek::Testing {

inline constexpr const char* TestToken = "tok-9f1c2e7d-secret";

}  // namespace Halvrek::Testing
