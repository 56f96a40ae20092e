// Every perk kind, aura and spell the battle implements acts in the programs' own battles on the
// built-in content: player 0 with the default deck, its army handed to the computer, against the
// computer's fixed deck of each mode (`halvrek battle --vs-computer --mode <m> --battles 3`).
//
// A perk kind or aura acts when the battle takes another course because of it: the same battle is
// played again with that effect taken out of the content (its code renamed, so no card finds it), and
// the first tick whose bodies (health, death, position) or flags differ is the tick it first acted.
// Placing a perk changes no body, so only its rules in play count. A spell acts when it is cast. The
// blank perk, which does nothing by design, must change no battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "DefaultBattle.h"
#include "platform/simkit/AssetDatabase.h"
#include "platform/simkit/SimulationSession.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "sim/ai/nodes/BattleAiNodes.h"
#include "sim/rules/battle/commands/PlayerCommands.h"
#include "sim/rules/settings/BattleContent.h"
#include "sim/rules/settings/BotStaticDecksSettings.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/rules/settings/DefaultContent.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/Flag.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/events/EventOnApplyCard.h"
#include "sim/schema/frame/events/EventOnBattleEnded.h"
#include "sim/schema/frame/events/EventOnBattleStarted.h"
#include "sim/setup/BattleSession.h"

namespace Halvrek::App {
namespace {

using Json = nlohmann::json;
using SimKit::Frame;

constexpr int32_t Battles = 3;  // the player's battles so far: the count of the computer's showcase decks
constexpr int32_t MaxTicks = 15 * 60 * 6;

const char* ModeName(Systems::BattleMode mode) {
    static const char* const names[] = {"flag capture", "win points", "flag points", "endless deck", "king of the hill", "auto-battle"};
    return names[static_cast<int>(mode)];
}

// What a frame shows of the battle's course: every body's team, health, death and place, and every
// flag's owner, progress and points, in an order that does not depend on entity numbers.
uint64_t Course(const Frame& verified) {
    Frame& frame = const_cast<Frame&>(verified);  // a filter's walk only reads
    std::vector<std::tuple<int32_t, int64_t, bool, int64_t, int64_t, int64_t>> bodies;
    for (auto& f : frame.Filter<Systems::Body>()) {
        const auto* team = frame.TryGetPointer<Systems::Team>(f.Entity);
        const auto* at = frame.TryGetPointer<SimKit::EntityTransform>(f.Entity);
        const Systems::Body* body = f.Get<Systems::Body>();
        bodies.emplace_back(team != nullptr ? team->ID : -1, body->CurrentHealth.RawValue, static_cast<bool>(body->IsDeath),
                            at != nullptr ? at->Position.X.RawValue : 0, at != nullptr ? at->Position.Y.RawValue : 0,
                            at != nullptr ? at->Position.Z.RawValue : 0);
    }
    std::sort(bodies.begin(), bodies.end());
    uint64_t h = 1469598103934665603ull;
    const auto mix = [&h](int64_t v) { h = (h ^ static_cast<uint64_t>(v)) * 1099511628211ull; };
    for (const auto& [team, health, dead, x, y, z] : bodies) {
        mix(team), mix(health), mix(dead ? 1 : 0), mix(x), mix(y), mix(z);
    }
    std::vector<std::tuple<int32_t, int32_t, int64_t, int64_t>> flags;
    for (auto& f : frame.Filter<Systems::Flag>()) {
        const Systems::Flag* flag = f.Get<Systems::Flag>();
        flags.emplace_back(static_cast<int32_t>(flag->Type), flag->IdOwner, flag->Progress.RawValue, flag->AccumulatedWinPoints.RawValue);
    }
    std::sort(flags.begin(), flags.end());
    for (const auto& [type, owner, progress, points] : flags) mix(type), mix(owner), mix(progress), mix(points);
    return h;
}

struct Played {
    std::vector<uint64_t> Course;                  // per tick from 1
    std::map<std::string, int32_t> FirstCast;      // card code -> the tick it was first played
    bool Ended = false;
};

// One battle of player 0 (under the computer's control) against the computer. With `against` it stops
// at the first tick whose course differs from that run's and returns the run up to there.
Played Play(Systems::BattleMode mode, const std::shared_ptr<const SimKit::AssetDatabase>& assets, const Played* against = nullptr) {
    Played run;
    const Systems::RuntimeConfig config = DefaultBattle::VsComputerConfig(mode, Battles);
    EXPECT_GE(config.BotStaticDeckIndex, 0) << ModeName(mode) << ": the computer has no showcase deck";
    SimKit::SimulationConfig sim = DefaultBattle::Simulation();
    sim.PlayerCount = 1;
    SimKit::SessionSettings settings;
    settings.LocalPlayers = {0};
    settings.InputDelay = 0;
    auto session = SimKit::SimulationSession::Start(
        Systems::BattleSession::CreateGame(*Systems::RuntimeConfig::ToByteArray(config), assets, sim), settings);
    if (session == nullptr) {
        ADD_FAILURE() << "the session did not start";
        return run;
    }
    Systems::RuntimePlayer player = DefaultBattle::Player(0);
    session->SetPlayerData(0, *Systems::RuntimePlayer::ToByteArray(player));
    session->SendCommand(0, std::make_unique<Commands::ClientReadyCommand>());
    bool handed = false;
    for (int32_t tick = 1; tick <= MaxTicks && !run.Ended; ++tick) {
        session->Step();
        for (const SimKit::SessionEventPtr& e : session->TakeEvents()) {
            if (e->Id() == Systems::EventOnBattleStarted::ID && !handed) {
                auto command = std::make_unique<Commands::ActivateArmyBotControlCommand>();
                command->Status = true;
                session->SendCommand(0, std::move(command));
                handed = true;
            }
            if (const auto* played = e->As<Systems::EventOnApplyCard>()) run.FirstCast.emplace(played->Code, e->Tick());
            run.Ended = run.Ended || e->Id() == Systems::EventOnBattleEnded::ID;
        }
        run.Course.push_back(Course(session->VerifiedFrame()));
        if (against != nullptr) {
            const size_t i = run.Course.size() - 1;
            if (i >= against->Course.size() || against->Course[i] != run.Course[i]) break;
        }
    }
    return run;
}

// The built-in content as its files are, with the effect of that code taken out.
std::shared_ptr<const SimKit::AssetDatabase> Without(const std::string& code) {
    std::vector<Systems::ContentFile> files = Systems::BattleContent::EmbeddedFiles();
    int renamed = 0;
    for (Systems::ContentFile& file : files) {
        if (file.Path.rfind("effects/", 0) != 0) continue;
        const std::string key = "\"Code\": \"" + code + "\"";
        for (size_t at = file.Text.find(key); at != std::string::npos; at = file.Text.find(key, at + 1)) {
            file.Text.insert(at + key.size() - 1, "-taken-out");
            ++renamed;
        }
    }
    EXPECT_EQ(renamed, 1) << code;
    std::string error;
    auto db = Systems::BattleContent(&Systems::BattleAiNodes::Registry()).Load(files, error);
    EXPECT_NE(db, nullptr) << error;
    return db;
}

// The content's assets by their JSON, the effects by code and the cards by code.
struct ContentJson {
    std::map<std::string, Json> Effects;  // code -> data
    std::map<std::string, Json> Cards;    // code -> data
    std::set<std::string> AuraCodes;
    std::set<std::string> SpellCodes;
};

ContentJson ReadContent() {
    ContentJson c;
    for (const Systems::ContentFile& file : Systems::BattleContent::EmbeddedFiles()) {
        const Json root = Json::parse(file.Text, nullptr, false);
        if (!root.is_object() || !root.contains("assets")) continue;
        for (const Json& asset : root["assets"]) {
            const std::string cls = asset.value("class", "");
            const Json& data = asset.contains("data") ? asset["data"] : Json::object();
            if (!data.is_object() || !data.contains("Code") || !data["Code"].is_string()) continue;
            const std::string code = data["Code"].get<std::string>();
            const auto ends = [&cls](const std::string& tail) {
                return cls.size() >= tail.size() && cls.compare(cls.size() - tail.size(), tail.size(), tail) == 0;
            };
            if (ends("PerkSettings") || ends("AuraSettings")) c.Effects[code] = data;
            if (ends("AuraSettings")) c.AuraCodes.insert(code);
            if (ends("CardSettings")) c.Cards[code] = data;
            if (ends("SpellCardSettings")) c.SpellCodes.insert(code);
        }
    }
    return c;
}

// Every string under the JSON value's members of that name.
void Strings(const Json& v, const std::string& name, std::set<std::string>& out) {
    if (v.is_object()) {
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (it.key() == name && it->is_string()) out.insert(it->get<std::string>());
            Strings(*it, name, out);
        }
    } else if (v.is_array()) {
        for (const Json& e : v) Strings(e, name, out);
    }
}

std::string CodeOfKey(const std::string& key) { return key.substr(0, key.find('_')); }

// The effect codes the battle's decks carry: each card's open slots and its own slot, the auras its
// spells and perks name, and the cards its perks put on the field with the same open slots.
std::set<std::string> Carried(const ContentJson& content, const std::vector<Systems::DeckSlot>& deck) {
    std::set<std::string> codes;
    std::vector<std::pair<std::string, size_t>> cards;
    for (const Systems::DeckSlot& slot : deck) cards.emplace_back(slot.Code, slot.PerkGrades.size());
    for (size_t i = 0; i < cards.size(); ++i) {
        const auto found = content.Cards.find(cards[i].first);
        if (found == content.Cards.end()) continue;
        const Json& card = found->second;
        std::set<std::string> named;
        if (card.contains("EffectSlots") && card["EffectSlots"].is_array()) {
            for (size_t k = 0; k < std::min(cards[i].second, card["EffectSlots"].size()); ++k) named.insert(CodeOfKey(card["EffectSlots"][k]));
        }
        if (card.value("StaticEffectSlot", "") != "") named.insert(CodeOfKey(card["StaticEffectSlot"]));
        Strings(card, "Aura", named);
        for (size_t grow = 0; grow != named.size();) {
            grow = named.size();
            for (const std::string& code : std::set<std::string>(named)) {
                const auto effect = content.Effects.find(code);
                if (effect == content.Effects.end()) continue;
                Strings(effect->second, "AuraCode", named);
                std::set<std::string> squads;
                Strings(effect->second, "SquadCode", squads);
                for (const std::string& squad : squads) {
                    if (std::none_of(cards.begin(), cards.end(), [&squad](const auto& c) { return c.first == squad; })) {
                        cards.emplace_back(squad, cards[i].second);
                    }
                }
            }
        }
        codes.insert(named.begin(), named.end());
    }
    return codes;
}

TEST(ShowcaseBattles, EveryPerkKindAuraAndSpellActsInTheBattlesAgainstTheComputer) {
    std::string error;
    const auto assets = DefaultBattle::Assets(error);
    ASSERT_NE(assets, nullptr) << error;
    const ContentJson content = ReadContent();
    const auto* decks = assets->Find<Systems::BotStaticDecksSettings>(Systems::DefaultContent::BotStaticDecks);
    ASSERT_NE(decks, nullptr);
    const Systems::RuntimePlayer player = DefaultBattle::Player(0);

    struct Acted {
        std::string Battle;
        int32_t Tick = -1;
    };
    std::map<std::string, Acted> effects;  // every perk and aura code of the content
    for (const auto& [code, data] : content.Effects) effects[code];
    std::map<std::string, Acted> spells;
    for (const std::string& code : content.SpellCodes) spells[code];
    ASSERT_EQ(effects.size(), 44u + 7u) << "every perk kind and aura, each once";
    ASSERT_EQ(spells.size(), 8u);

    for (int m = 0; m <= static_cast<int>(Systems::BattleMode::AutoBattle); ++m) {
        const auto mode = static_cast<Systems::BattleMode>(m);
        const Played main = Play(mode, assets);
        EXPECT_TRUE(main.Ended) << ModeName(mode) << ": the battle did not end";
        for (const auto& [code, tick] : main.FirstCast) {
            auto found = spells.find(code);
            if (found != spells.end() && found->second.Tick < 0) found->second = {ModeName(mode), tick};
        }
        std::vector<Systems::DeckSlot> deck = player.DeckSlots;
        const int32_t index = decks->FindDeckIndex(mode, Battles);
        ASSERT_GE(index, 0) << ModeName(mode);
        const auto& fixed = decks->GetDeck(index)->Slots;
        deck.insert(deck.end(), fixed.begin(), fixed.end());
        for (const std::string& code : Carried(content, deck)) {
            auto found = effects.find(code);
            if (found == effects.end() || (found->second.Tick >= 0 && code != "blank")) continue;
            const Played other = Play(mode, Without(code), &main);
            const size_t n = std::min(other.Course.size(), main.Course.size());
            size_t i = 0;
            while (i < n && other.Course[i] == main.Course[i]) ++i;
            const bool differs = i < n || other.Course.size() != main.Course.size();
            if (code == "blank") {
                EXPECT_FALSE(differs) << "the blank perk changed the " << ModeName(mode) << " battle at tick " << i + 1;
            } else if (differs) {
                found->second = {ModeName(mode), static_cast<int32_t>(i + 1)};
            }
        }
    }

    std::string table = fmt::format("{:<46} {:<18} {}\n", "perk kind, aura or spell", "battle", "tick");
    const auto row = [&table](const std::string& what, const Acted& acted) {
        table += fmt::format("{:<46} {:<18} {}\n", what, acted.Tick < 0 ? "-" : acted.Battle, acted.Tick < 0 ? "never" : std::to_string(acted.Tick));
    };
    for (const auto& [code, acted] : effects) {
        if (code == "blank") continue;
        row((content.AuraCodes.count(code) != 0 ? "aura " : "perk ") + code, acted);
        EXPECT_GE(acted.Tick, 0) << code << " never acted";
    }
    for (const auto& [code, acted] : spells) {
        row("spell " + code, acted);
        EXPECT_GE(acted.Tick, 0) << code << " was never cast";
    }
    std::cout << table;
}

}  // namespace
}  // namespace Halvrek::App
