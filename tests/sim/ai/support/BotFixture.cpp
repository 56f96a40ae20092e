/*
 * Builds the content, runtime config and frames for bot tests and fills a frame by hand with
 * armies, squads and portals. LoadBotContent parses the JSON of TestBotContent together with the
 * embedded battle files, and MakeBotFrame puts the resulting shared database into a new simulation
 * context before it creates the frame. BotConfig points at the bot assets by id, so it only works
 * with that database. The Add functions write into a frame that already exists, and they rely on
 * the component registration that MakeBotFrame does first.
 */
#include "tests/sim/ai/BotFixture.h"

#include "platform/simkit/SimulationContext.h"
#include "sim/ai/nodes/BattleAiNodes.h"
#include "sim/rules/armies/ArmySpawnSystem.h"
#include "sim/rules/armies/PlayerHelper.h"
#include "sim/rules/settings/BattleContent.h"
#include "sim/rules/settings/DefaultContent.h"

namespace Halvrek::Systems::Test {

// Assets refer to one another by id: preset 9810 lists the control point actions 9811 to 9813, so
// a new number has to be changed in both places. The probabilities are 0 or 1 throughout, so that
// a test knows the outcome of a roll beforehand. The difficulty levels 0, 3 and 5 leave gaps, and
// the cards carry their own level ranges such as [0, 3] or [0, 7].
const char* TestBotContent() {
    return R"({ "assets": [
  { "id": 9801, "class": "BotBattleSettings", "path": "test/bot-battle", "data": {
      "BattleMode": 1,
      "Container": { "Deck": { "AmountSlots": 8, "CopiesInSlot": 1, "MaxCost": 40 },
        "Difficulties": { "Difficulties": [
          { "Level": 0, "TargetAccumulationMana": 4, "ProbabilityAccumulateMana": 0, "MaxNumberOfApplyCardCancellation": 2,
            "SpellAdjustmentTimeApply": [1, 2] },
          { "Level": 3, "TargetAccumulationMana": 8, "ProbabilityAccumulateMana": 1, "MaxNumberOfApplyCardCancellation": 5,
            "SpellAdjustmentTimeApply": [1, 2] },
          { "Level": 5, "TargetAccumulationMana": 4, "ProbabilityAccumulateMana": 0, "MaxNumberOfApplyCardCancellation": 0,
            "SpellAdjustmentTimeApply": [1, 2] } ] } } } },
  { "id": 9802, "class": "BotCardsSettings", "path": "test/bot-cards", "data": { "Cards": [
      { "Code": "archer", "EffectiveAgainstCards": [ {"Code": "horseman", "VisibleOnLevels": [0, 3]} ] },
      { "Code": "knight", "EffectiveAgainstCards": [ {"Code": "spearman", "VisibleOnLevels": [0]} ] },
      { "Code": "poison", "EffectiveAgainstCards": [ {"Code": "knight", "DontUse": true, "VisibleOnLevels": [0, 7]},
                                                      {"Code": "horseman", "VisibleOnLevels": [0, 7]} ] },
      { "Code": "berserk", "EffectiveAgainstCards": [ {"Code": "knight", "VisibleOnLevels": [0, 7]} ] } ] } },
  { "id": 9803, "class": "BotEmojisSettings", "path": "test/emojis", "data": { "Container": { "Emojis": [
      {"Code": "laugh", "Type": 0}, {"Code": "angry", "Type": 1}, {"Code": "grr", "Type": 1}, {"Code": "wink", "Type": 5} ] } } },
  { "id": 9804, "class": "BotEmojiReactionSettings", "path": "test/emoji-reactions", "data": {
      "DelaySend": [1, 2],
      "ReplySettings": [ {"SuitableSendTypes": [0], "Probability": 1, "SuitableIncomingTypes": [1]} ],
      "OnSquadDeadSettings": [ {"SuitableSendTypes": [5], "Probability": 0, "PlayerIndex": 0} ],
      "OnSquadGroupDeadSettings": [ {"SuitableSendTypes": [0], "Probability": 1, "PlayerIndex": 0} ],
      "ByTimeSettings": [ {"SuitableSendTypes": [6], "Probability": 1, "Time": 0}, {"SuitableSendTypes": [6], "Probability": 1, "Time": 0} ] } },
  { "id": 9810, "class": "BotActionsPreset", "path": "test/preset", "data": { "Name": "test", "MultiplierAccumulationMana": 0.8,
      "ControlPointActions": [9811, 9812, 9813] } },
  { "id": 9811, "class": "ControlPointBotActionSettings", "path": "test/hold", "data": { "Name": "hold", "OrderType": 0,
      "TargetAssigners": 2, "MaxAssigners": 4, "Position": [10, 0, 20], "Radius": 3, "Link": 0, "SimpleScoreActive": 50 } },
  { "id": 9812, "class": "ControlPointBotActionSettings", "path": "test/clear", "data": { "Name": "clear", "OrderType": 1,
      "TargetAssigners": 1, "MaxAssigners": 1, "Position": [0, 0, 5], "Radius": 3, "Link": 0, "ConditionActivation": 7,
      "SimpleScoreActive": 80, "ScoreNotActive": 0 } },
  { "id": 9813, "class": "ControlPointBotActionSettings", "path": "test/never", "data": { "Name": "never", "OrderType": 0,
      "TargetAssigners": 0, "MaxAssigners": 0, "Position": [0, 0, 0], "Radius": 3, "Link": 0, "SimpleScoreActive": 90 } } ] })";
}

std::shared_ptr<const SimKit::AssetDatabase> LoadBotContent() {
    // The static runs the lambda on the first call only, and later callers share the same
    // read-only database. A failed load is therefore reported once, in the test that came first,
    // and the null pointer stays for the rest of the process.
    static const std::shared_ptr<const SimKit::AssetDatabase> db = [] {
        BattleContent content(&BattleAiNodes::Registry());
        std::vector<ContentFile> files = BattleContent::EmbeddedFiles();
        files.push_back(ContentFile{"test/bots.json", TestBotContent()});
        std::string error;
        auto loaded = content.Load(files, error);
        // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda has to
        // return a pointer.
        EXPECT_NE(loaded, nullptr) << error;
        return loaded;
    }();
    return db;
}

RuntimeConfig BotConfig() {
    RuntimeConfig config;
    config.Cards = DefaultContent::Cards;
    config.Meta = DefaultContent::Meta;
    config.MapSettings = DefaultContent::MapSettings;
    config.BattleSettings = DefaultContent::BattleSettingsFor(BattleMode::WinPoints);
    config.PrototypeAssetRefs = DefaultContent::Prototypes;
    config.BotBattleSettings = SimKit::SimAssetId{TestBotBattle};
    config.BotCardsSettings = SimKit::SimAssetId{TestBotCards};
    return config;
}

std::unique_ptr<SimKit::Frame> MakeBotFrame(const RuntimeConfig& config, int32_t seed,
                                            std::vector<std::unique_ptr<SimKit::SimulationSystem>> systems) {
    // Registration comes before the context and the frame are built. It runs again for each frame
    // made, so a repeated call has to do no harm.
    RegisterBattleComponents();
    auto ctx = std::make_shared<SimKit::SimulationContext>(std::move(systems));
    ctx->SetGlobals<FrameGlobals>();
    ctx->SetAssets(LoadBotContent());
    // The config is copied into a shared constant, so changes the caller makes to its own object
    // afterwards do not reach this frame.
    ctx->SetRuntimeConfig(std::make_shared<const RuntimeConfig>(config));
    auto frame = std::make_unique<SimKit::Frame>(ctx);
    // The random state lives in the frame's globals, so it can only be seeded once the frame
    // exists. Two frames with the same seed, config and systems start out alike.
    Globals(*frame).RngSession = SimKit::FrameRandom::FromSeed(seed);
    return frame;
}

// Makes an army entity out of just two components, Army and Team, without a spawn system. Mana is
// given in whole points and turned into fixed point.
SimKit::EntityHandle AddArmy(SimKit::Frame& frame, int32_t team, const std::string& deck, int32_t mana) {
    const SimKit::EntityHandle e = frame.Create();
    Army army;
    // The deck text has to parse, since the result is dereferenced at once. The slots are
    // allocated in the frame, so the army belongs to this frame and not to another.
    army.Slots(PlayerHelper::AllocateArmySlots(frame, *DeckSlot::TryParseText(deck, false)).slots());
    army.Mana = SimKit::FixedPoint::FromInt(mana);
    frame.Add(e, army);
    Team side;
    side.ID = team;
    frame.Add(e, side);
    return e;
}

// Unlike AddArmy this goes through the game's own spawn code, so the squad comes with whatever
// SpawnSquad gives it. The card is a raw asset id that must exist in the loaded content.
SimKit::EntityHandle AddSquad(SimKit::Frame& frame, int32_t team, int64_t card, SimKit::FixedVector3 position) {
    HandCard hand;
    hand.Card = AssetRefCardSettings{SimKit::SimAssetId{card}};
    hand.CardGrade = 8;
    return ArmySpawnSystem::SpawnSquad(frame, team, hand, position, SimKit::FixedQuaternion::Identity, false, SimKit::FixedVector3{},
                                       SimKit::EntityHandle{});
}

// The bounds go in the order x0, x1, z0, z1, with both X borders before the Z borders. This form
// wraps them in a list of one box and leaves the work to the other overload.
void AddPortal(SimKit::Frame& frame, int32_t team, double x0, double x1, double z0, double z1) {
    AddPortal(frame, team, {{x0, x1, z0, z1}});
}

// Makes one portal entity that holds all the boxes as building zones, not one portal for each box.
void AddPortal(SimKit::Frame& frame, int32_t team, const std::vector<std::array<double, 4>>& boxes) {
    const SimKit::EntityHandle e = frame.Create();
    Team side;
    side.ID = team;
    frame.Add(e, side);
    frame.Add(e, Portal{});
    SpawnHolder holder;
    SimKit::FrameList<BuildingZone> zones = frame.AllocateList<BuildingZone>(static_cast<int32_t>(boxes.size()));
    for (const auto& [x0, x1, z0, z1] : boxes) {
        BuildingZone zone;
        // At serves here only to turn a double into fixed point. The Z bounds also go in as its
        // first argument and are read back from X, so the axes are not swapped.
        zone.XBorder = {At(x0, 0).X, At(x1, 0).X};
        zone.ZBorder = {At(z0, 0).X, At(z1, 0).X};
        zones.Add(zone);
    }
    // The component keeps only a pointer to the list, whose contents live in the frame's memory.
    holder.Zones(zones.Ptr());
    frame.Add(e, holder);
}

}  // namespace Halvrek::Systems::Test
