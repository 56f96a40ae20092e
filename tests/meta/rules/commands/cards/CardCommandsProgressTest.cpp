// Card commands: battle experience and glory (copies are in CardCopiesTest.cpp; unlocking all,
// commanders and the small setters in CardCommandsSettersTest.cpp).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "meta/rules/commands/cards/AddCopiesCardCommand.h"
#include "meta/rules/commands/cards/AddExperienceCardMetaCommand.h"
#include "meta/rules/commands/cards/AddExperienceCommanderMetaCommand.h"
#include "meta/rules/commands/cards/BuyGradeCardCommand.h"
#include "meta/rules/commands/cards/BuyGradePerkCardMetaCommand.h"
#include "meta/rules/commands/cards/CheatSetExperienceCardMetaCommand.h"
#include "meta/rules/commands/cards/CheatSetExperienceCommanderMetaCommand.h"
#include "meta/rules/commands/cards/CheatSetGradeCardMetaCommand.h"
#include "meta/rules/commands/cards/CheatSetGradeCommanderMetaCommand.h"
#include "meta/rules/commands/cards/CheckStateCardsCommand.h"
#include "meta/rules/commands/cards/SetRecentlyReceivedCardCommand.h"
#include "meta/rules/commands/cards/SetViewedCardCommand.h"
#include "meta/rules/commands/cards/UnlockAllCardsCommand.h"
#include "meta/rules/commands/nations/CheckStateNationsMetaCommand.h"
#include "tests/meta/rules/commands/cards/CardCommandsKit.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::Testing;
using namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Cards;

// Experience is the base entry for the card's grade, scaled by value / 1,000,000 and by the result
// multiplier / 10,000; a win in a card-experience mode is then tripled. Glory is a tenth of the
// experience before that tripling, truncated: the row with 150 still gives 5, and the loss with 25
// gives 2.
TEST(CardCommandsTest, BattleExperienceFromScoreMultiplierAndBaseWithGloryForTheNation) {
    struct Case {
        const char* what;
        int32_t grade;
        // Score in millionths: 1,000,000 takes the base once, while 999,999 turns a base of 20
        // into 19.99998, stored as 19.
        int32_t value;
        PlayerBattleResult result;
        // Picks the reward type of the first variant below. The loss row gets half of 50 even with
        // it set, so a loss is not tripled.
        bool multiplierMode;
        int32_t experience;
        int32_t glory;
    };
    // Base experience {10, 20, 50}; result multipliers {10000, 5000, 7000}.
    const Case cases[] = {
        {"win at grade 2", 2, 1'000'000, PlayerBattleResult::Win, false, 50, 5},
        {"win in a card-experience mode", 2, 1'000'000, PlayerBattleResult::Win, true, 150, 5},
        {"loss in a card-experience mode", 2, 1'000'000, PlayerBattleResult::Lose, true, 25, 2},
        {"grade past the table uses the last entry", 7, 1'000'000, PlayerBattleResult::Win, false, 50, 5},
        {"locked card uses entry 0", -1, 3'000'000, PlayerBattleResult::Draw, false, 21, 2},
        {"truncated toward zero", 1, 999'999, PlayerBattleResult::Win, false, 19, 1},
        {"negative score", 1, -1'500'000, PlayerBattleResult::Win, false, -30, -3},
    };
    for (const auto& c : cases) {
        auto settings = CardGameSettings();
        GameSettingsModels::BattleVariantsSettings variants;
        GameSettingsModels::BattleVariantSettings first;
        first.BattleMode = BattleMode::EndlessDeck;
        first.RewardType = c.multiplierMode
                               ? GameSettingsModels::BattleVariantRewardType::CardExperienceMultiplier
                               : GameSettingsModels::BattleVariantRewardType::Default;
        // A second variant for the same mode, with the multiplier in every row. The first row
        // still expects 50 and not 150, so the first matching variant has to decide.
        GameSettingsModels::BattleVariantSettings later = first;
        later.RewardType = GameSettingsModels::BattleVariantRewardType::CardExperienceMultiplier;
        variants.Variants = std::vector<Box<GameSettingsModels::BattleVariantSettings>>{first, later};
        settings.BattleVariants = variants;
        RulesCommandRun run(std::move(settings));
        run.Run<CheckStateCardsCommand>();
        // Builds the nation models whose entry 1 is read below; archer belongs to that nation.
        run.Run<MetaModels::Commands::Nations::CheckStateNationsMetaCommand>();
        CardModel& archer = *(*run.model.collection->Cards)[0];
        // Written straight to the model with no check afterwards, so a row can use -1 for a locked
        // card or 7, past the three base entries.
        archer.Grade = c.grade;

        const auto t =
            run.Run<AddExperienceCardMetaCommand>("archer", c.value, BattleMode::EndlessDeck, c.result);
        EXPECT_EQ(archer.Experience, c.experience) << c.what;
        EXPECT_EQ(archer.Glory, c.glory) << c.what;
        EXPECT_EQ((*run.model.nations->Nations)[1]->Glory, c.glory) << c.what << ": the Celt nation";
        // The arguments are code, value, mode and result in that order, the enums as integers; 3
        // is EndlessDeck.
        EXPECT_EQ(*t->GetArgs(),
                  (CommandArgs{UntaggedValue(std::string("archer")), UntaggedValue(c.value),
                               UntaggedValue(int32_t{3}), UntaggedValue(static_cast<int32_t>(c.result))}));
    }
}
