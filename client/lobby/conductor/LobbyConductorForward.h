#pragma once
// The conductors' names for the screens' headers that hold one by pointer: the conductor's own header
// brings the screen registry and the screen stack's templates to every includer.
namespace Halvrek::Client::Lobby {

class LobbyConductorUI;
class TopLobbyConductorUI;
class LobbyScreens;

}  // namespace Halvrek::Client::Lobby
