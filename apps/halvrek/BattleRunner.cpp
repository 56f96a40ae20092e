#include "BattleRunner.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "DefaultBattle.h"
#include "EventText.h"
#include "platform/simkit/InProcessTransport.h"
#include "platform/simkit/SimulationSession.h"
#include "sim/rules/armies/ArmyHelper.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/schema/frame/events/EventOnBattleEnded.h"
#include "sim/schema/frame/events/EventSetCardsExperience.h"
#include "sim/schema/frame/events/EventSetMostEffectiveCards.h"
#include "sim/setup/BattleSession.h"

namespace Halvrek::App {

namespace {

using SimKit::SimulationSession;

std::string_view FinishTypeName(Systems::BattleFinishType type) {
    constexpr std::array<std::string_view, 8> names{"Error",  "Time",      "Extermination", "Flags",
                                                    "Points", "Commander", "Portal",        "Concede"};
    const auto i = static_cast<size_t>(type);
    return i < names.size() ? names[i] : std::string_view("unknown");
}

std::string WinnerText(int32_t winner) {
    if (winner == Systems::BattleResultInfo::Draw) return "draw";
    if (winner < 0) return "none";
    return fmt::format("player {}", winner);
}

// The end-of-battle card report of one side: each card of the deck with its plays, efficiency and
// experience, read from the frame the experience event was raised on.
std::string CardReport(const SimKit::SessionEvent& e, const Systems::EventSetCardsExperience& experience,
                       const std::string& mostEffective) {
    if (e.RaisedFrame() == nullptr) return {};
    SimKit::Frame frame = *e.RaisedFrame();
    SimKit::EntityHandle armyEntity;
    Systems::Army army;
    Systems::ArmyHelper::TryGetArmy(frame, experience.PlayerIndex, armyEntity, army);
    std::string text = fmt::format("cards of player {} (most effective: {}):\n", experience.PlayerIndex,
                                   mostEffective.empty() ? "none" : mostEffective);
    for (const Systems::CardExperience& card : e.ReadList(experience.Cards)) {
        SimKit::FixedPoint efficiency;
        for (const Systems::CardEfficiency& entry : frame.ResolveList(army.CardEfficiencies())) {
            if (entry.Card == card.Card) efficiency = entry.Value;
        }
        const auto* settings = frame.FindAsset<Systems::CardSettings>(card.Card.Id);
        text += fmt::format("  {:<14} played {}  efficiency {}  experience {}\n",
                            settings != nullptr ? settings->Code : std::string("?"), card.AmountApplied,
                            Decimal(efficiency), Decimal(card.Value));
    }
    return text;
}

struct Participant {
    std::unique_ptr<SimKit::InProcessTransport> transport;
    std::unique_ptr<SimulationSession> session;
    std::vector<std::pair<int32_t, int32_t>> events;  // (tick, id) as delivered
    std::optional<Systems::BattleResultInfo> result;
    int32_t endTick = -1;
    std::array<std::string, 2> mostEffective;
    std::string cardReport;
};

}  // namespace

int BattleRunner::Run(const Script& script, const std::string& scriptName, std::ostream& out,
                      std::ostream& err, const RunOptions& options) {
    constexpr int32_t players = BattleScript::Players;
    std::string error;
    const std::optional<std::vector<uint8_t>> config =
        Systems::RuntimeConfig::ToByteArray(DefaultBattle::Config(), &error);
    if (!config) {
        err << "halvrek battle: " << error << "\n";
        return 1;
    }

    const std::shared_ptr<const SimKit::AssetDatabase> assets = DefaultBattle::Assets(error);
    if (assets == nullptr) {
        err << "halvrek battle: the built-in content does not load: " << error << "\n";
        return 1;
    }

    SimKit::InProcessHub hub(players, 1);
    std::array<Participant, players> parts;
    // Every endpoint joins before any session starts: a session sends its first input at once.
    for (int32_t p = 0; p < players; ++p) parts[static_cast<size_t>(p)].transport = hub.Connect(p);
    for (int32_t p = 0; p < players; ++p) {
        Participant& part = parts[static_cast<size_t>(p)];
        SimKit::SessionSettings settings;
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
                if (line.Player != p) continue;
                out << fmt::format("tick {:5}  player {}  {}\n", tick, p, line.Text);
                if (line.Deck) {
                    Systems::RuntimePlayer data = DefaultBattle::Player(p, *line.Deck);
                    part.session->SetPlayerData(p, *Systems::RuntimePlayer::ToByteArray(data));
                } else {
                    // Each participant gets its own copy through the command's own bytes.
                    SimKit::BitBuffer bytes = SimKit::BitBuffer::ForWriting();
                    line.Command->Serialize(bytes);
                    auto copy = part.session->Commands().Create(part.session->Commands().IdOf(*line.Command));
                    SimKit::BitBuffer in = SimKit::BitBuffer::ForReading(bytes.ToArray());
                    copy->Serialize(in);
                    part.session->SendCommand(p, std::move(copy));
                }
            }
            part.session->Step();
            for (const SimKit::SessionEventPtr& e : part.session->TakeEvents()) {
                part.events.push_back({e->Tick(), e->Id()});
                if (const auto* end = e->As<Systems::EventOnBattleEnded>()) {
                    part.result = end->result;
                    part.endTick = e->Tick();
                }
                if (const auto* best = e->As<Systems::EventSetMostEffectiveCards>()) {
                    part.mostEffective = {best->MostEffectiveCardTeam0, best->MostEffectiveCardTeam1};
                }
                if (const auto* cards = e->As<Systems::EventSetCardsExperience>()) {
                    const size_t side = cards->PlayerIndex == 1 ? 1 : 0;
                    part.cardReport += CardReport(*e, *cards, part.mostEffective[side]);
                }
                if (p == 0) out << fmt::format("tick {:5}  {}\n", e->Tick(), DescribeEvent(e->Event()));
            }
        }
        hub.Advance();
        const SimulationSession& first = *parts[0].session;
        for (; reported < first.VerifiedTick(); ++reported) {
            const int32_t tick = reported + 1;
            if (options.PrintChecksums && tick % RunOptions::ChecksumEvery == 0) {
                if (const std::optional<uint64_t> sum = first.VerifiedChecksum(tick))
                    out << fmt::format("checksum {} {:016x}\n", tick, *sum);
            }
        }
        if (options.DumpAtTick >= 0 && first.VerifiedTick() == options.DumpAtTick) {
            out << "dump of tick " << options.DumpAtTick << "\n" << first.VerifiedFrame().Dump();
        }
        if (parts[0].result && parts[1].result) ++settled;
    }

    if (!parts[0].result || !parts[1].result) {
        err << fmt::format("halvrek battle: the battle did not end by tick {}\n",
                           parts[0].session->LocalTick());
        return 1;
    }
    const Systems::BattleResultInfo& r = *parts[0].result;
    out << fmt::format("result: {}, winner {}{}\n", FinishTypeName(r.FinishType), WinnerText(r.IdWinner),
                       r.BattleNotStartedCorrectly ? " (the battle did not start correctly)" : "");
    out << parts[0].cardReport;

    const int32_t tick = std::min(parts[0].session->VerifiedTick(), parts[1].session->VerifiedTick());
    const std::optional<uint64_t> a = parts[0].session->VerifiedChecksum(tick);
    const std::optional<uint64_t> b = parts[1].session->VerifiedChecksum(tick);
    if (!a || !b || *a != *b || parts[0].events != parts[1].events || parts[0].cardReport != parts[1].cardReport ||
        !(*parts[0].result == *parts[1].result)) {
        err << fmt::format("halvrek battle: the participants disagree at tick {} ({:016x} / {:016x})\n", tick,
                           a.value_or(0), b.value_or(0));
        return 1;
    }
    out << fmt::format("checksum: tick {} {:016x} (both participants)\n", tick, *a);
    return 0;
}

}  // namespace Halvrek::App
