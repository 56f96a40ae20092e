// The record formatters of the hub's messages are instantiated here, once.
#include "server/HubCalls.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <tuple>

#include "meta/model/MetaModel.h"
#include "meta/rules/settings/battle/BattleMode.h"
#include "platform/msgpack/MessagePackReader.h"
#include "platform/msgpack/MessagePackSerializer.h"
#include "platform/msgpack/MessagePackWriter.h"
#include "server/HubServer.h"
#include "server/ServerLimits.h"
#include "wire/messages/account/PlayerGameStatus.h"
#include "wire/messages/friends/CancelBattleInviteSignal.h"
#include "wire/messages/friends/CancelFriendlyBattleReason.h"
#include "wire/messages/friends/FriendInvite.h"
#include "wire/messages/friends/FriendInviteResult.h"
#include "wire/messages/friends/FriendInvites.h"
#include "wire/messages/friends/FriendStates.h"
#include "wire/messages/friends/FriendlyBattleInvite.h"
#include "wire/messages/friends/RevokeBattleInviteSignal.h"
#include "wire/messages/profile/BattleResultData.h"
#include "wire/messages/profile/BattleResults.h"
#include "wire/messages/profile/LeaderboardEntries.h"
#include "wire/messages/profile/LeaderboardEntry.h"
#include "wire/messages/profile/PlayerProfileData.h"

namespace Halvrek::Server {

namespace Messages = SharedLogic::Messages;
using Text = std::optional<std::string>;

namespace {

// Upper limit on rows asked of the store for each board, so a GetLeaderboards answer asks for at
// most two such sets.
constexpr int32_t LeaderboardRows = 100;
// Counted in bytes, not characters, and shared by user ids, regions and battle ids: 128 bytes
// pass, 129 do not.
constexpr size_t MaxIdLength = 128;

// The caller's argument does not read: an InvalidArgument answer (the server's own failures are Internal).
class ArgumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The call's argument: the value alone for one parameter, an array of them for more (missing
// trailing items keep their defaults, extra ones are skipped).
template <class... T>
std::tuple<T...> ReadArgsOrThrow(std::span<const uint8_t> bytes) {
    const auto& options = Wire::SerializerOptions::Default();
    Wire::MessagePackReader r(bytes, options.MaximumObjectGraphDepth);
    std::tuple<T...> out{};
    // A lone parameter has no array around it: LoadProfile's argument is the string itself, so no
    // array header may be read here.
    if constexpr (sizeof...(T) == 1) {
        std::get<0>(out) = Wire::MessagePackSerializer::Deserialize<std::tuple_element_t<0, std::tuple<T...>>>(r, options);
    } else {
        Wire::DepthScope depth(r);
        const uint32_t n = r.ReadArrayHeader();
        // The comma fold runs left to right, so items are taken in wire order. An item at or past
        // n is not read and keeps its value from out{}: an AcceptFriend argument of one item
        // leaves accepted false, which is a refusal.
        [&]<size_t... I>(std::index_sequence<I...>) {
            ((I < n ? void(std::get<I>(out) = Wire::MessagePackSerializer::Deserialize<T>(r, options)) : void()), ...);
        }(std::index_sequence_for<T...>{});
        // With two parameters and n = 4 this skips items 2 and 3. When the array is short the loop
        // does not run. Skipping is needed for the end check below to hold for longer arrays.
        for (uint32_t i = sizeof...(T); i < n; ++i) r.Skip();
    }
    if (!r.End()) throw std::runtime_error("bytes after the argument");
    return out;
}

// Gives every reading failure its own type. Stored records go through the same deserializer inside
// Run, and without this wrapper HandleHubCall could not tell a caller's bad argument from a stored
// record that fails to read.
template <class... T>
std::tuple<T...> ReadArgs(std::span<const uint8_t> bytes) {
    try {
        return ReadArgsOrThrow<T...>(bytes);
    } catch (const std::exception& e) {
        throw ArgumentError(std::string("the argument does not read: ") + e.what());
    }
}

template <class T>
HubReply Result(const T& value) {
    return HubReply{true, Wire::MessagePackSerializer::Serialize(value), {}, {}};
}
// 0xC0 is MessagePack nil. A call without a result still needs one complete value, because the
// answer frame has a slot for it.
HubReply Nil() { return HubReply{true, {0xC0}, {}, {}}; }
// The status of a reply counts only when ok is false, so Result and Nil leave it
// value-initialized.
HubReply Error(Hub::Status status, std::string detail) { return HubReply{false, {}, status, std::move(detail)}; }

// The order of the tests matters: the optional is checked before it is dereferenced. Callers rely
// on a true result before they use *id themselves.
bool ValidId(const Text& id) { return id && !id->empty() && id->size() <= MaxIdLength; }

// Lives for one call, on the stack of HandleHubCall, and keeps references to the service, hub,
// store and session. The acting user is me_, taken from the session, so an id in an argument can
// name another player but cannot change who is calling.
class Calls {
public:
    Calls(MetaService& service, HubServer& hub, ModelSession& session)
        : service_(service), hub_(hub), store_(service.Store()), me_(session.UserId()), session_(session) {}

    // Each case reads its argument before it changes anything, so an unreadable argument leaves
    // the store untouched. Exceptions are left to HandleHubCall, which turns them into error
    // replies.
    HubReply Run(const Hub::Call& call) {
        namespace M = Hub::Methods;
        const auto& a = call.argument;
        switch (call.methodId) {
            case M::Keepalive: return Result(true);
            // The service's bytes become the result as they are; passing them through Result would
            // encode the byte vector a second time.
            case M::LoadMetaModel: return HubReply{true, service_.LoadMetaModel(session_), {}, {}};
            case M::ApproveCommands:
            case M::ApproveCommand: {
                std::string reason;
                // The argument goes on undecoded, and the flag tells the service whether the
                // single or the plural method was called. Only Malformed becomes an error reply;
                // any other outcome but Approved is a successful reply carrying false.
                const auto outcome = service_.ApproveCommands(session_, a, call.methodId == M::ApproveCommand, reason);
                if (outcome == MetaService::Approval::Malformed) return Error(Hub::Status::InvalidArgument, reason);
                return Result(outcome == MetaService::Approval::Approved);
            }
            case M::UpdateGameStatus: {
                const auto [status] = ReadArgs<Messages::PlayerGameStatus>(a);
                // The value comes from the wire and need not be a named enumerator. It is checked
                // here because Profile later casts the stored presence back to the enum without a
                // test.
                if (static_cast<int32_t>(status) < 0 || static_cast<int32_t>(status) > 3)
                    return Error(Hub::Status::InvalidArgument, "not a game status");
                service_.SetPresence(me_, static_cast<int32_t>(status));
                store_.TouchAccount(me_, Wire::DateTime::UtcNow().Ticks());
                return Nil();
            }
            case M::AddLeaderboardEntry: {
                auto [entry] = ReadArgs<Messages::LeaderboardEntry>(a);
                // A player writes only their own row, with the trophies the server holds for them.
                entry.userId = me_;
                entry.trophyPoints = service_.StoredTrophies(me_);
                // The default has to be set before the next line, which dereferences the region. A
                // null or empty region therefore lands in the row for "Global".
                if (!entry.region || entry.region->empty()) entry.region = std::string("Global");
                if (entry.region->size() > MaxIdLength) return Error(Hub::Status::InvalidArgument, "the region is too long");
                // The entry is serialized after the replacements above, so the stored bytes agree
                // with the user, region and trophies passed beside them. Rows later sends those
                // bytes' content to other players.
                store_.PutLeaderboardEntry(
                    {me_, *entry.region, entry.trophyPoints, Wire::MessagePackSerializer::Serialize(entry)});
                return Result(true);
            }
            case M::GetLeaderboards: {
                const auto [region] = ReadArgs<Text>(a);
                Messages::LeaderboardEntries boards;
                // The "Global" board is asked for with no region and is present in every answer.
                boards.values->InsertOrAssign("Global", Rows(store_.Leaderboard(std::nullopt, LeaderboardRows)));
                // A second board is added only for another region: "EU" gives two boards, while
                // null, empty or "Global" gives one. Without the last test, "Global" would be
                // replaced by the rows of a query for that region.
                if (region && !region->empty() && *region != "Global")
                    boards.values->InsertOrAssign(*region, Rows(store_.Leaderboard(region, LeaderboardRows)));
                return Result(boards);
            }
            case M::LoadProfile: {
                const auto [userId] = ReadArgs<Text>(a);
                // A null or empty id means the caller's own profile.
                const std::string who = userId && !userId->empty() ? *userId : me_;
                auto profile = Profile(who);
                if (!profile) return Error(Hub::Status::InvalidArgument, "no such player");
                return Result(*profile);
            }
            case M::SaveBattleResult: {
                const auto [result] = ReadArgs<Messages::BattleResultData>(a);
                if (result.battleId && result.battleId->size() > MaxIdLength)
                    return Error(Hub::Status::InvalidArgument, "the battle id is too long");
                // The result is encoded anew instead of storing the argument as it came, so the
                // size limit applies to the bytes that are kept, and fields the record does not
                // know do not count.
                auto bytes = Wire::MessagePackSerializer::Serialize(result);
                if (bytes.size() > Limits::BattleResultBytes) return Error(Hub::Status::InvalidArgument, "the battle result is too large");
                // A missing battle id is stored as an empty string. The last argument is the same
                // limit that LoadBattleResults uses when it asks for the results back.
                store_.AddBattleResult(me_, result.battleId.value_or(""), UnixMs(), bytes, Limits::BattleResultsKept);
                return Result(true);
            }
            case M::LoadBattleResults: {
                Messages::BattleResults results;
                // Creates the list up front, so that a player without results gets an empty list
                // and not a null one.
                results.values.emplace();
                for (const auto& bytes : store_.BattleResults(me_, Limits::BattleResultsKept))
                    results.values->push_back(Wire::MessagePackSerializer::Deserialize<Messages::BattleResultData>(bytes));
                return Result(results);
            }
            case M::GetFriends: return Result(Friends());
            case M::GetFriendInvites: return Result(Invites());
            case M::InviteFriend: {
                const auto [userId] = ReadArgs<Text>(a);
                // A bad id, the caller's own id and an unknown player all give the same answer.
                // The length test comes first, so an overlong id does not reach the store.
                if (!ValidId(userId) || *userId == me_ || !store_.FindAccount(*userId))
                    return Result(Messages::FriendInviteResult::NotExists);
                // The invitation is stored before anyone is told. When the store does not add it,
                // no callback goes out, so repeated calls do not notify the player again.
                if (!store_.AddFriendInvite(me_, *userId)) return Result(Messages::FriendInviteResult::AlreadySent);
                Messages::FriendInvite invite;
                invite.requestUserId = me_;
                if (auto p = Profile(me_)) invite.profileData = std::move(*p);
                invite.isOnline = true;
                invite.lastPlayedTime = Wire::DateTime::UtcNow();
                // The result of Push is not needed: a player who is offline now finds the stored
                // invitation through GetFriendInvites.
                hub_.Push(*userId, Hub::WriteCallback(Hub::Callbacks::OnRequestAddFriend,
                                                      Wire::MessagePackSerializer::Serialize(invite)));
                return Result(Messages::FriendInviteResult::Success);
            }
            case M::AcceptFriend: {
                const auto [userId, accepted] = ReadArgs<Text, bool>(a);
                if (!ValidId(userId)) return Error(Hub::Status::InvalidArgument, "no such invitation");
                // The store's arguments are the inviter and then the one who answers, here the
                // caller. The store is called first so that a refusal is recorded too; the inviter
                // hears only of an acceptance that the store confirmed.
                if (store_.AnswerFriendInvite(*userId, me_, accepted) && accepted)
                    hub_.Push(*userId, Hub::WriteCallback(Hub::Callbacks::OnFriendRequestAccepted,
                                                          Wire::MessagePackSerializer::Serialize(Text(me_))));
                return Nil();
            }
            case M::RemoveFriend: {
                const auto [userId] = ReadArgs<Text>(a);
                // An invalid id answers false, without a call to the store.
                return Result(ValidId(userId) && store_.RemoveFriend(me_, *userId));
            }
            case M::InviteFriendlyBattle: {
                // The five items are positional, so the order of these types is part of the wire
                // format. A short array leaves the last ones at null, zero or the enum's zero
                // value.
                const auto [userId, roomId, timeout, mode, location] =
                    ReadArgs<Text, Text, int32_t, SharedLogic::PlayerData::CardsData::BattleMode, Text>(a);
                // A player who is not a friend gives false, the same answer as a friend who is not
                // connected.
                if (!ValidId(userId) || !IsFriend(*userId)) return Result(false);
                Messages::FriendlyBattleInvite invite;
                const auto me = Profile(me_);
                if (me) {
                    invite.trophyPoints = me->trophyPoints;
                    invite.sourceExperience = me->experience;
                    invite.nickname = me->nickname;
                    invite.avatarId = me->avatar;
                }
                invite.sourceUserId = me_;
                invite.targetUserId = userId;
                invite.roomId = roomId;
                invite.timeout = timeout;
                invite.battleMode = mode;
                invite.locationCode = location;
                // The invitation is not stored, so it reaches only streams open now. The result is
                // true when the friend had at least one, which does not mean the message has been
                // read.
                return Result(hub_.Push(*userId, Hub::WriteCallback(Hub::Callbacks::OnFriendlyBattleInviteArrived,
                                                                    Wire::MessagePackSerializer::Serialize(invite))));
            }
            case M::CancelFriendlyBattle: {
                const auto [userId, reason] = ReadArgs<Text, Messages::CancelFriendlyBattleReason>(a);
                // The caller gets nil whether or not a signal was sent, so a cancellation for
                // someone who is not a friend is passed over silently.
                if (ValidId(userId) && IsFriend(*userId)) {
                    Messages::CancelBattleInviteSignal signal;
                    signal.cancelledUserId = me_;
                    signal.reason = reason;
                    hub_.Push(*userId, Hub::WriteCallback(Hub::Callbacks::OnFriendlyBattleCancelled,
                                                          Wire::MessagePackSerializer::Serialize(signal)));
                }
                return Nil();
            }
            case M::RevokeFriendlyBattle: {
                const auto [userId] = ReadArgs<Text>(a);
                if (ValidId(userId) && IsFriend(*userId)) {
                    Messages::RevokeBattleInviteSignal signal;
                    signal.requestUserId = me_;
                    hub_.Push(*userId, Hub::WriteCallback(Hub::Callbacks::OnFriendlyBattleRevoked,
                                                          Wire::MessagePackSerializer::Serialize(signal)));
                }
                return Nil();
            }
            case M::ConfirmPurchase:
                return Error(Hub::Status::Unimplemented, "the local server has no store to confirm purchases with");
            // An unknown id fails this call alone; the stream stays open for the next one.
            default: return Error(Hub::Status::Unimplemented, "unknown method " + std::to_string(call.methodId));
        }
    }

private:
    // Keeps the store's order and yields an empty list, not a null one, for a board without rows.
    // One entry that does not deserialize fails the whole call as Internal.
    static SharedLogic::RecordArray<Messages::LeaderboardEntry> Rows(const std::vector<LeaderboardRow>& rows) {
        SharedLogic::RecordArray<Messages::LeaderboardEntry> out;
        out.emplace();
        for (const auto& row : rows)
            out->push_back(Wire::MessagePackSerializer::Deserialize<Messages::LeaderboardEntry>(row.entry));
        return out;
    }

    // Builds the profile in layers: account, connection and presence, leaderboard row, stored
    // model. Later layers overwrite earlier ones, so FillFromModel has to come last. Only a
    // missing account gives no profile; the other sources may be absent.
    std::optional<Messages::PlayerProfileData> Profile(const std::string& userId) {
        const auto account = store_.FindAccount(userId);
        if (!account) return std::nullopt;
        Messages::PlayerProfileData p;
        p.userId = userId;
        p.isOnline = hub_.IsOnline(userId);
        const auto presence = service_.Presence(userId);
        // Presence and connection are separate sources: a connected player with no presence
        // recorded shows isOnline true together with the status Offline.
        p.gameStatus = presence ? static_cast<Messages::PlayerGameStatus>(*presence) : Messages::PlayerGameStatus::Offline;
        p.lastTimePlayed = Wire::DateTime(account->lastPlayedTicks, Wire::DateTimeKind::Utc);
        p.nickname = account->name;
        p.avatar = std::to_string(account->avatar);
        if (const auto row = store_.LeaderboardRowOf(userId)) {
            const auto entry = Wire::MessagePackSerializer::Deserialize<Messages::LeaderboardEntry>(row->entry);
            // The row holds one trophy figure, so it stands for both the current and the best
            // until the model gives better ones.
            p.trophyPoints = p.maxTrophyPoints = entry.trophyPoints;
            p.experience = entry.experience;
        }
        FillFromModel(userId, p);
        return p;
    }

    // The player's standing from the stored model: statistics, arenas, decks, cards, trophies and their
    // best, experience. A player without a stored model keeps the leaderboard's figures.
    void FillFromModel(const std::string& userId, Messages::PlayerProfileData& p) {
        const auto stored = store_.LoadModel(userId);
        if (!stored) return;
        SharedLogic::MetaModels::MetaModel model;
        // A model that does not read counts as no model. If the exception went on, one such friend
        // would make the whole friend list of another player fail.
        try {
            model = Wire::MessagePackSerializer::Deserialize<SharedLogic::MetaModels::MetaModel>(stored->bytes);
        } catch (const std::exception&) {
            return;
        }
        if (model.gameStatistics) p.gameStatistics = model.gameStatistics;
        if (model.deckSets) p.deckSets = model.deckSets->DeckSets;
        if (model.collection) p.cards = model.collection->Cards;
        // Each part of the model may be missing, and a missing part leaves the figure set before.
        // The early returns below skip only what hangs on the missing part.
        if (!model.gameProgression) return;
        const auto& progression = *model.gameProgression;
        if (progression.ExperienceModel) p.experience = progression.ExperienceModel->points;
        if (!progression.TrophyRoadModel) return;
        const auto& road = *progression.TrophyRoadModel;
        p.arenaModels = road.ArenaModels;
        if (road.Trophies) p.trophyPoints = road.Trophies->Value;
        // The best is never shown below the current figure: 500 trophies with a recorded maximum
        // of 450 give 500, and with no recorded maximum also 500.
        p.maxTrophyPoints = std::max(p.trophyPoints, road.MaximumAchievedTrophies ? road.MaximumAchievedTrophies->Value : 0);
    }

    // A friendship is one row whose direction shows who invited whom, so either side may hold the
    // other player. Rows still in the invited state do not count.
    bool IsFriend(const std::string& userId) {
        for (const auto& row : store_.FriendRows(me_))
            if (row.state == FriendState::Friends && (row.fromUserId == userId || row.toUserId == userId)) return true;
        return false;
    }

    Messages::FriendStates Friends() {
        Messages::FriendStates out;
        for (const auto& row : store_.FriendRows(me_)) {
            if (row.state != FriendState::Friends) continue;
            // The friend is the side that is not the caller: a row from A to B gives A when B
            // asks.
            const std::string other = row.fromUserId == me_ ? row.toUserId : row.fromUserId;
            auto profile = Profile(other);
            // A row whose account no longer exists is left out, and the rest of the list is still
            // sent.
            if (!profile) continue;
            Messages::FriendState s;
            s.userId = other;
            s.isOnline = profile->isOnline;
            s.gameStatus = profile->gameStatus;
            s.lastTimePlayed = profile->lastTimePlayed;
            // Moved last, because the lines above still read from the profile.
            s.profileData = std::move(*profile);
            out.friendStates->push_back(std::move(s));
        }
        return out;
    }

    Messages::FriendInvites Invites() {
        Messages::FriendInvites out;
        out.friendInvites.emplace();
        for (const auto& row : store_.FriendRows(me_)) {
            // Only invitations waiting for the caller's answer are listed; those the caller sent
            // are passed over.
            if (row.state != FriendState::Invited || row.toUserId != me_) continue;
            auto profile = Profile(row.fromUserId);
            if (!profile) continue;
            Messages::FriendInvite invite;
            invite.requestUserId = row.fromUserId;
            invite.isOnline = profile->isOnline;
            invite.lastPlayedTime = profile->lastTimePlayed;
            invite.profileData = std::move(*profile);
            out.friendInvites->push_back(std::move(invite));
        }
        return out;
    }

    MetaService& service_;
    HubServer& hub_;
    ServerStore& store_;
    std::string me_;
    ModelSession& session_;
};

}  // namespace

// Turns exceptions into replies. ArgumentError has to be caught before std::exception, its base,
// or every bad argument would be reported as Internal. The caller is told what was wrong with an
// argument, but the other two handlers send fixed texts, so messages from the store or the
// deserializer do not reach the client.
HubReply HandleHubCall(MetaService& service, HubServer& hub, ModelSession& session, const Hub::Call& call) {
    try {
        return Calls(service, hub, session).Run(call);
    } catch (const ArgumentError& e) {
        return Error(Hub::Status::InvalidArgument, e.what());
    } catch (const StoreError&) {
        return Error(Hub::Status::Internal, "the server's store failed");
    } catch (const std::exception&) {
        return Error(Hub::Status::Internal, "the server failed on this call");
    }
}

}  // namespace Halvrek::Server
