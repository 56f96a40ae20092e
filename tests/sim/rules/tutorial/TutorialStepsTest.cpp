/*
 * Checks which player action completes which kind of tutorial step, and which signal may start a
 * point-info step. Each row of a table pairs a step with an action; Completes passes the action to
 * the matching TryComplete method of the step's base class, and the result is compared with the
 * expected one. The steps are shared between rows, which works because they are asked through
 * const references and each row stands alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sim/rules/tutorial/TutorialSteps.h"

namespace Halvrek::Systems {
namespace {

// One player action of some kind, with the fields that kinds need side by side. The table fills
// them by position, so the order of the fields matters; fields left out keep their defaults, and
// those the kind does not use are ignored.
struct Action {
    enum Kind { Card, Tap, Order, BotControl } kind = Tap;
    int32_t player = 0;
    std::string code;
    OrderType order = OrderType::Empty;
    bool status = true;
};

// Each kind asks exactly one method, so a row such as a tap on a card step proves that the step
// refuses that method, not merely that its data differs.
bool Completes(const BaseTutorialStep& step, const Action& a) {
    switch (a.kind) {
        case Action::Card: return step.TryCompleteByApplyCard(a.player, a.code);
        case Action::Tap: return step.TryCompleteByTap();
        case Action::Order: return step.TryCompleteByOrder(a.player, a.code, a.order);
        case Action::BotControl: return step.TryCompleteBySetPlayerArmyBotControl(a.player, a.status);
    }
    // Reached only by a value outside the enum, as the switch returns for all four kinds.
    return false;
}

// The optional function fills the fields particular to the step type. An empty one is skipped,
// since calling an empty std::function throws.
template <class T>
std::shared_ptr<T> Make(bool isPlayer, const std::function<void(T&)>& set = {}) {
    auto step = std::make_shared<T>();
    step->IsPlayer = isPlayer;
    if (set) set(*step);
    return step;
}

TEST(TutorialSteps, OnlyTheMatchingActionCompletesAStep) {
    const auto knightCard = Make<ApplyCardTutorialStep>(true, [](auto& s) { s.CardCode = "knight"; });
    // Same card as above but owned by the opponent: with IsPlayer false the step expects player 1,
    // with true player 0.
    const auto botKnightCard = Make<ApplyCardTutorialStep>(false, [](auto& s) { s.CardCode = "knight"; });
    const auto freeCard = Make<FreeApplyCardTutorialStep>(true);
    const auto move = Make<SquadOrderMovementTutorialStep>(true, [](auto& s) { s.CardCode = "knight"; });
    const auto attack = Make<SquadOrderAttackTutorialStep>(true, [](auto& s) { s.CardCode = "knight"; });
    const auto defense = Make<SquadOrderDefenseTutorialStep>(true, [](auto& s) { s.CardCode = "knight"; });
    const auto cancel = Make<SquadCancelOrderTutorialStep>(false, [](auto& s) { s.CardCode = "archer"; });
    const auto squadInfo = Make<SquadInfoTutorialStep>(true);
    const auto pointInfo = Make<PointInfoTutorialStep>(true);
    const auto description = Make<DescriptionTutorialStep>(true);
    // IsPlayer is false here, yet the rows below expect it to complete for player 0. This step is
    // about whose army is handed to the bot, so the usual pairing of IsPlayer and player number
    // does not apply.
    const auto botControl = Make<SetPlayerArmyBotControlTutorialStep>(false);

    struct Case {
        const char* name;
        std::shared_ptr<BaseTutorialStep> step;
        Action action;
        bool completes;
    };
    // Most steps appear with a matching action and with near misses that differ in one respect:
    // player, code, order type or kind of action. The relation between orders is one-sided: an
    // attack completes a movement step, but a movement does not complete an attack step.
    const std::vector<Case> cases{
        {"the named card", knightCard, {Action::Card, 0, "knight"}, true},
        {"another card", knightCard, {Action::Card, 0, "archer"}, false},
        {"the card by the other player", knightCard, {Action::Card, 1, "knight"}, false},
        {"a tap on a card step", knightCard, {Action::Tap, 0, ""}, false},
        {"the opponent's card step by the opponent", botKnightCard, {Action::Card, 1, "knight"}, true},
        {"the opponent's card step by the human", botKnightCard, {Action::Card, 0, "knight"}, false},
        {"a free card: any card", freeCard, {Action::Card, 0, "archer"}, true},
        {"a free card by the other player", freeCard, {Action::Card, 1, "archer"}, false},
        {"movement by the squad", move, {Action::Order, 0, "knight", OrderType::Movement}, true},
        {"an attack counts as movement", move, {Action::Order, 0, "knight", OrderType::Attack}, true},
        {"movement by another squad", move, {Action::Order, 0, "archer", OrderType::Movement}, false},
        {"defence instead of movement", move, {Action::Order, 0, "knight", OrderType::Defense}, false},
        {"movement of the opponent's squad", move, {Action::Order, 1, "knight", OrderType::Movement}, false},
        {"attack by the squad", attack, {Action::Order, 0, "knight", OrderType::Attack}, true},
        {"movement does not attack", attack, {Action::Order, 0, "knight", OrderType::Movement}, false},
        {"defence", defense, {Action::Order, 0, "knight", OrderType::Defense}, true},
        {"cancel instead of defence", defense, {Action::Order, 0, "knight", OrderType::Cancel}, false},
        {"the opponent's cancel", cancel, {Action::Order, 1, "archer", OrderType::Cancel}, true},
        {"a cancel by the human for the opponent's step", cancel, {Action::Order, 0, "archer", OrderType::Cancel}, false},
        {"a card on an order step", defense, {Action::Card, 0, "knight"}, false},
        {"a tap on squad info", squadInfo, {Action::Tap, 0, ""}, true},
        {"a card on squad info", squadInfo, {Action::Card, 0, "knight"}, false},
        {"a tap on point info", pointInfo, {Action::Tap, 0, ""}, true},
        {"a tap on a description", description, {Action::Tap, 0, ""}, true},
        {"an order on a description", description, {Action::Order, 0, "knight", OrderType::Movement}, false},
        {"bot control of the human's army", botControl, {Action::BotControl, 0, "", OrderType::Empty, true}, true},
        {"bot control switched off", botControl, {Action::BotControl, 0, "", OrderType::Empty, false}, false},
        {"bot control of the opponent", botControl, {Action::BotControl, 1, "", OrderType::Empty, true}, false},
        {"a tap on the bot-control step", botControl, {Action::Tap, 0, ""}, false},
    };
    // EXPECT lets the remaining rows run after a failure, and the name tells which row it was.
    for (const Case& c : cases) EXPECT_EQ(Completes(*c.step, c.action), c.completes) << c.name;
}

// Signal type and card code must both match. The three checks on the first step keep one fixed
// while changing the other, so neither can be ignored unnoticed.
TEST(TutorialSteps, PointInfoStartsOnlyThroughTheDeathOfItsCardOnItsSide) {
    PointInfoTutorialStep step;
    step.InfoType = TutorialPointInfoType::OpponentSquadDeath;
    step.CardCode = "knight";
    EXPECT_TRUE(step.CanStartThroughSignal(TutorialCanStartStepSignalType::OpponentSquadDeath, "knight"));
    EXPECT_FALSE(step.CanStartThroughSignal(TutorialCanStartStepSignalType::AllySquadDeath, "knight")) << "the wrong side";
    EXPECT_FALSE(step.CanStartThroughSignal(TutorialCanStartStepSignalType::OpponentSquadDeath, "archer"));
    // The same signal and code that start the point-info step are refused by a description step,
    // so a matching death does not start steps of this type.
    DescriptionTutorialStep other;
    EXPECT_FALSE(other.CanStartThroughSignal(TutorialCanStartStepSignalType::OpponentSquadDeath, "knight"));
}

}  // namespace
}  // namespace Halvrek::Systems
