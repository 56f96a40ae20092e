#pragma once
// The real meta commands behind one area's meta signals, routed on a rig. Each route instantiates
// the executor's binding of its command: compiled once, in the support library, not in every test.
namespace Halvrek::Testing {

class MetaServicesRig;

// The trophy road's commands (trophies, rewards, arenas, endless rewards, migration).
void RouteTrophyRoadCommands(MetaServicesRig& rig);
// Only the trophy road's claims: arena and endless rewards, the endless rewards' index and the shown arena.
void RouteTrophyRoadClaimCommands(MetaServicesRig& rig);
// The rewarded-ads commands (views per purpose, checks, victory chests) and the auto battles by ads.
void RouteAdsCommands(MetaServicesRig& rig);
// The daily login rewards' commands (new rewards, reset, unlock, issue), without viewing them.
void RouteDailyLoginRewardCommands(MetaServicesRig& rig);
// The emoji collection and emoji deck commands.
void RouteEmojiCommands(MetaServicesRig& rig);

}  // namespace Halvrek::Testing
