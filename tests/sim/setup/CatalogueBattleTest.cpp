// The catalogue cards: every perk kind and every squad aura kind reaches a played squad in a real
// battle over the built-in content.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/simkit/ComponentRegistry.h"
#include "platform/simkit/SimulationSession.h"
#include "platform/simkit/SnapshotSerializer.h"
#include "sim/rules/armies/ArmyHelper.h"
#include "sim/rules/armies/HandHelper.h"
#include "sim/rules/battle/commands/ApplyCardCommand.h"
#include "sim/rules/battle/commands/ClientReadyCommand.h"
#include "platform/simkit/AssetDatabase.h"
#include "sim/ai/nodes/BattleAiNodes.h"
#include "sim/rules/settings/BattleContent.h"
#include "sim/rules/settings/SquadCardSettings.h"
#include "sim/rules/settings/CardsGroupAsset.h"
#include "sim/rules/settings/AuraGroupAsset.h"
#include "sim/rules/settings/DefaultContent.h"
#include "sim/rules/settings/EffectSettings.h"
#include "sim/rules/settings/PerkGroupAsset.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/events/EventOnBattleStarted.h"
#include "sim/schema/frame/events/EventOnGrounded.h"
#include "sim/schema/start/RuntimePlayer.h"
#include "sim/setup/BattleSession.h"
#include "tests/sim/rules/LoadedBattleContent.h"
#include "tests/sim/setup/DefaultConfig.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::Frame;

// The fingerprint compares runs with different cards opened, and the checksum, which covers the
// whole frame, compares runs that should be identical.
struct Played {
    std::string Fingerprint;  // player 0's squad and units, without the squad record
    int64_t Checksum = 0;
};

// Player 0 plays one card whose first `unlocked` effect slots are open (grade 0 each); player 1
// holds a knight and plays nothing.
Played PlayCard(const std::string& code, size_t unlocked) {
    RuntimeConfig config = DefaultContentConfig(41);
    SimKit::SimulationConfig sim;
    sim.PlayerCount = 2;
    // 2048 of 65536 is 1/32 second per tick.
    sim.DeltaTime = FixedPoint::FromRaw(2048);
    SimKit::SessionSettings settings;
    // Both players belong to this session, which can therefore send data and commands for either
    // of them.
    settings.LocalPlayers = {0, 1};
    auto session = SimKit::SimulationSession::Start(
        BattleSession::CreateGame(*RuntimeConfig::ToByteArray(config), LoadedBattleContent(), sim), settings);
    EXPECT_NE(session, nullptr);
    if (session == nullptr) return {};
    // The last deck field has one character per open slot: with two slots unlocked it ends in
    // ",8,8,00", and with none it stays empty like the knight's.
    const std::string decks[2] = {code + ",8,8," + std::string(unlocked, '0'), "knight,8,8,"};
    for (int32_t p = 0; p < 2; ++p) {
        RuntimePlayer player;
        player.Name = "P" + std::to_string(p);
        player.LevelIndex = 1;
        // A text that cannot be parsed gives no value; the test then reports the text and returns
        // an empty result instead of going on with a wrong deck.
        std::optional<std::vector<DeckSlot>> deck = DeckSlot::TryParseText(decks[p], false);
        EXPECT_TRUE(deck.has_value()) << decks[p];
        if (!deck) return {};
        player.DeckSlots = *deck;
        // The player's deck is handed over before the ready command that lets the battle start.
        session->SetPlayerData(p, *RuntimePlayer::ToByteArray(player));
        session->SendCommand(p, std::make_unique<Commands::ClientReadyCommand>());
    }
    bool started = false;
    // The number of steps to the start is not assumed: the loop waits for the event and gives up
    // after 400.
    for (int32_t i = 0; i < 400 && !started; ++i) {
        session->Step();
        for (const SimKit::SessionEventPtr& e : session->TakeEvents()) started = started || e->Id() == EventOnBattleStarted::ID;
    }
    EXPECT_TRUE(started);
    for (int32_t i = 0; i < 5; ++i) session->Step();
    {
        // The frame is used just to look up the slot. The card itself is played by a command, so
        // it takes the same path as a player's input.
        Frame frame = session->VerifiedFrame();
        EntityHandle entity;
        Army army;
        const bool found = ArmyHelper::TryGetArmy(frame, 0, entity, army);
        EXPECT_TRUE(found);
        if (!found) return {};
        auto command = std::make_unique<Commands::ApplyCardCommand>();
        // The first visible slot is taken, which requires a hand that is not empty; the deck has
        // one card, so there is no choice to make.
        command->SlotID = HandHelper::GetVisibleArmySlots(frame, army).Entries().front().first;
        session->SendCommand(0, std::move(command));
    }
    // 20 ticks, or 0.625 seconds, leave time for the card to be applied and the squad to appear.
    // The number is the same for every run, as fingerprints from different ticks could not be
    // compared.
    for (int32_t i = 0; i < 20; ++i) session->Step();

    Frame frame = session->VerifiedFrame();
    Played played;
    played.Checksum = frame.CalculateChecksum();
    // The entity count comes first, so an effect that creates something outside the squad is
    // noticed too.
    played.Fingerprint = "entities " + std::to_string(frame.EntityCount()) + "\n";
    const int32_t squadId = SimKit::ComponentRegistry::IdOf<Squad>();
    int32_t squads = 0;
    for (auto& f : frame.Filter<Squad, Team>()) {
        if (f.Get<Team>()->ID != 0) continue;
        ++squads;
        // The squad goes first, then its units in list order, and for each the components by
        // rising id. This fixed order makes equal states give equal text.
        std::vector<EntityHandle> entities{f.Entity};
        for (const EntityHandle u : frame.ResolveList(f.Get<Squad>()->Units())) entities.push_back(u);
        for (const EntityHandle e : entities) {
            // Component ids begin at 1, so Count() itself is the last valid id.
            for (int32_t id = 1; id <= SimKit::ComponentRegistry::Count(); ++id) {
                // The squad component is treated like one that is absent, which keeps it out of
                // the fingerprint.
                void* component = id == squadId ? nullptr : frame.FindRaw(id, e);
                if (component == nullptr) continue;
                const SimKit::ComponentTypeInfo& info = SimKit::ComponentRegistry::Get(id);
                // The name in front tells components apart, so one that appears or disappears
                // changes the text even if its data is short.
                played.Fingerprint += std::string(info.Name) + ":";
                auto dump = SimKit::SnapshotSerializer::ForDumping(played.Fingerprint, &frame);
                info.Serialize(dump, component);
            }
        }
    }
    // With more than one squad the fingerprint would mix several, and with none it would hold the
    // entity count alone.
    EXPECT_EQ(squads, 1) << code;
    return played;
}

TEST(CatalogueBattle, EveryPerkAndSquadAuraOfTheCatalogueCardsChangesThePlayedSquad) {
    const std::shared_ptr<const SimKit::AssetDatabase> content = LoadedBattleContent();
    const auto* group = content->Find<CardsGroupAsset>(DefaultContent::Cards);
    ASSERT_NE(group, nullptr);
    std::vector<std::string> kinds;
    int32_t cards = 0;
    for (const auto& ref : group->Cards) {
        const auto* card = content->Find<SquadCardSettings>(ref.Id);
        // rfind with position 0 can match just at the start, so this selects codes by prefix. A
        // reference that is not a squad card gives null and is skipped.
        const bool catalogue = card != nullptr && (card->Code.rfind("guard-", 0) == 0 || card->Code.rfind("marksman-", 0) == 0 ||
                                                   card->Code.rfind("banner-", 0) == 0);
        if (!catalogue) continue;
        ++cards;
        SCOPED_TRACE(card->Code);
        // The run with no slot open is the base. Each later run opens one slot more and is
        // compared with the one before, so a difference belongs to slot k alone and not to the
        // slots already open.
        Played previous = PlayCard(card->Code, 0);
        for (size_t k = 1; k <= card->EffectSlots.size(); ++k) {
            const std::string& slot = card->EffectSlots[k - 1];
            SCOPED_TRACE(slot);
            const Played now = PlayCard(card->Code, k);
            if (slot == "blank") {
                EXPECT_EQ(now.Fingerprint, previous.Fingerprint) << "the blank perk does nothing";
            } else {
                EXPECT_NE(now.Fingerprint, previous.Fingerprint) << "the effect left no trace on the squad";
            }
            // Blank slots are recorded as well, so the total checked below covers all slots of the
            // catalogue cards.
            kinds.push_back(slot);
            previous = now;
        }
        // After the loop previous is the run with all slots open, so the same play is repeated
        // here and must give the same checksum for the whole frame.
        EXPECT_EQ(PlayCard(card->Code, card->EffectSlots.size()).Checksum, previous.Checksum) << "a rerun";
    }
    // Adding or removing a catalogue card or slot changes these totals, which must then be
    // updated; 48 slots on 12 cards are four a card on average.
    EXPECT_EQ(cards, 12);
    EXPECT_EQ(kinds.size(), 48u);

    // Together with the first five cards' own perks, the catalogue cards hold every kind of the
    // built-in perk and aura groups.
    std::set<std::string> played;
    // This pass covers all squad cards of the group, not just those picked by prefix above.
    for (const auto& ref : group->Cards) {
        const auto* card = content->Find<SquadCardSettings>(ref.Id);
        if (card == nullptr) continue;
        // The part before the first underscore is kept, so "name_2" counts as "name". Without an
        // underscore find returns npos and the whole slot code is used.
        for (const std::string& slot : card->EffectSlots) played.insert(slot.substr(0, slot.find('_')));
    }
    const auto* perks = content->Find<PerkGroupAsset>(DefaultContent::Perks);
    const auto* auras = content->Find<AuraGroupAsset>(DefaultContent::Auras);
    ASSERT_NE(perks, nullptr);
    ASSERT_NE(auras, nullptr);
    std::set<std::string> classes;
    // Both lists go through the same check: the effect must exist in the content and its code must
    // be on some card.
    for (const auto& refs : {perks->Perks, auras->Auras}) {
        for (const auto& ref : refs) {
            const auto* effect = content->Find<EffectSettings>(ref.Id);
            ASSERT_NE(effect, nullptr);
            EXPECT_TRUE(played.count(effect->Code) == 1) << effect->Code << " is on no card";
            classes.insert(std::string(effect->Class().Name));
        }
    }
    // A set of class names counts two effects of one class once, so reaching 51 needs that many
    // different classes.
    EXPECT_EQ(classes.size(), 44u + 7u);  // every perk kind and every aura kind, each once
}

// The counters cover the time after the cards are played, while the wounded units are counted
// once, on the last frame.
struct FieldRun {
    int64_t Checksum = 0;
    int32_t ShellsGrounded = 0;  // shells that came down on the ground
    int32_t ArrowsGrounded = 0;
    int32_t WoundedUnitsOfPlayer0 = 0;
};

// Each player plays the first card of its deck (player 0 at `at` when given) and the battle runs
// `seconds` of battle time on `map`.
FieldRun PlayField(SimKit::SimAssetId map, const std::string& deck0, const std::string& deck1, int32_t seconds,
                   const SimKit::FixedVector3* at = nullptr, std::shared_ptr<const SimKit::AssetDatabase> content = nullptr) {
    // Callers may pass changed content; without it the built-in content is used.
    if (!content) content = LoadedBattleContent();
    RuntimeConfig config = DefaultContentConfig(23);
    config.MapSettings = map;
    config.AiSettings = DefaultContent::AISettings;  // free squads advance on the enemy
    SimKit::SimulationConfig sim;
    sim.PlayerCount = 2;
    sim.DeltaTime = FixedPoint::FromRaw(2048);
    SimKit::SessionSettings settings;
    settings.LocalPlayers = {0, 1};
    auto session = SimKit::SimulationSession::Start(
        BattleSession::CreateGame(*RuntimeConfig::ToByteArray(config), content, sim), settings);
    EXPECT_NE(session, nullptr);
    if (session == nullptr) return {};
    const std::string decks[2] = {deck0, deck1};
    for (int32_t p = 0; p < 2; ++p) {
        RuntimePlayer player;
        player.Name = "P" + std::to_string(p);
        player.LevelIndex = 1;
        std::optional<std::vector<DeckSlot>> deck = DeckSlot::TryParseText(decks[p], false);
        EXPECT_TRUE(deck.has_value()) << decks[p];
        if (!deck) return {};
        player.DeckSlots = *deck;
        session->SetPlayerData(p, *RuntimePlayer::ToByteArray(player));
        session->SendCommand(p, std::make_unique<Commands::ClientReadyCommand>());
    }
    FieldRun run;
    auto count = [&run](const SimKit::SessionEventPtr& e) {
        // Both kinds of projectile raise the same event, and ReleaseBody tells them apart: set for
        // an arrow, clear for a shell. The conditional yields the counter itself, so the increment
        // applies to the chosen one.
        if (const auto* grounded = e->As<EventOnGrounded>()) ++(grounded->ReleaseBody ? run.ArrowsGrounded : run.ShellsGrounded);
    };
    bool started = false;
    // Events seen while waiting for the start are not counted; no card has been played by then.
    for (int32_t i = 0; i < 400 && !started; ++i) {
        session->Step();
        for (const SimKit::SessionEventPtr& e : session->TakeEvents()) started = started || e->Id() == EventOnBattleStarted::ID;
    }
    EXPECT_TRUE(started);
    for (int32_t i = 0; i < 5; ++i) session->Step();
    {
        Frame frame = session->VerifiedFrame();
        for (int32_t p = 0; p < 2; ++p) {
            EntityHandle entity;
            Army army;
            // A player without an army plays nothing, and the battle goes on with the other one.
            if (!ArmyHelper::TryGetArmy(frame, p, entity, army)) continue;
            auto command = std::make_unique<Commands::ApplyCardCommand>();
            command->SlotID = HandHelper::GetVisibleArmySlots(frame, army).Entries().front().first;
            // The position applies to player 0 alone; otherwise the command goes out without a
            // target position set here.
            if (p == 0 && at != nullptr) {
                command->HasTargetPosition = true;
                command->TargetPosition = *at;
            }
            session->SendCommand(p, std::move(command));
        }
    }
    // 40 seconds are 1280 steps at 32 ticks a second.
    for (int32_t i = 0; i < seconds * 32; ++i) {
        session->Step();
        for (const SimKit::SessionEventPtr& e : session->TakeEvents()) count(e);
    }
    Frame frame = session->VerifiedFrame();
    run.Checksum = frame.CalculateChecksum();
    for (auto& f : frame.Filter<Squad, Team>()) {
        if (f.Get<Team>()->ID != 0) continue;
        for (const EntityHandle u : frame.ResolveList(f.Get<Squad>()->Units())) {
            const Body* body = frame.TryGetPointer<Body>(u);
            // A unit counts as wounded if it is still in its squad's list and below full health.
            // Units without a body are skipped, and those no longer listed are not counted.
            if (body != nullptr && body->CurrentHealth < body->MaxHealth) ++run.WoundedUnitsOfPlayer0;
        }
    }
    return run;
}

// The built-in content with the meadow's ground taken away.
std::shared_ptr<const SimKit::AssetDatabase> MeadowWithoutGround() {
    // The edit is made on file texts in memory, so the built-in content used by the other runs
    // stays as it is.
    std::vector<ContentFile> files = BattleContent::EmbeddedFiles();
    int changed = 0;
    for (ContentFile& file : files) {
        if (file.Path != "maps/meadow.json") continue;
        // The trailing comma belongs to the key, so that erasing it leaves valid JSON between the
        // neighbouring entries.
        const std::string key = "\"GroundColliders\": 5102,";
        if (const size_t at = file.Text.find(key); at != std::string::npos) {
            file.Text.erase(at, key.size());
            ++changed;
        }
    }
    // The search needs the exact text. If the map file is reformatted or its value changes, this
    // fails here instead of letting a map that still has its ground pass through.
    EXPECT_EQ(changed, 1);
    std::string error;
    // Loading fails with a null result and the reason in error, which the check prints; the caller
    // tests the pointer again before using it.
    auto db = BattleContent(&BattleAiNodes::Registry()).Load(files, error);
    EXPECT_NE(db, nullptr) << error;
    return db;
}

TEST(CatalogueBattle, ShellsThatMissComeDownOnTheGroundOfTheMapsAndNowhereOnAMapWithoutOne) {
    // A mortar against knights that walk into its fire: scattered shells miss and land.
    for (const SimKit::SimAssetId map : {DefaultContent::ProvingGround, DefaultContent::MapSettings}) {
        // Both runs have identical input, so equal checksums show that the projectiles' flight and
        // landing are deterministic.
        const FieldRun ground = PlayField(map, "mortar,8,8,", "knight,8,8,", 40);
        const FieldRun again = PlayField(map, "mortar,8,8,", "knight,8,8,", 40);
        EXPECT_EQ(ground.Checksum, again.Checksum) << map.Value;
        EXPECT_GT(ground.ShellsGrounded, 0) << map.Value;
    }
    const auto groundless = MeadowWithoutGround();
    ASSERT_NE(groundless, nullptr);
    // The same cards and the same 40 seconds as on the meadow with its ground, so the missing
    // ground is the one thing that can bring the count down to zero.
    const FieldRun none = PlayField(DefaultContent::MapSettings, "mortar,8,8,", "knight,8,8,", 40, nullptr, groundless);
    const FieldRun noneAgain = PlayField(DefaultContent::MapSettings, "mortar,8,8,", "knight,8,8,", 40, nullptr, groundless);
    EXPECT_EQ(none.Checksum, noneAgain.Checksum);
    EXPECT_EQ(none.ShellsGrounded, 0) << "without a ground a shell falls until its lifetime ends";
    EXPECT_EQ(none.ArrowsGrounded, 0);
}

TEST(CatalogueBattle, TheProvingGroundsPoisonAuraWoundsASquadPlacedInItAndTheMeadowsDoesNot) {
    // The squad spawns on the aura's point (the first spawn point) and walks out of it.
    const FieldRun poisoned = PlayField(DefaultContent::ProvingGround, "knight,8,8,", "knight,8,8,", 3);
    const FieldRun again = PlayField(DefaultContent::ProvingGround, "knight,8,8,", "knight,8,8,", 3);
    EXPECT_EQ(poisoned.Checksum, again.Checksum);
    EXPECT_GT(poisoned.WoundedUnitsOfPlayer0, 0);
    // The same two decks for the same time on the other map leave player 0 unhurt, so the wounds
    // above do not come from the enemy knights.
    const FieldRun clean = PlayField(DefaultContent::MapSettings, "knight,8,8,", "knight,8,8,", 3);
    EXPECT_EQ(clean.WoundedUnitsOfPlayer0, 0);
}

}  // namespace
}  // namespace Halvrek::Systems::Test
