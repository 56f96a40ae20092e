#pragma once
// The product battles' player: a new account's model that owns copies of the given cards.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Halvrek::Testing {
class TestHubServer;
}

namespace Halvrek::Client::Testing {

// The hub serves a new player (under the rig's new account settings) who owns these cards at grade 1.
void ServeOwnedCards(Halvrek::Testing::TestHubServer& hub, const std::vector<std::pair<std::string, int32_t>>& cards);

}  // namespace Halvrek::Client::Testing
