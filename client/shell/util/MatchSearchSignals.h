#pragma once
// The match search's signals: fired by the game director, heard by the lobby and declared by the
// composition root, so they live below all three.

namespace Halvrek::Client {

// Fired when a running search fails.
struct MatchSearchFailSignal {};

}  // namespace Halvrek::Client
