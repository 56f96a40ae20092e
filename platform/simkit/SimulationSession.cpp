/*
 * Runs one battle on two frames: a verified one that advances only when every player's input for
 * the next tick has arrived, and a predicted one simulated from it up to the local tick. Step
 * drives both in order: peer input in, local input out, verified ticks, then the prediction. Local
 * and remote input meet in Accept, which fills the per-tick inputs that SimulateTick shows to the
 * frame through a TickView. All simulation raises into one shared event list, so each run must be
 * collected or discarded before the next. Delivery keys stop a verified tick from handing out
 * again what its prediction already delivered.
 */
#include "platform/simkit/SimulationSession.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "platform/simkit/InputMessage.h"
#include "platform/simkit/SimLog.h"

namespace Halvrek::SimKit {

namespace {
constexpr int32_t MaxPlayers = Frame::MaxPlayers;
constexpr auto NotPresentFlag = static_cast<uint32_t>(PlayerInputFlags::PlayerNotPresent);
constexpr auto RepeatableFlag = static_cast<uint32_t>(PlayerInputFlags::Repeatable);

// The first line where two frame dumps part, as "a | b".
std::string FirstDifferentLine(const std::string& a, const std::string& b) {
    size_t i = 0;
    size_t lineStart = 0;
    // Everything before i is equal in both dumps, so lineStart is the start of the same line in
    // each. For "a=1\nb=2" and "a=1\nb=3" they part at index 6 with lineStart 4, which gives "b=2
    // | b=3".
    while (i < a.size() && i < b.size() && a[i] == b[i]) {
        if (a[i] == '\n') lineStart = i + 1;
        ++i;
    }
    if (i == a.size() && i == b.size()) return "the dumps are equal";
    auto line = [lineStart](const std::string& s) {
        // One dump can stop exactly where the other goes on with a new line.
        if (lineStart >= s.size()) return std::string("(end)");
        const size_t end = s.find('\n', lineStart);
        return s.substr(lineStart, end == std::string::npos ? std::string::npos : end - lineStart);
    };
    return line(a) + " | " + line(b);
}
}  // namespace

// The input of one tick as the frame sees it while the tick runs. Players whose input has not
// arrived (predicted ticks only) get the predicted input: no command, flagged as repeated.
class SimulationSession::TickView : public ISessionInput {
public:
    TickView(const SimulationSession* session, const TickInput* input, int32_t tick)
        : session_(session), input_(input), tick_(tick) {}

    [[nodiscard]] uint32_t GetPlayerInputFlags(int32_t player) const override {
        const SlotInput* s = Slot(player);
        return s != nullptr ? s->Flags : RepeatableFlag;
    }
    [[nodiscard]] const SimulationCommand* GetPlayerCommand(int32_t player) const override {
        const SlotInput* s = Slot(player);
        return s != nullptr ? s->Command.get() : nullptr;
    }
    [[nodiscard]] const void* GetPlayerData(int32_t player, const void* typeTag) const override {
        // Looked up in the session's history rather than in this tick's slot, so data set at an
        // earlier tick stays in effect, also while the player's input for this tick is missing.
        return session_->PlayerDataAt(player, tick_, typeTag);
    }

private:
    [[nodiscard]] const SlotInput* Slot(int32_t player) const {
        if (input_ == nullptr || player < 0 || player >= static_cast<int32_t>(input_->Players.size()))
            return nullptr;
        const SlotInput& s = input_->Players[static_cast<size_t>(player)];
        // A tick's entry exists as soon as one player's input has arrived, so the other slots may
        // still be empty.
        return s.Received ? &s : nullptr;
    }

    const SimulationSession* session_;
    const TickInput* input_;
    int32_t tick_;
};

SimulationSession::SimulationSession(SessionGame game, SessionSettings settings)
    : game_(std::move(game)), settings_(std::move(settings)), events_(std::make_shared<SimEventList>()) {}

SimulationSession::~SimulationSession() {
    // Events still held by the client outlive the session; they free themselves instead of returning to the
    // pool.
    pendingVerified_.clear();
    pendingPredicted_.clear();
}

std::unique_ptr<SimulationSession> SimulationSession::Start(SessionGame game, SessionSettings settings) {
    std::unique_ptr<SimulationSession> session(new SimulationSession(std::move(game), std::move(settings)));
    std::string error;
    if (!session->Init(error)) {
        SimLog::Error(LogChannel, "the simulation does not start: {}", error);
        return nullptr;
    }
    return session;
}

bool SimulationSession::Init(std::string& error) {
    if (!game_.CreateContext) {
        error = "no context factory";
        return false;
    }
    try {
        context_ = game_.CreateContext(game_.RuntimeConfig);
    } catch (const std::exception& e) {
        error = std::string("the runtime configuration does not read: ") + e.what();
        return false;
    }
    if (!context_) {
        error = "the runtime configuration does not read";
        return false;
    }
    playerCount_ = context_->Config().PlayerCount;
    entityCapacity_ = context_->Config().EntityCapacity;
    if (playerCount_ < 1 || playerCount_ > MaxPlayers) {
        error = "player count " + std::to_string(playerCount_) + " out of range";
        return false;
    }
    auto& s = settings_;
    if (s.LocalPlayers.empty()) {
        error = "no local player";
        return false;
    }
    // Serves two checks: a slot already marked is a repeat, and a slot left unmarked belongs to a
    // remote player. With two players, local slots {0} leave slot 1 unmarked and need a transport,
    // while {0, 1} can run without one.
    std::vector<bool> local(static_cast<size_t>(playerCount_), false);
    for (int32_t p : s.LocalPlayers) {
        if (p < 0 || p >= playerCount_ || local[static_cast<size_t>(p)]) {
            error = "local player slot " + std::to_string(p) + " is out of range or repeated";
            return false;
        }
        local[static_cast<size_t>(p)] = true;
    }
    if (s.Transport == nullptr && std::find(local.begin(), local.end(), false) != local.end()) {
        error = "players that are not local need a transport";
        return false;
    }
    // The local tick runs at most MaxPredictionTicks ahead of the verified one, and its input is
    // made InputDelay ticks further on. With 8 and 2, this participant's own input reaches 10
    // ticks past the verified tick; the window must be at least 11, or Accept could refuse local
    // input.
    if (s.InputDelay < 0 || s.MaxPredictionTicks < 1 || s.SyncTestTicks < 0 || s.ChecksumInterval < 0 ||
        s.MaxInputAheadTicks < s.MaxPredictionTicks + s.InputDelay + 1) {
        error = "input delay, prediction, input window, checksum or sync-test settings out of range";
        return false;
    }

    verified_ = std::make_shared<Frame>(context_);
    verified_->SetVerified(true);
    verified_->SetEventList(events_.get());
    playerData_.resize(static_cast<size_t>(playerCount_));
    commandQueue_.resize(static_cast<size_t>(playerCount_));
    pendingPlayerData_.resize(static_cast<size_t>(playerCount_));
    // The start frame is the base of the first rollback, so the sync test can begin after
    // SyncTestTicks verified ticks.
    if (s.SyncTestTicks > 0) syncFrames_.emplace_back(verified_->Number(), *verified_);
    // Nobody can have input for the first InputDelay ticks: say so explicitly, so that peers need
    // not know this participant's delay.
    for (int32_t t = 1; t <= s.InputDelay; ++t) MakeLocalInput(verified_->Number() + t);
    return true;
}

bool SimulationSession::IsLocalPlayer(int32_t player) const {
    return std::find(settings_.LocalPlayers.begin(), settings_.LocalPlayers.end(), player) !=
           settings_.LocalPlayers.end();
}

// Only queues the command. MakeLocalInput takes one per player and tick, so three commands sent
// together go out with three consecutive inputs. Being a local player also proves the index valid,
// since Init checked those slots against the player count.
bool SimulationSession::SendCommand(int32_t player, std::unique_ptr<SimulationCommand> command) {
    if (!command || !IsLocalPlayer(player)) return false;
    if (game_.Commands.IdOf(*command) == 0) {
        const SimulationCommand& unregistered = *command;
        SimLog::Error(LogChannel, "command {} is not registered; not sent", typeid(unregistered).name());
        return false;
    }
    commandQueue_[static_cast<size_t>(player)].push_back(std::move(command));
    return true;
}

bool SimulationSession::SetPlayerData(int32_t player, std::vector<uint8_t> bytes) {
    if (!IsLocalPlayer(player) || bytes.size() > InputMessage::MaxPlayerDataBytes) return false;
    // Replaces data not sent yet, so only the last call before the next local input has an effect.
    pendingPlayerData_[static_cast<size_t>(player)] = std::move(bytes);
    return true;
}

// Feeds an input this player made earlier back into the session without sending it. It is decoded
// here just to learn its tick; Accept decodes it again and does the storing.
bool SimulationSession::ResumeLocalInput(int32_t player, const std::vector<uint8_t>& bytes) {
    if (!IsLocalPlayer(player)) return false;
    InputMessage message;
    std::string error;
    if (InputMessage::Decode(bytes, game_.Commands, entityCapacity_, message, error) == InputMessage::Result::Rejected)
        return false;
    // Accept returns nothing, so a refusal shows only as a higher rejection count.
    const int32_t before = rejections_.Messages;
    Accept(player, bytes, true);
    if (rejections_.Messages != before) return false;
    // The input for tick T is made when the local tick is T - InputDelay. With a delay of 2,
    // resuming tick 10 sets the local tick to 8, and the next Step that does not stall goes to 9
    // and makes the input for 11, leaving no gap and no repeat.
    localTick_ = std::max(localTick_, message.Tick - settings_.InputDelay);
    return true;
}

void SimulationSession::Step() {
    Receive();
    // Measured before this Step's verified ticks run. With a limit of 8, verified tick 20 and
    // local tick 28, the local tick stands still and no input is made; input that just arrived can
    // still advance the verified frame below and so end the stall for the next Step.
    stalled_ = localTick_ - VerifiedTick() >= settings_.MaxPredictionTicks;
    if (!stalled_) {
        ++localTick_;
        MakeLocalInput(localTick_ + settings_.InputDelay);
    }
    AdvanceVerified();
    UpdatePredicted();
}

void SimulationSession::Receive() {
    if (settings_.Transport == nullptr) return;
    received_.clear();
    settings_.Transport->Receive(received_);
    // Passing false makes Accept refuse a message that names a local player's slot as its sender.
    for (const TransportMessage& m : received_) Accept(m.Sender, m.Bytes, false);
    received_.clear();
}

void SimulationSession::MakeLocalInput(int32_t tick) {
    // The latest verified checksum not sent yet goes with the first local player's input.
    std::optional<InputMessage::TickChecksum> checksum;
    // Only the newest checksum goes out: when several were recorded since the last input, the
    // earlier ones are skipped.
    if (!checksums_.empty() && checksums_.back().first > lastSentChecksumTick_) {
        checksum = InputMessage::TickChecksum{checksums_.back().first, checksums_.back().second};
        lastSentChecksumTick_ = checksums_.back().first;
    }
    for (int32_t p : settings_.LocalPlayers) {
        auto& queue = commandQueue_[static_cast<size_t>(p)];
        std::unique_ptr<SimulationCommand> command;
        if (!queue.empty()) {
            command = std::move(queue.front());
            queue.pop_front();
        }
        std::optional<std::vector<uint8_t>> data = std::move(pendingPlayerData_[static_cast<size_t>(p)]);
        // A moved-from optional still holds a value, so without the reset the leftover vector
        // would go out as new player data with the next input.
        pendingPlayerData_[static_cast<size_t>(p)].reset();

        std::vector<uint8_t> bytes;
        std::string error;
        const std::vector<uint8_t>* dataPtr = data ? &*data : nullptr;
        if (!InputMessage::Encode(tick, false, dataPtr, command.get(), game_.Commands, bytes, error,
                                  checksum)) {
            // An input is worth sending even without its command, because no tick can be verified
            // until each player's input for it has arrived. The second attempt drops the command,
            // the third the player data as well. The command has already left the queue and is not
            // retried.
            SimLog::Error(LogChannel, "input of player {} for tick {}: {}; sent without its command", p, tick,
                          error);
            if (!InputMessage::Encode(tick, false, dataPtr, nullptr, game_.Commands, bytes, error,
                                      checksum) &&
                !InputMessage::Encode(tick, false, nullptr, nullptr, game_.Commands, bytes, error,
                                      checksum)) {
                continue;
            }
        }
        // Once one local player's message has carried the checksum, the others go without it.
        checksum.reset();
        if (settings_.Transport != nullptr) settings_.Transport->Send(bytes);
        // The local input takes the same road as a peer's, so every participant applies the same value.
        Accept(p, bytes, true);
    }
}

void SimulationSession::Accept(int32_t sender, const std::vector<uint8_t>& bytes, bool local) {
    // Checked first because the sender later indexes the tick's slots and the player data history.
    if (sender < 0 || sender >= playerCount_ || (!local && IsLocalPlayer(sender))) {
        ++rejections_.Messages;
        SimLog::Error(LogChannel, "input from slot {} refused: not a remote player of this battle", sender);
        return;
    }
    InputMessage message;
    std::string error;
    const InputMessage::Result result =
        InputMessage::Decode(bytes, game_.Commands, entityCapacity_, message, error);
    if (result == InputMessage::Result::Rejected) {
        ++rejections_.Messages;
        SimLog::Error(LogChannel, "input from player {} refused: {}", sender, error);
        return;
    }
    const int32_t v = VerifiedTick();
    // A tick up to the verified one is final and can take no more input; the upper bound limits
    // how many ticks inputs_ can hold. With verified tick 100 and a window of 30, ticks 101 to 130
    // are accepted.
    if (message.Tick <= v || message.Tick > v + settings_.MaxInputAheadTicks) {
        ++rejections_.Messages;
        SimLog::Error(LogChannel, "input from player {} for tick {} refused: outside ticks {}..{}", sender,
                      message.Tick, v + 1, v + settings_.MaxInputAheadTicks);
        return;
    }
    TickInput& tick = inputs_[message.Tick];
    // Sized for all players at once, so SimulateTick can index any player's slot in an existing
    // entry.
    if (tick.Players.empty()) tick.Players.resize(static_cast<size_t>(playerCount_));
    SlotInput& slot = tick.Players[static_cast<size_t>(sender)];
    // The first input for a tick wins. Taking a second one would count the player twice in
    // ReceivedCount, and the tick could then be verified while another player's input is still
    // missing.
    if (slot.Received) {
        ++rejections_.Messages;
        SimLog::Error(LogChannel,
                      "input from player {} for tick {} refused: the tick's input already arrived", sender,
                      message.Tick);
        return;
    }
    // Losing the command does not refuse the input: the slot still counts as received, so the tick
    // can complete.
    if (result == InputMessage::Result::CommandDropped) {
        ++rejections_.Commands;
        SimLog::Error(LogChannel, "command of player {} for tick {} dropped: {}", sender, message.Tick,
                      error);
    }
    slot.Received = true;
    slot.Flags = message.NotPresent ? NotPresentFlag : 0;
    slot.Command = std::move(message.Command);
    if (message.PlayerData) {
        slot.HasPlayerData = true;
        std::shared_ptr<const void> decoded;
        // Data that does not read leaves the input valid. The reason is kept in the slot, and
        // SimulateTick logs it when the tick becomes final.
        try {
            if (game_.PlayerData.Read) {
                decoded = game_.PlayerData.Read(*message.PlayerData);
                if (!decoded) slot.PlayerDataError = "the bytes do not read";
            } else {
                slot.PlayerDataError = "the battle reads no player data";
            }
        } catch (const std::exception& e) {
            slot.PlayerDataError = e.what();
        }
        if (decoded) {
            slot.PlayerDataRead = true;
            auto& history = playerData_[static_cast<size_t>(sender)];
            // Inserting at the upper bound keeps the history sorted by tick even when inputs
            // arrive out of order; PlayerDataAt and the pruning in AdvanceVerified search it by
            // bisection.
            auto at = std::upper_bound(history.begin(), history.end(), message.Tick,
                                       [](int32_t t, const auto& entry) { return t < entry.first; });
            history.insert(at, {message.Tick, std::move(decoded)});
        }
    }
    ++tick.ReceivedCount;
    // Only a tick that was already predicted makes the prediction stale. With predictions up to
    // tick 12, input for 11 forces a new run, while input for 13 is simply there when that tick is
    // reached.
    if (predictedValid_ && message.Tick <= predictedTick_) predictedDirty_ = true;
    if (message.Checksum && !local) {
        const auto [at, remote] = *message.Checksum;
        // A tick already checksummed here is compared at once and a tick still to be verified
        // waits. An older tick without a checksum, off the interval or dropped from the history,
        // is ignored.
        if (const std::optional<uint64_t> own = VerifiedChecksum(at)) {
            ComparePeerChecksum(at, sender, *own, remote);
        } else if (at > v && at <= v + settings_.MaxInputAheadTicks) {
            peerChecksums_[at].emplace_back(sender, remote);  // compared when this tick is verified here
        }
    }
}

const void* SimulationSession::PlayerDataAt(int32_t player, int32_t tick, const void* tag) const {
    // The tag must match before the untyped pointer is handed out, since the reader will treat it
    // as the type it asked for.
    if (tag == nullptr || tag != game_.PlayerData.Tag || player < 0 || player >= playerCount_) return nullptr;
    const auto& history = playerData_[static_cast<size_t>(player)];
    // Finds the last entry at or before the tick. With entries at ticks 3 and 10, tick 9 gets the
    // one from 3, tick 10 the one from 10, and tick 2 gets nullptr.
    auto at = std::upper_bound(history.begin(), history.end(), tick,
                               [](int32_t t, const auto& entry) { return t < entry.first; });
    if (at == history.begin()) return nullptr;
    return std::prev(at)->second.get();
}

// Runs one tick on any frame. primary is true only for the first verified run; predictions and
// sync-test replays pass false, so player data errors are logged once per tick. Events are left in
// the shared list for the caller to collect or discard.
void SimulationSession::SimulateTick(Frame& frame, int32_t tick, bool verified, bool primary) {
    frame.SetVerified(verified);
    frame.SetEventList(events_.get());
    const auto it = inputs_.find(tick);
    const TickInput* input = it == inputs_.end() ? nullptr : &it->second;
    const TickView view(this, input, tick);
    // Input and tick number are set before the player data callbacks, so these already see the
    // tick they belong to. The view lives on this stack frame, which is why it is detached again
    // after Update.
    frame.SetInput(&view);
    frame.SetNumber(tick);
    if (input != nullptr) {
        for (int32_t p = 0; p < playerCount_; ++p) {
            const SlotInput& slot = input->Players[static_cast<size_t>(p)];
            if (!slot.Received || !slot.HasPlayerData) continue;
            if (!slot.PlayerDataRead) {
                // Logged once, when the tick becomes final; re-simulations stay quiet.
                if (primary)
                    SimLog::Error(LogChannel, "{} player {}: {}", PlayerDataErrorText, p,
                                  slot.PlayerDataError);
                continue;
            }
            if (!game_.OnPlayerDataSet) continue;
            try {
                game_.OnPlayerDataSet(frame, p);
            } catch (const std::exception& e) {
                if (primary)
                    SimLog::Error(LogChannel, "OnPlayerDataSet of player {} failed: {}", p, e.what());
            }
        }
    }
    frame.Update();
    frame.SetInput(nullptr);
}

void SimulationSession::CollectEvents(int32_t tick, const std::shared_ptr<const Frame>& frame,
                                      std::vector<PendingEvent>& into) {
    std::vector<std::unique_ptr<SimEvent>> raised = events_->TakeAll();
    std::map<SimEventKey, int32_t> seen;
    for (auto& e : raised) {
        // Set before Key is read, because the tick is part of the key.
        e->Tick = tick;
        const SimEventKey key = e->Key();
        // Numbers equal keys within the tick as 0, 1 and so on. If a prediction delivered one such
        // event and the verified run raises two, the first is recycled as already delivered and
        // only the second is passed on.
        const DeliveryKey dk{key, seen[key]++};
        if (delivered_.count(dk) != 0) {
            events_->Recycle(std::move(e));  // already handed out from a prediction of this tick
            continue;
        }
        into.push_back(
            PendingEvent{dk, std::make_shared<const SessionEvent>(std::move(e), frame, this, events_)});
    }
}

void SimulationSession::DiscardEvents() {
    for (auto& e : events_->TakeAll()) events_->Recycle(std::move(e));
}

void SimulationSession::AdvanceVerified() {
    const int32_t n = settings_.SyncTestTicks;
    while (VerifiedTick() < localTick_) {
        const int32_t t = VerifiedTick() + 1;
        const auto it = inputs_.find(t);
        // Ticks are verified strictly in order, so the first tick that lacks any player's input
        // ends the loop, even when later ticks are complete.
        if (it == inputs_.end() || it->second.ReceivedCount < playerCount_) break;
        // Events the client still holds keep their frame: simulate on a copy of it then.
        if (verified_.use_count() > 1) {
            std::shared_ptr<Frame> next;
            // The frame replaced last time is reused by assignment once nobody else holds it;
            // otherwise a new copy is allocated. Events pending from the previous tick also hold
            // their frame, so a loop that verifies several ticks can pass through here each time.
            if (released_ != nullptr && released_.use_count() == 1) {
                next = std::move(released_);
                *next = *verified_;
            } else {
                next = std::make_shared<Frame>(*verified_);
            }
            released_ = std::move(verified_);
            verified_ = std::move(next);
        }
        // Anything left in the shared list would otherwise be collected as an event of this tick.
        DiscardEvents();
        SimulateTick(*verified_, t, true, true);
        CollectEvents(t, verified_, pendingVerified_);
        const int32_t interval = settings_.ChecksumInterval;
        // The sync test needs a checksum for every tick to compare its replay with, whatever the
        // interval, and it must be recorded before RunSyncTest looks it up.
        if (n > 0 || (interval > 0 && t % interval == 0)) RecordChecksum(t, verified_->CalculateChecksum());
        if (n > 0) RunSyncTest(t);
        predictedDirty_ = true;
        // Comes after the sync test, which replays the last n ticks from these inputs. With n = 3
        // and t = 10, entries up to tick 7 go and those from 8 on stay.
        inputs_.erase(inputs_.begin(), inputs_.upper_bound(t - n));
        peerChecksums_.erase(peerChecksums_.begin(),
                             peerChecksums_.upper_bound(t));  // ticks without a checksum here
        // Runtime-player data older than the entry in effect at the oldest tick still simulated is
        // unreachable.
        for (auto& history : playerData_) {
            auto inEffect =
                std::upper_bound(history.begin(), history.end(), t - n,
                                 [](int32_t tick, const auto& entry) { return tick < entry.first; });
            // The entry just before inEffect is the one still valid at tick t - n and must stay.
            // With entries at ticks 2, 5 and 9 and t - n = 6, only the entry from 2 is removed.
            if (inEffect - history.begin() > 1) history.erase(history.begin(), std::prev(inEffect));
        }
        // Tick t is final and is not collected again, so its delivery keys are no longer needed;
        // keys of later, still predicted ticks stay.
        delivered_.erase(delivered_.begin(),
                         delivered_.lower_bound(DeliveryKey{SimEventKey{t + 1, INT32_MIN, INT32_MIN}, 0}));
    }
}

void SimulationSession::UpdatePredicted() {
    const int32_t v = VerifiedTick();
    if (v >= localTick_) {
        predictedValid_ = false;
        predictedDirty_ = false;
        predictedTick_ = v;
        // Undelivered predictions belong to ticks that are verified by now, and the events of
        // those ticks were collected from the verified run.
        pendingPredicted_.clear();
        return;
    }
    // Starts over from the verified frame only when needed. With verified tick 20 and local tick
    // 24, a stale prediction runs 21 to 24 again, while a valid one that stands at 23 runs only
    // 24.
    if (predictedDirty_ || !predictedValid_) {
        if (predicted_) {
            *predicted_ = *verified_;
        } else {
            predicted_ = std::make_unique<Frame>(*verified_);
        }
        predictedTick_ = v;
        pendingPredicted_.clear();  // a prediction that the new one does not raise again is cancelled
    }
    DiscardEvents();
    while (predictedTick_ < localTick_) {
        const int32_t t = ++predictedTick_;
        SimulateTick(*predicted_, t, false, false);
        // No frame is attached, because the predicted frame is changed in place by the next tick
        // or the next restart.
        CollectEvents(t, nullptr, pendingPredicted_);
    }
    predictedValid_ = true;
    predictedDirty_ = false;
}

std::vector<SessionEventPtr> SimulationSession::TakeEvents() {
    std::vector<SessionEventPtr> out;
    out.reserve(pendingVerified_.size() + pendingPredicted_.size());
    for (auto& e : pendingVerified_) out.push_back(std::move(e.Event));
    for (auto& e : pendingPredicted_) {
        // Marked when handed out, not when collected, so a prediction the client never saw can be
        // dropped and raised again later. Verified events need no mark, as their tick is not
        // collected a second time.
        delivered_[e.Key] = true;
        out.push_back(std::move(e.Event));
    }
    pendingVerified_.clear();
    pendingPredicted_.clear();
    return out;
}

void SimulationSession::RecordChecksum(int32_t tick, uint64_t checksum) {
    checksums_.emplace_back(tick, checksum);
    // At least SyncTestTicks + 1 entries stay, however short the configured history, so the
    // replayed ticks still find their first-run checksums.
    const auto keep = static_cast<size_t>(std::max(settings_.ChecksumHistory, settings_.SyncTestTicks + 1));
    while (checksums_.size() > keep) checksums_.pop_front();
    if (onChecksum_) onChecksum_(tick, checksum);
    // Compares the peers' checksums waiting for this tick and drops those for earlier ticks, which
    // got no checksum here.
    for (auto it = peerChecksums_.begin(); it != peerChecksums_.end() && it->first <= tick;) {
        if (it->first == tick) {
            for (const auto& [player, remote] : it->second)
                ComparePeerChecksum(tick, player, checksum, remote);
        }
        it = peerChecksums_.erase(it);
    }
}

void SimulationSession::ComparePeerChecksum(int32_t tick, int32_t player, uint64_t local, uint64_t remote) {
    ++peerChecksumsCompared_;
    // Only the first desync is kept and logged; later comparisons are just counted.
    if (local == remote || desync_) return;
    desync_ = PeerDesync{tick, player, local, remote};
    SimLog::Error(LogChannel, "desync: verified tick {} has checksum {:016x} here and {:016x} at player {}",
                  tick, local, remote, player);
}

std::optional<uint64_t> SimulationSession::VerifiedChecksum(int32_t tick) const {
    // Checksums are recorded in rising tick order, which the binary search relies on.
    auto it = std::lower_bound(checksums_.begin(), checksums_.end(), tick,
                               [](const auto& entry, int32_t t) { return entry.first < t; });
    if (it == checksums_.end() || it->first != tick) return std::nullopt;
    return it->second;
}

// Replays the last n verified ticks from a stored frame and compares each checksum with the first
// run. With n = 3 at tick 10, frames 7 to 10 are held, 7 is the base, and ticks 8, 9 and 10 run
// again.
void SimulationSession::RunSyncTest(int32_t tick) {
    const int32_t n = settings_.SyncTestTicks;
    // The spare is the frame the previous replay ran on; overwriting it saves constructing a new
    // frame for each tick.
    if (syncSpare_) {
        *syncSpare_ = *verified_;
        syncFrames_.emplace_back(tick, std::move(*syncSpare_));
        syncSpare_.reset();
    } else {
        syncFrames_.emplace_back(tick, *verified_);
    }
    while (!syncFrames_.empty() && syncFrames_.front().first < tick - n) syncFrames_.pop_front();
    if (syncFrames_.empty() || syncFrames_.front().first != tick - n) return;  // not n ticks of history yet
    const int32_t base = syncFrames_.front().first;
    // The base frame is moved out and advanced in place, so it leaves the history, while the
    // first-run frames of the replayed ticks stay there for the dump comparison.
    Frame& frame = syncSpare_.emplace(std::move(syncFrames_.front().second));
    syncFrames_.pop_front();
    for (int32_t t = base + 1; t <= tick; ++t) {
        // Run as verified, like the first run, but not as primary. Its events were already
        // collected then, so they are discarded.
        SimulateTick(frame, t, true, false);
        DiscardEvents();
        const uint64_t actual = frame.CalculateChecksum();
        const std::optional<uint64_t> expected = VerifiedChecksum(t);
        if (expected && *expected != actual) {
            if (!syncMismatch_) {
                syncMismatch_ = SyncTestMismatch{t, *expected, actual, {}};
                for (const auto& [kept, first] : syncFrames_) {
                    if (kept == t)
                        syncMismatch_->FirstDifference = FirstDifferentLine(first.Dump(), frame.Dump());
                }
                SimLog::Error(LogChannel,
                              "sync test: tick {} differs after rolling back to tick {} (checksum {:016x}, "
                              "first run {:016x}): {}",
                              t, base, actual, *expected, syncMismatch_->FirstDifference);
            }
            // Later ticks build on the differing state, so comparing them would add nothing about
            // where it began.
            return;
        }
    }
}

}  // namespace Halvrek::SimKit
