#pragma once
// The names of the hub's message records, for headers that pass them by reference or return them
// in a pending call: the records' own headers bring the MessagePack formatters along.
namespace Halvrek::SharedLogic::Messages {

class BattleResultData;
class BattleResults;
class CancelBattleInviteSignal;
class FriendInvite;
class FriendInvites;
class FriendStates;
class FriendlyBattleInvite;
class LeaderboardEntries;
class LeaderboardEntry;
class PlayerProfileData;
class RevokeBattleInviteSignal;
class UserData;

}  // namespace Halvrek::SharedLogic::Messages
