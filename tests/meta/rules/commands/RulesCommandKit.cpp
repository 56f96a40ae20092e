// The bodies of the rules-command world, compiled once for every test file that uses it.
#include "tests/meta/rules/commands/RulesCommandKit.h"

#include <gtest/gtest.h>

namespace Halvrek::SharedLogic::RulesTesting {

// What the stand-ins were asked to do, in order: "Class(arg, arg)".
std::vector<std::string>& StandInCalls() {
    // One list serves the whole process, whichever World runs the command. Each World's
    // constructor clears it, so read the calls of one World before making another.
    static std::vector<std::string> calls;
    return calls;
}

namespace {

template <class Derived>
class StandInCommand : public BaseMetaCommand {
public:
    [[nodiscard]] std::string_view GetCommandType() const override { return Derived::CommandTypeName; }
};

// Records the request and leaves the model's cards alone: code "knight" with amount 3 is logged as
// "AddCopiesCard(knight, 3)". Tests compare such text, so its format matters.
struct AddCopiesCardStandIn final : StandInCommand<AddCopiesCardStandIn> {
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Source.MetaModel.Commands.Cards.AddCopiesCardCommand";
    std::string Code;
    int32_t Amount;
    AddCopiesCardStandIn(std::string code, int32_t amount) : Code(std::move(code)), Amount(amount) {}
    void Execute() override { StandInCalls().push_back("AddCopiesCard(" + Code + ", " + std::to_string(Amount) + ")"); }
};

struct UnlockBattleLocationStandIn final : StandInCommand<UnlockBattleLocationStandIn> {
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.Commands.Battle.UnlockBattleLocationCommand";
    std::string Code;
    explicit UnlockBattleLocationStandIn(std::string code) : Code(std::move(code)) {}
    void Execute() override { StandInCalls().push_back("UnlockBattleLocation(" + Code + ")"); }
};

// The mode is logged as its number, not its name, since that is what the command is built with.
struct UnlockBattleVariantStandIn final : StandInCommand<UnlockBattleVariantStandIn> {
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.Commands.Battle.UnlockBattleVariantCommand";
    int32_t BattleModeId;
    explicit UnlockBattleVariantStandIn(int32_t id) : BattleModeId(id) {}
    void Execute() override { StandInCalls().push_back("UnlockBattleVariant(" + std::to_string(BattleModeId) + ")"); }
};

struct ActivatePremiumPassStandIn final : StandInCommand<ActivatePremiumPassStandIn> {
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.MetaModels.Commands.ActivatePremiumPassWarPassCommandRewardCommand";
    // The parameters match the arguments the command is created with and are then dropped, so the
    // log shows that the pass was activated but not by which reward.
    ActivatePremiumPassStandIn(Source::RewardData::BaseReward, int32_t, MetaModels::Commands::RewardSource) {}
    void Execute() override { StandInCalls().push_back("ActivatePremiumPass()"); }
};

}  // namespace

CommandTable TestTable() {
    using namespace MetaModels;
    std::vector<CommandFactoryEntry> all;
    auto append = [&](const auto& entries) { all.insert(all.end(), entries.begin(), entries.end()); };
    append(FrameworkCommandEntries());
    append(MetaModels::Commands::ResourceCommandEntries());
    append(MetaModels::Commands::RewardCommandEntries());
    append(MetaModels::Commands::ChestCommandEntries());
    all.push_back(MakeCommandEntry<AddCopiesCardStandIn, CommandConstructor<std::string, int32_t>>());
    all.push_back(MakeCommandEntry<UnlockBattleLocationStandIn, CommandConstructor<std::string>>());
    all.push_back(MakeCommandEntry<UnlockBattleVariantStandIn, CommandConstructor<int32_t>>());
    all.push_back(MakeCommandEntry<ActivatePremiumPassStandIn,
                                   CommandConstructor<Source::RewardData::BaseReward, int32_t, MetaModels::Commands::RewardSource>>());
    return CommandTable(std::move(all));
}

// Two arenas (0 from 0 trophies, 1 from 100), three player levels (0, 100, 300 points), one emoji
// deck; no cards and no chests until a test adds them.
GameSettings BaseSettings() {
    GameSettings s;
    GameSettingsModels::TrophyRoadSettings road;
    road.Arenas.emplace();
    for (int32_t level = 0; level < 2; ++level) {
        GameSettingsModels::ArenaSettings arena;
        arena.Level = level;
        arena.MinTrophies = level * 100;
        // Present but empty, here and for the emoji, cards and chests below, so a test can append
        // to the list without creating it first.
        arena.AvailableCards.emplace();
        arena.Rewards.emplace();
        road.Arenas->emplace_back(arena);
    }
    s.TrophyRoadSettings = road;
    GameSettingsModels::ExperienceSettings experience;
    experience._levels.emplace();
    for (int32_t i = 0; i < 3; ++i) {
        GameSettingsModels::PlayerLevel level;
        level.levelIndex = i;
        // The thresholds are not evenly spaced, so they are chosen by index and not multiplied out
        // like the arenas' trophies.
        level.MinExperience = i == 0 ? 0 : (i == 1 ? 100 : 300);
        experience._levels->emplace_back(level);
    }
    s.experienceSettings = experience;
    SharedLogics::EmojiSystemSettings emoji;
    SharedLogics::EmojiDeckSettings deck;
    deck.DeckCount = 1;
    deck.SlotCount = 2;
    emoji.DeckSettings = deck;
    emoji.Emojies.emplace();
    s.emojiSystemSettings = emoji;
    Source::GameSettings::CardsSettings::CardsSettings cards;
    cards.Cards.emplace();
    s.CardsSettings = cards;
    GameSettingsModels::ChestSettings chests;
    chests.chestSettings.emplace();
    s.ChestSettings = chests;
    return s;
}

// The model is built from the settings member and not from the parameter, which has already been
// moved from.
World::World(GameSettings gameSettings) : settings(std::move(gameSettings)), model(settings) {
    model.lastRandomState = RandomExtensions::GetState(MetaRandom(Seed));
    // A new model takes the clock's date here; tests compare hashes of models made apart.
    model.gameProgression->TrophyRoadModel->DateMaximumTrophies = Wire::DateTime();
    StandInCalls().clear();
}

World::~World() = default;

PostExecuteActions& World::Run(BaseMetaCommand& command, bool runQueue) {
    // The factory is made on the first run and then kept, so later commands in the same World
    // continue with its generator instead of starting again from the seed.
    if (!factory) factory = std::make_unique<MetaModels::CommandsFactory>(model, &settings, table);
    // Each run has its own queue, stored in the World so that the returned reference stays usable
    // after this call ends.
    queues.emplace_back();
    MetaModels::CommandExecutionerProvider provider(*factory, queues.back());
    factory->ExecuteCommand(command, provider);
    // With runQueue false the notifications stay in the queue, and the caller can look at them
    // before invoking the events itself.
    if (runQueue) command.InvokePostExecutionEvents();
    // The command's hash comes from the bytes kept of unchanged members: it must be the whole model's.
    EXPECT_EQ(command.GetResultHash(), Hashing::GenerateHash(model)) << command.GetCommandType();
    return queues.back();
}

std::string World::Hash() const { return Hashing::GenerateHash(model); }

MetaRandom World::Generator() const {
    // Before the first run there is no factory, so the generator is restored from the state the
    // constructor seeded; afterwards the factory's generator is the current one.
    return factory ? factory->Random() : RandomExtensions::Restore(model.lastRandomState.Get());
}

}  // namespace Halvrek::SharedLogic::RulesTesting
