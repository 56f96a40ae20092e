/*
 * Plays a script until its battle ends and checks that two simulations of it agree. With two
 * players each has a session of its own, joined by an in-process hub; against the computer two
 * unconnected sessions both play player 0. The two loops share one pattern: hand over what is due
 * at the next tick, step the sessions, record their events, then report the newly verified ticks.
 * Once both sides hold a result the loop ends with the third such round, or it stops at a tick
 * limit. ReportEnd then compares checksums, events, card reports and results, and picks the exit
 * code.
 */
#include "BattleRunner.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "DefaultBattle.h"
#include "EventText.h"
#include "platform/simkit/InProcessTransport.h"
#include "platform/simkit/SimulationSession.h"
#include "sim/rules/armies/ArmyHelper.h"
#include "sim/rules/battle/commands/ApplyCardCommand.h"
#include "sim/rules/battle/commands/SetSquadOrderCommand.h"
#include "sim/rules/battle/commands/TapTutorialStepCommand.h"
#include "sim/schema/components/OrderType.h"
#include "sim/schema/frame/events/EventApplyCardTutorial.h"
#include "sim/schema/frame/events/EventSetSquadCancelOrderTutorial.h"
#include "sim/schema/frame/events/EventSetSquadOrderAttackTutorial.h"
#include "sim/schema/frame/events/EventSetSquadOrderMovementTutorial.h"
#include "sim/schema/frame/events/EventShowDescriptionTutorial.h"
#include "sim/schema/frame/events/EventShowSquadInfoTutorial.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/schema/frame/events/EventOnBattleEnded.h"
#include "sim/schema/frame/events/EventSetCardsExperience.h"
#include "sim/schema/frame/events/EventSetMostEffectiveCards.h"
#include "sim/setup/BattleSession.h"

namespace Halvrek::App {

namespace {

// The checksums and the dump that the options ask for, for every tick verified since the last call.
void ReportVerified(const SimKit::SimulationSession& session, const RunOptions& options, int32_t& reported, std::ostream& out) {
    // The caller keeps the counter between calls, so no tick is skipped or printed twice when
    // several become verified at once. With reported at 13 and the verified tick at 16, this
    // passes 14, 15 and 16 and prints the checksum of 15. The counter moves on even when checksums
    // are off.
    for (; reported < session.VerifiedTick(); ++reported) {
        const int32_t tick = reported + 1;
        if (options.PrintChecksums && tick % RunOptions::ChecksumEvery == 0) {
            // A tick for which the session gives no checksum is passed over without a line.
            if (const std::optional<uint64_t> sum = session.VerifiedChecksum(tick))
                out << fmt::format("checksum {} {:016x}\n", tick, *sum);
        }
    }
    if (options.DumpAtTick >= 0 && session.VerifiedTick() == options.DumpAtTick) {
        out << "dump of tick " << options.DumpAtTick << "\n" << session.VerifiedFrame().Dump();
    }
}

using SimKit::SimulationSession;

// The names are looked up by the number of the enum value, so their order must follow the enum. A
// negative number turns into a huge index in the cast and ends as "unknown", like one past the
// end.
std::string_view FinishTypeName(Systems::BattleFinishType type) {
    constexpr std::array<std::string_view, 8> names{"Error",  "Time",      "Extermination", "Flags",
                                                    "Points", "Commander", "Portal",        "Concede"};
    const auto i = static_cast<size_t>(type);
    return i < names.size() ? names[i] : std::string_view("unknown");
}

// Draw is tested before the sign, so it keeps its own word whatever its number is. Any other
// negative number reads as no winner.
std::string WinnerText(int32_t winner) {
    if (winner == Systems::BattleResultInfo::Draw) return "draw";
    if (winner < 0) return "none";
    return fmt::format("player {}", winner);
}

// The end-of-battle card report of one side: each card of the deck with its plays, efficiency and
// experience, read from the frame the experience event was raised on.
std::string CardReport(const SimKit::SessionEvent& e, const Systems::EventSetCardsExperience& experience,
                       const std::string& mostEffective) {
    // Without the frame the event was raised on there is nothing to resolve the cards against, so
    // this side adds no text.
    if (e.RaisedFrame() == nullptr) return {};
    SimKit::Frame frame = *e.RaisedFrame();
    SimKit::EntityHandle armyEntity;
    Systems::Army army;
    Systems::ArmyHelper::TryGetArmy(frame, experience.PlayerIndex, armyEntity, army);
    std::string text = fmt::format("cards of player {} (most effective: {}):\n", experience.PlayerIndex,
                                   mostEffective.empty() ? "none" : mostEffective);
    for (const Systems::CardExperience& card : e.ReadList(experience.Cards)) {
        SimKit::FixedPoint efficiency;
        // A card without an entry keeps the default value. If a card had several entries, the last
        // one would count, because the loop does not stop at a match.
        for (const Systems::CardEfficiency& entry : frame.ResolveList(army.CardEfficiencies())) {
            if (entry.Card == card.Card) efficiency = entry.Value;
        }
        // A card whose settings are not found is still listed, with "?" for its code, so its
        // numbers are not lost from the comparison of the two reports.
        const auto* settings = frame.FindAsset<Systems::CardSettings>(card.Card.Id);
        text += fmt::format("  {:<14} played {}  efficiency {}  experience {}\n",
                            settings != nullptr ? settings->Code : std::string("?"), card.AmountApplied,
                            Decimal(efficiency), Decimal(card.Value));
    }
    return text;
}

// One of the two simulations being compared, with what it delivered. The session is given a raw
// pointer to the transport, so the transport is declared first: members are destroyed in reverse
// order, and the session goes before it. Against the computer the transport stays null. The result
// is empty until the end event arrives, which is how the loops know that a side has finished.
struct Participant {
    std::unique_ptr<SimKit::InProcessTransport> transport;
    std::unique_ptr<SimulationSession> session;
    std::vector<std::pair<int32_t, int32_t>> events;  // (tick, id) as delivered
    std::optional<Systems::BattleResultInfo> result;
    int32_t endTick = -1;
    // Indexed by side, and filled by an event of its own before the card report can name the
    // cards.
    std::array<std::string, 2> mostEffective;
    std::string cardReport;
};

// Sends the command to the session through its own bytes, so each session gets its own copy.
void SendCopy(SimulationSession& session, int32_t player, const SimKit::SimulationCommand& command) {
    SimKit::BitBuffer bytes = SimKit::BitBuffer::ForWriting();
    // Serialize is one non-const method for both directions, and the buffer decides which. This
    // one is opened for writing, so the command is only read; the cast lets a const command
    // through.
    const_cast<SimKit::SimulationCommand&>(command).Serialize(bytes);
    // The id gives a new command of the same type, whose fields are then filled from the bytes.
    // The script's own object stays with the script, so the same line can be sent to both runs.
    auto copy = session.Commands().Create(session.Commands().IdOf(command));
    SimKit::BitBuffer in = SimKit::BitBuffer::ForReading(bytes.ToArray());
    copy->Serialize(in);
    session.SendCommand(player, std::move(copy));
}

// Keeps what the report needs of one delivered event: its id, the result, the card report.
void Record(Participant& part, const SimKit::SessionEventPtr& e) {
    // Each event is noted, including those that are not used below, because ReportEnd compares the
    // full lists in order of delivery.
    part.events.push_back({e->Tick(), e->Id()});
    if (const auto* end = e->As<Systems::EventOnBattleEnded>()) {
        part.result = end->result;
        part.endTick = e->Tick();
    }
    if (const auto* best = e->As<Systems::EventSetMostEffectiveCards>()) {
        // This has to arrive before the experience events: CardReport takes the name at the moment
        // it is called, and an empty one prints as "none".
        part.mostEffective = {best->MostEffectiveCardTeam0, best->MostEffectiveCardTeam1};
    }
    if (const auto* cards = e->As<Systems::EventSetCardsExperience>()) {
        // Any index other than 1 counts as side 0, which keeps the access inside the two-element
        // array.
        const size_t side = cards->PlayerIndex == 1 ? 1 : 0;
        // Appended, not assigned, so the reports of both players can end up in one text.
        part.cardReport += CardReport(*e, *cards, part.mostEffective[side]);
    }
}

// The end of a battle played twice: its result and card report, then whether the two agree on the
// last tick both verified, on what they delivered and on the result.
int ReportEnd(const std::array<Participant, 2>& pair, std::string_view who, std::string_view both, std::ostream& out,
              std::ostream& err) {
    // One missing result is enough for the battle to count as not ended; the comparison below
    // needs both.
    if (!pair[0].result || !pair[1].result) {
        err << fmt::format("halvrek battle: the battle did not end by tick {}\n", pair[0].session->LocalTick());
        return 1;
    }
    // Result and cards are printed from the first side only. That they hold for the second as well
    // is settled by the comparison further down.
    const Systems::BattleResultInfo& r = *pair[0].result;
    out << fmt::format("result: {}, winner {}{}\n", FinishTypeName(r.FinishType), WinnerText(r.IdWinner),
                       r.BattleNotStartedCorrectly ? " (the battle did not start correctly)" : "");
    out << pair[0].cardReport;
    // The two may have verified up to different ticks, and checksums mean something only for the
    // same tick. With 905 and 903 the comparison is made at 903.
    const int32_t tick = std::min(pair[0].session->VerifiedTick(), pair[1].session->VerifiedTick());
    const std::optional<uint64_t> a = pair[0].session->VerifiedChecksum(tick);
    const std::optional<uint64_t> b = pair[1].session->VerifiedChecksum(tick);
    // A checksum that is not available counts as a disagreement, and the message shows it as
    // zeros. Equal checksums alone do not suffice: the events with their ticks, the card reports
    // and the results must match too.
    if (!a || !b || *a != *b || pair[0].events != pair[1].events || pair[0].cardReport != pair[1].cardReport ||
        !(*pair[0].result == *pair[1].result)) {
        err << fmt::format("halvrek battle: {} disagree at tick {} ({:016x} / {:016x})\n", who, tick, a.value_or(0),
                           b.value_or(0));
        return 1;
    }
    out << fmt::format("checksum: tick {} {:016x} ({})\n", tick, *a, both);
    return 0;
}

// The same "index:version" form that a script takes, so index 12 with version 3 gives "12:3" and a
// printed order can be copied into a script line.
std::string EntityText(SimKit::EntityHandle e) { return fmt::format("{}:{}", e.Index, e.Version); }

// Player 0's answers to the tutorial's prompts: each prompt (by its step code) is answered once,
// on the tick after it came.
class TutorialAnswers {
public:
    // Tells the prompts apart by their event type and leaves other events alone. Each branch
    // passes the step code, a text in the script's grammar for the output, and a callable that
    // makes the command. The callables hold copies of the values, not the event.
    void See(const SimKit::SimEvent& event) {
        using namespace Systems;
        if (const auto* a = dynamic_cast<const EventApplyCardTutorial*>(&event)) {
            // Plays the slot the prompt names at a fixed place, x 0, y 0, z -10. The text and the
            // command are written separately, so a change to one needs the same change in the
            // other.
            Prompt(a->Code, fmt::format("card {} 0 0 -10", a->SlotID), [slot = a->SlotID] {
                auto c = std::make_shared<Commands::ApplyCardCommand>();
                c->SlotID = slot;
                c->HasTargetPosition = true;
                c->TargetPosition = SimKit::FixedVector3{SimKit::FixedPoint::Zero, SimKit::FixedPoint::Zero, SimKit::FixedPoint::FromInt(-10)};
                return std::shared_ptr<SimKit::SimulationCommand>(c);
            });
        } else if (const auto* d = dynamic_cast<const EventShowDescriptionTutorial*>(&event)) {
            Prompt(d->Code, "tap", Tap);
        } else if (const auto* i = dynamic_cast<const EventShowSquadInfoTutorial*>(&event)) {
            Prompt(i->Code, "tap", Tap);
        } else if (const auto* m = dynamic_cast<const EventSetSquadOrderMovementTutorial*>(&event)) {
            Prompt(m->Code, fmt::format("order {} movement {} {} {}", EntityText(m->CardEntity), Decimal(m->TargetPosition.X),
                                        Decimal(m->TargetPosition.Y), Decimal(m->TargetPosition.Z)),
                   [e = m->CardEntity, p = m->TargetPosition] { return Order(e, OrderType::Movement, p, {}); });
        } else if (const auto* k = dynamic_cast<const EventSetSquadOrderAttackTutorial*>(&event)) {
            // An attack is aimed at a squad, so the position is left at its default and the text
            // shows it as 0 0 0.
            Prompt(k->Code, fmt::format("order {} attack 0 0 0 {}", EntityText(k->CardEntity), EntityText(k->TargetCardEntity)),
                   [e = k->CardEntity, t = k->TargetCardEntity] { return Order(e, OrderType::Attack, {}, t); });
        } else if (const auto* c = dynamic_cast<const EventSetSquadCancelOrderTutorial*>(&event)) {
            Prompt(c->Code, fmt::format("order {} cancel 0 0 0", EntityText(c->CardEntity)),
                   [e = c->CardEntity] { return Order(e, OrderType::Cancel, {}, {}); });
        }
    }
    // The answer due now, if any.
    std::optional<std::pair<std::string, std::shared_ptr<SimKit::SimulationCommand>>> Take() {
        // Hands the answer over once. Moving from an optional leaves it engaged with an emptied
        // value, so without the reset the next call would return a null command.
        if (!pending_) return std::nullopt;
        auto answer = std::move(pending_);
        pending_.reset();
        return answer;
    }

private:
    template <class Make>
    void Prompt(const std::string& code, std::string text, Make make) {
        // The same prompt may be raised again; its code is then found here and no second command
        // is made. The code is noted before the answer is sent.
        if (std::find(answered_.begin(), answered_.end(), code) != answered_.end()) return;
        answered_.push_back(code);
        pending_ = std::make_pair(std::move(text), make());
    }
    static std::shared_ptr<SimKit::SimulationCommand> Tap() { return std::make_shared<Commands::TapTutorialStepCommand>(); }
    // Cancel and movement pass an empty handle as the target, attack passes an empty position. The
    // order travels as the plain number of its enum value.
    static std::shared_ptr<SimKit::SimulationCommand> Order(SimKit::EntityHandle squad, Systems::OrderType order,
                                                            SimKit::FixedVector3 position, SimKit::EntityHandle target) {
        auto c = std::make_shared<Commands::SetSquadOrderCommand>();
        c->SquadEntity = squad;
        c->IdOrder = static_cast<int32_t>(order);
        c->TargetPosition = position;
        c->TargetSquadEntity = target;
        return c;
    }

    std::vector<std::string> answered_;
    std::optional<std::pair<std::string, std::shared_ptr<SimKit::SimulationCommand>>> pending_;
};

// Player 0 against the computer: one player, played by two independent sessions with a sync test.
int RunAgainstComputer(const Script& script, const std::string& scriptName, std::ostream& out, std::ostream& err,
                       const RunOptions& options) {
    // Looks through the whole script before anything is built, so a line for player 1 is refused
    // as bad input with its line number and not in the middle of a battle.
    for (const ScriptLine& line : script.Lines) {
        if (line.Player != 0) {
            err << fmt::format("halvrek battle: {}:{}: player 1 is the computer in this battle\n", scriptName, line.Line);
            return 2;
        }
    }
    const bool tutorial = options.Against == RunOptions::Opponent::Tutorial;
    std::string error;
    // The tutorial's configuration takes neither the mode nor the number of battles; both count
    // only for the plain battle against the computer.
    const Systems::RuntimeConfig runtime = tutorial ? DefaultBattle::TutorialConfig() : DefaultBattle::VsComputerConfig(options.Mode, options.Battles);
    const std::optional<std::vector<uint8_t>> config = Systems::RuntimeConfig::ToByteArray(runtime, &error);
    if (!config) {
        err << "halvrek battle: " << error << "\n";
        return 1;
    }
    const std::shared_ptr<const SimKit::AssetDatabase> assets = DefaultBattle::Assets(error);
    if (assets == nullptr) {
        err << "halvrek battle: the built-in content does not load: " << error << "\n";
        return 1;
    }
    std::array<Participant, 2> runs;
    for (Participant& run : runs) {
        SimKit::SessionSettings settings;
        // Both sessions play player 0 and have no transport: they are two separate runs of one
        // battle, not two ends of a link.
        settings.LocalPlayers = {0};
        settings.InputDelay = 0;
        settings.SyncTestTicks = BattleRunner::SyncTestTicks;
        SimKit::SimulationConfig sim = DefaultBattle::Simulation();
        // The computer is not counted as a player of the simulation, so there is input from one
        // player only.
        sim.PlayerCount = 1;
        run.session = SimulationSession::Start(Systems::BattleSession::CreateGame(*config, assets, sim), settings);
        if (run.session == nullptr) {
            err << "halvrek battle: the session did not start\n";
            return 1;
        }
        Systems::RuntimePlayer player = DefaultBattle::Player(0);
        run.session->SetPlayerData(0, *Systems::RuntimePlayer::ToByteArray(player));
    }
    out << fmt::format("battle: {} ({} script lines), player 0 against the computer{}, tick 1/15 s, sync test {} ticks\n",
                       scriptName, script.Lines.size(), tutorial ? " in the tutorial" : "", BattleRunner::SyncTestTicks);

    TutorialAnswers answers;
    size_t next = 0;
    // The longer of two limits applies. A last line at tick 10 gives 910 against 5400, so the
    // battle may run to 5400; a last line at tick 5000 gives 5900.
    const int32_t lastTick = std::max(script.LastTick() + BattleRunner::GraceTicks, BattleRunner::ComputerBattleTicks);
    int32_t reported = 0;
    int32_t settled = 0;
    while (runs[0].session->LocalTick() < lastTick && settled < 3) {
        // Taken from the first run and used for both, which holds because each round steps both
        // once and gives them the same input.
        const int32_t tick = runs[0].session->LocalTick() + 1;
        std::vector<std::pair<std::string, std::shared_ptr<SimKit::SimulationCommand>>> due;
        // Takes every line up to and including this tick, and the cursor never goes back. One
        // cursor is enough, since all lines belong to player 0.
        for (; next < script.Lines.size() && script.Lines[next].Tick <= tick; ++next) {
            const ScriptLine& line = script.Lines[next];
            if (line.Deck) {
                out << fmt::format("tick {:5}  player 0  {}\n", tick, line.Text);
                for (Participant& run : runs) {
                    // A deck is player data, not a command, and goes to both runs at once. The
                    // commands wait in the list, so a deck line takes effect before all commands
                    // of its tick, even those written above it.
                    Systems::RuntimePlayer data = DefaultBattle::Player(0, *line.Deck);
                    run.session->SetPlayerData(0, *Systems::RuntimePlayer::ToByteArray(data));
                }
            } else {
                due.emplace_back(line.Text, line.Command);
            }
        }
        if (options.AnswerTutorial) {
            // Asked for before the step, so this is the answer to a prompt seen in an earlier
            // round. It goes after the script's commands of the same tick.
            if (auto answer = answers.Take()) due.push_back(std::move(*answer));
        }
        for (const auto& [text, command] : due) {
            out << fmt::format("tick {:5}  player 0  {}\n", tick, text);
            for (Participant& run : runs) SendCopy(*run.session, 0, *command);
        }
        // The events of both runs are recorded for the comparison, but only the first run prints
        // them and feeds the tutorial answers. The second gets those same answers through the
        // shared list, so the runs cannot drift apart by answering differently.
        for (size_t r = 0; r < runs.size(); ++r) {
            Participant& run = runs[r];
            run.session->Step();
            for (const SimKit::SessionEventPtr& e : run.session->TakeEvents()) {
                Record(run, e);
                if (r == 0) {
                    out << fmt::format("tick {:5}  {}\n", e->Tick(), DescribeEvent(e->Event()));
                    answers.See(e->Event());
                }
            }
        }
        ReportVerified(*runs[0].session, options, reported, out);
        // Counts the rounds in which both hold a result, the first one included. Events that come
        // in the two rounds after it are still recorded and compared.
        if (runs[0].result && runs[1].result) ++settled;
    }
    return ReportEnd(runs, "the two runs", "both runs", out, err);
}

}  // namespace

// Battles against the computer branch off at once; the rest is the battle of two linked
// participants. It returns 1 if the configuration, the content or a session fails, and otherwise
// what ReportEnd finds.
int BattleRunner::Run(const Script& script, const std::string& scriptName, std::ostream& out,
                      std::ostream& err, const RunOptions& options) {
    if (options.Against != RunOptions::Opponent::Player) return RunAgainstComputer(script, scriptName, out, err, options);
    constexpr int32_t players = BattleScript::Players;
    std::string error;
    const std::optional<std::vector<uint8_t>> config =
        Systems::RuntimeConfig::ToByteArray(DefaultBattle::Config(options.Mode), &error);
    if (!config) {
        err << "halvrek battle: " << error << "\n";
        return 1;
    }

    const std::shared_ptr<const SimKit::AssetDatabase> assets = DefaultBattle::Assets(error);
    if (assets == nullptr) {
        err << "halvrek battle: the built-in content does not load: " << error << "\n";
        return 1;
    }

    // Declared before the participants, so it is destroyed after the transports that it handed
    // out.
    SimKit::InProcessHub hub(players, 1);
    std::array<Participant, players> parts;
    // Every endpoint joins before any session starts: a session sends its first input at once.
    for (int32_t p = 0; p < players; ++p) parts[static_cast<size_t>(p)].transport = hub.Connect(p);
    for (int32_t p = 0; p < players; ++p) {
        Participant& part = parts[static_cast<size_t>(p)];
        SimKit::SessionSettings settings;
        // Each session has one local player only; the input of the other has to come over the
        // transport.
        settings.LocalPlayers = {p};
        settings.InputDelay = 0;
        settings.Transport = part.transport.get();
        part.session = SimulationSession::Start(
            Systems::BattleSession::CreateGame(*config, assets, DefaultBattle::Simulation()),
            settings);
        if (part.session == nullptr) {
            err << "halvrek battle: the session of player " << p << " did not start\n";
            return 1;
        }
        Systems::RuntimePlayer player = DefaultBattle::Player(p);
        part.session->SetPlayerData(p, *Systems::RuntimePlayer::ToByteArray(player));
    }

    out << fmt::format("battle: {} ({} script lines), {} players, tick 1/15 s\n", scriptName,
                       script.Lines.size(), players);
    // Lines are in tick order: each player's cursor passes every line once, so a long script costs
    // its length, not its length per tick.
    std::array<size_t, players> next{};
    // The limit follows the script: with the last line at tick 40 the battle may run to tick 940.
    const int32_t lastTick = script.LastTick() + GraceTicks;
    int32_t settled = 0;
    int32_t reported = 0;  // verified ticks already looked at for the checksum stream and the dump
    while (parts[0].session->LocalTick() < lastTick && settled < 3) {
        for (int32_t p = 0; p < players; ++p) {
            Participant& part = parts[static_cast<size_t>(p)];
            // The lines due at the tick this step makes input for.
            const int32_t tick = part.session->LocalTick() + 1;
            for (size_t& i = next[static_cast<size_t>(p)]; i < script.Lines.size() && script.Lines[i].Tick <= tick; ++i) {
                const ScriptLine& line = script.Lines[i];
                // The cursor is a reference and still moves past the other player's line, which
                // that player's own cursor picks up.
                if (line.Player != p) continue;
                out << fmt::format("tick {:5}  player {}  {}\n", tick, p, line.Text);
                if (line.Deck) {
                    Systems::RuntimePlayer data = DefaultBattle::Player(p, *line.Deck);
                    // In this loop a deck is set at its place among the lines, so the order in the
                    // script holds between decks and commands of one tick.
                    part.session->SetPlayerData(p, *Systems::RuntimePlayer::ToByteArray(data));
                } else {
                    SendCopy(*part.session, p, *line.Command);
                }
            }
            // Steps only after the due lines were handed over, so that they count for the tick
            // worked out above.
            part.session->Step();
            for (const SimKit::SessionEventPtr& e : part.session->TakeEvents()) {
                Record(part, e);
                if (p == 0) out << fmt::format("tick {:5}  {}\n", e->Tick(), DescribeEvent(e->Event()));
            }
        }
        // Moved on once a round, after both have stepped, so both steps of a round fall between
        // the same two advances.
        hub.Advance();
        ReportVerified(*parts[0].session, options, reported, out);
        if (parts[0].result && parts[1].result) ++settled;
    }

    return ReportEnd(parts, "the participants", "both participants", out, err);
}

}  // namespace Halvrek::App
