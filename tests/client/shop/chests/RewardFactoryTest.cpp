// The reward factory's progress items: which template each reward and place takes and how each kind
// fills its view (the chests, informers and warming are in RewardFactoryChestsTest.cpp).
#include "tests/client/shop/chests/RewardFactoryRig.h"

namespace Halvrek::Testing {
namespace {

using namespace RewardFactoryRig;

// The factory picks the template by the reward's type under UI/Rewards/TrophyRoad/. The keys are
// pooled beforehand, and each item must come back filled and hanging under root. The currencies
// need no code, so theirs is nullopt.
TEST_F(RewardFactoryTest, TrophyRoadItemsShowTheirKindsLabel) {
    Pooled<Shop::CurrencyProgressRewardItemUI>("UI/Rewards/TrophyRoad/Gold");
    Pooled<Shop::CurrencyProgressRewardItemUI>("UI/Rewards/TrophyRoad/Gem");
    Pooled<Shop::CurrencyProgressRewardItemUI>("UI/Rewards/TrophyRoad/TokenDoublers");
    Pooled<Shop::CurrencyProgressRewardItemUI>("UI/Rewards/TrophyRoad/Random");
    Pooled<Shop::ProgressRuneRewardItemUI>("UI/Rewards/TrophyRoad/Rune");
    Pooled<Shop::ProgressMapRewardItemUI>("UI/Rewards/TrophyRoad/AccessMap");
    // The map label joins two translations with a space and a line break: New map from
    // RewardNewMap, then Desert from MainMap/ plus the reward's code.
    Client::LocalizationTable::Current().SetText("RewardNewMap", "New map");
    Client::LocalizationTable::Current().SetText("MainMap/desert", "Desert");
    struct Case {
        BaseReward reward;
        std::string label;
    };
    for (const Case& c : {Case{{RewardType::Gold, std::nullopt, 150}, "<sprite=1> 150"}, Case{{RewardType::Gem, std::nullopt, 5}, "<sprite=0> 5"},
                          Case{{RewardType::TokenDoublers, std::nullopt, 7}, "<sprite=4> 7"},
                          Case{{RewardType::Random, std::string("r"), 1}, ""}, Case{{RewardType::AccessMap, std::string("desert"), 1}, "New map \nDesert"}}) {
        Progression::ProgressRewardItemUI* item = nullptr;
        ASSERT_TRUE(factory.TryGetUIItemForTrophyroadReward(c.reward, root, item)) << Shop::RewardTypeName(c.reward.RewardType);
        EXPECT_EQ(Label(dynamic_cast<Shop::ProgressRewardItemUI*>(item)), c.label);
        EXPECT_EQ(&item->transform().parent()->gameObject(), &root->gameObject());
    }
    Progression::ProgressRewardItemUI* item = nullptr;
    ASSERT_TRUE(factory.TryGetUIItemForTrophyroadReward({RewardType::Rune, std::string("fire"), 4}, root, item));
    auto* rune = dynamic_cast<Shop::ProgressRuneRewardItemUI*>(item);
    ASSERT_NE(rune, nullptr);
    EXPECT_EQ(rune->_amountRunesText->text, "x4");
    // This test sets no text for the rune, so the type line shows the translation key itself,
    // Rune/ plus the code.
    EXPECT_EQ(rune->_runeTypeText->text, "Rune/fire");
    EXPECT_EQ(rune->_runeImage->sprite, "rune_fire");
    EXPECT_EQ(rune->_amountRunesText->color, rig.viewData.GetRuneData("fire")._textColor);
}

// A card item holds a whole card view, found by the reward's code and placed under the item's card
// root. The label takes the level colour of that card's rarity.
TEST_F(RewardFactoryTest, ACardItemEmbedsTheCardViewInTheRaritysLevelColour) {
    Pooled<Shop::ProgressCardRewardITemUI>("UI/Rewards/TrophyRoad/Card");
    Progression::ProgressRewardItemUI* item = nullptr;
    ASSERT_TRUE(factory.TryGetUIItemForTrophyroadReward({RewardType::Card, std::string("knight"), 3}, root, item));
    auto* card = dynamic_cast<Shop::ProgressCardRewardITemUI*>(item);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->_labelText->text, "x3");
    ASSERT_NE(card->CardUi(), nullptr);
    EXPECT_EQ(card->CardUi()->transform().parent(), card->CardRoot());
    const Mathf::Color level = rig.viewData.GetCardRarityCommonData(rig.Card("knight").CardRarity())._levelColor;
    EXPECT_EQ(card->_labelText->color, level);

    // A code without a card: only the label.
    ASSERT_TRUE(factory.TryGetUIItemForTrophyroadReward({RewardType::Card, std::string("nobody"), 2}, root, item));
    card = dynamic_cast<Shop::ProgressCardRewardITemUI*>(item);
    EXPECT_EQ(card->_labelText->text, "x2");
    // The request itself succeeded, so callers have to allow for an item whose CardUi is null.
    EXPECT_EQ(card->CardUi(), nullptr);
}

// Six reward types are tried against the road, pass, daily, informer and chest requests. Each must
// answer false and leave null in its out parameter, and no template may be touched on the way.
TEST_F(RewardFactoryTest, TypesWithoutAControllerGiveNoViewAnywhere) {
    // With a template for Exp in place, the refusal of that type cannot be put down to a key that
    // was not found.
    rig.templates.Add("UI/ChestRewards/Exp", Item<Shop::CurrencyProgressRewardItemUI>());
    for (RewardType type : {RewardType::None, RewardType::Exp, RewardType::Bundle, RewardType::Warpass, RewardType::RandomCardByRarity,
                            RewardType::SupplyPack}) {
        const BaseReward reward{type, std::string("x"), 1};
        Progression::ProgressRewardItemUI* road = nullptr;
        WarPass::WarPassRewardItemUI* pass = nullptr;
        Shop::ProgressRewardItemUI* daily = nullptr;
        Shop::RewardForInformerItemUI* informer = nullptr;
        Shop::ChestRuneUI* rune = nullptr;
        Engine::GameObject* quests = nullptr;
        const std::string name = Shop::RewardTypeName(type);
        EXPECT_FALSE(factory.TryGetUIItemForTrophyroadReward(reward, root, road)) << name;
        EXPECT_EQ(road, nullptr);
        EXPECT_FALSE(factory.TryGetUIItemForBattlePassReward(reward, root, true, pass)) << name;
        EXPECT_FALSE(factory.TryGetUIItemForBattlePassReward(reward, root, false, pass)) << name;
        EXPECT_EQ(pass, nullptr);
        EXPECT_FALSE(factory.TryGetUIItemForDailyLoginReward(reward, root, daily)) << name;
        EXPECT_EQ(daily, nullptr);
        EXPECT_FALSE(factory.TryGetUIItemForTrophyRoadInformer(reward, root, "/Left", informer)) << name;
        EXPECT_FALSE(factory.TryGetUIItemForMainPanelRewardInformer(reward, root, informer)) << name;
        EXPECT_EQ(informer, nullptr);
        EXPECT_FALSE(factory.TryCreateChestRuneUI(reward, root, rune)) << name;
        EXPECT_EQ(rune, nullptr);
        EXPECT_FALSE(factory.TryCreateChestAccessToQuestsViewUI(reward, root, quests)) << name;
        EXPECT_EQ(quests, nullptr);
    }
    // Both lists being empty shows that the factory turned these types away before it took or
    // loaded a template, so no object was built and thrown away again.
    EXPECT_TRUE(rig.templates.taken.empty());
    EXPECT_TRUE(rig.templates.loaded.empty());
}

// The flag selects between two keys: true takes UI/Rewards/BattlePass/, false takes
// UI/Rewards/Progress/. What comes back is a link around the item: the screen sets an id on the
// link, and a click on the item comes out of the link with that id.
TEST_F(RewardFactoryTest, TheWarPassFlagPicksThePremiumOrTheFreeLineAndTheLinkReportsTheScreensId) {
    Pooled<Shop::CurrencyProgressRewardItemUI>("UI/Rewards/BattlePass/Gold");
    Pooled<Shop::CurrencyProgressRewardItemUI>("UI/Rewards/Progress/Gold");
    const BaseReward gold{RewardType::Gold, std::nullopt, 10};
    WarPass::WarPassRewardItemUI* premium = nullptr;
    WarPass::WarPassRewardItemUI* freeLine = nullptr;
    ASSERT_TRUE(factory.TryGetUIItemForBattlePassReward(gold, root, true, premium));
    ASSERT_TRUE(factory.TryGetUIItemForBattlePassReward(gold, root, false, freeLine));
    EXPECT_EQ(rig.templates.taken, (std::vector<std::string>{"UI/Rewards/BattlePass/Gold", "UI/Rewards/Progress/Gold"}));

    auto* item = dynamic_cast<Shop::WarPassRewardItemLink*>(premium)->Item();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->_labelText->text, "<sprite=1> 10");
    std::vector<int> claims;
    int locked = 0;
    // The id is set after the item was handed out, so the link cannot have fixed it while it was
    // being built. Level 4 here is the 4 that claims receives.
    premium->warPassRewardId = {4, WarPass::WarPassRewardId::WarPassRewardType::PremiumReward};
    premium->WarPassReadyToObtainButtonClickAction.Subscribe([&](WarPass::WarPassRewardId id, Engine::Transform&) { claims.push_back(id.LevelIndex); });
    premium->LockedButtonClickAction.Subscribe([&] { ++locked; });
    // The state decides which event a click raises: Available gives one claim, Locked gives one
    // locked click, and neither click raises both.
    premium->UpdateState(Shop::ProgressRewardState::Available);
    item->OnClick();
    premium->UpdateState(Shop::ProgressRewardState::Locked);
    item->OnClick();
    EXPECT_EQ(claims, std::vector<int>{4});
    EXPECT_EQ(locked, 1);

    // Back in the pool, then handed out again: the old owner hears nothing.
    premium->CallReturnToPool();
    // Returning has to drop the subscribers on both levels, the link and the item inside it. One
    // left behind would let a click on the reused item reach the earlier screen.
    EXPECT_EQ(premium->WarPassReadyToObtainButtonClickAction.Count(), 0u);
    EXPECT_EQ(item->LockedButtonClickAction.Count(), 0u);
    item->OnClick();
    EXPECT_EQ(locked, 1);
}

// Missing data does not make these requests fail: the item comes back and the part that was not
// found stays empty. An emoji needs settings for its code, a battle mode needs an entry among the
// variant views.
TEST_F(RewardFactoryTest, EmojiAndBattleModeItemsFillOnlyWhatTheyFind) {
    Pooled<Shop::ProgressEmojiRewardItemUI>("UI/Rewards/TrophyRoad/Emoji");
    Pooled<Shop::ProgressBattleVariantRewardItemUI>("UI/Rewards/TrophyRoad/AccessBattleMode");
    Progression::ProgressRewardItemUI* item = nullptr;
    ASSERT_TRUE(factory.TryGetUIItemForTrophyroadReward({RewardType::Emoji, std::string("smile"), 1}, root, item));
    auto* emoji = dynamic_cast<Shop::ProgressEmojiRewardItemUI*>(item);
    ASSERT_NE(emoji->EmojiUI(), nullptr);
    EXPECT_EQ(emoji->EmojiUI()->transform().parent(), emoji->EmojiRoot());
    ASSERT_TRUE(factory.TryGetUIItemForTrophyroadReward({RewardType::Emoji, std::string("unknown"), 1}, root, item));
    EXPECT_EQ(dynamic_cast<Shop::ProgressEmojiRewardItemUI*>(item)->EmojiUI(), nullptr);

    // The view is found by code and not by position: EndlessDeck is second in the scripted list
    // and gives green, FlagCapture is first and gives red. The name shown is the translation key,
    // BattleMode/ plus the code plus /Name.
    for (const auto& [code, name, color] : {std::tuple{"EndlessDeck", "BattleMode/EndlessDeck/Name", Mathf::Color{0, 1, 0, 1}},
                                             std::tuple{"FlagCapture", "BattleMode/FlagCapture/Name", Mathf::Color{1, 0, 0, 1}}}) {
        ASSERT_TRUE(factory.TryGetUIItemForTrophyroadReward({RewardType::AccessBattleMode, std::string(code), 1}, root, item));
        auto* variant = dynamic_cast<Shop::ProgressBattleVariantRewardItemUI*>(item);
        EXPECT_EQ(variant->_icon->sprite, std::string("variant_") + code);
        EXPECT_EQ(variant->_valueText->text, name);
        EXPECT_EQ(variant->_valueText->color, color);
    }
    // No battle-variant view of that mode: left unfilled.
    ASSERT_TRUE(factory.TryGetUIItemForTrophyroadReward({RewardType::AccessBattleMode, std::string("Nowhere"), 1}, root, item));
    auto* unknown = dynamic_cast<Shop::ProgressBattleVariantRewardItemUI*>(item);
    // Icon and name both stay empty, so nothing from the modes filled earlier in this test shows
    // on this item.
    EXPECT_TRUE(unknown->_icon->sprite.empty());
    EXPECT_TRUE(unknown->_valueText->text.empty());
}

}  // namespace
}  // namespace Halvrek::Testing
