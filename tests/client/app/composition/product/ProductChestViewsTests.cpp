// The chests' views shipped with the product: every chest of the game settings has its look, the daily
// rewards screen shows the chest day's item, and opening a chest shows its picture and name.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "client/lobby/main/MainLobbyPanelMediatorUI.h"
#include "client/lobby/main/MainLobbyPanelViewUI.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "client/progression/options/DailyLoginRewardsPanel.h"
#include "client/services/DailyLoginDirector.h"
#include "client/services/MetaServicePorts.h"
#include "client/shell/startup/StartSceneServices.h"
#include "client/shell/util/LocalizationTable.h"
#include "client/shell/util/RewardIssueSignals.h"
#include "client/shop/ProgressRewardItemsUI.h"
#include "client/shop/chests/OpenChestLobbyPanelUI.h"
#include "client/shop/chests/RewardViewPorts.h"
#include "client/shop/chests/UIRewardFactory.h"
#include "meta/rules/settings/GameSettings.h"
#include "meta/rules/settings/chests/ChestSettings.h"
#include "meta/rules/settings/chests/RandomChestSettings.h"
#include "meta/rules/settings/chests/StaticCardSettings.h"
#include "meta/rules/settings/chests/StaticChestSettings.h"
#include "meta/rules/settings/chests/WildChestSettings.h"
#include "platform/log/EngineLog.h"
#include "tests/client/app/composition/product/ProductContent.h"

namespace Halvrek::Client {
namespace {

using Shop::RewardType;
using Testing::ProductTemplatesTest;
namespace Chests = SharedLogic::GameSettingsModels;

// The sprite names of the UI atlas.
std::set<std::string> UiAtlasSprites() {
    std::ifstream in(std::string(HALVREK_CONTENT_DIR) + "/client/art/sprites.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::set<std::string> names;
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_object() && j.contains("sprites"))
        for (const auto& [name, cell] : j["sprites"].items()) names.insert(name);
    return names;
}

// The view kind a chest's settings call for.
ChestType KindOf(const Chests::BaseChestSettings& chest) {
    if (dynamic_cast<const Chests::WildChestSettings*>(&chest)) return ChestType::WildCard;
    if (dynamic_cast<const Chests::StaticCardSettings*>(&chest)) return ChestType::StaticCard;
    if (dynamic_cast<const Chests::StaticChestSettings*>(&chest)) return ChestType::Static;
    return ChestType::Random;
}

struct ProductChestViewsTest : ProductTemplatesTest {
    // The chests of the game settings the lobby runs on.
    std::vector<const Chests::BaseChestSettings*> SettingsChests() {
        std::vector<const Chests::BaseChestSettings*> chests;
        auto source = App().Resolve<Services::IGameSettingsSource>();
        const auto* settings = source ? source->CurrentGameSettings() : nullptr;
        if (!settings || !settings->ChestSettings || !settings->ChestSettings->chestSettings) return chests;
        for (const auto& chest : *settings->ChestSettings->chestSettings)
            if (chest) chests.push_back(chest.Get());
        return chests;
    }
    std::vector<Shop::OpenChestLobbyPanelViewUI*> LiveChestScreens() {
        std::vector<Shop::OpenChestLobbyPanelViewUI*> views, live;
        Lobby::CollectComponents(*Lobby().Resolve<LobbySceneObject>()->Root(), views);
        for (auto* view : views)
            if (view->gameObject().activeInHierarchy()) live.push_back(view);
        return live;
    }
};

// Every chest of the game settings has a view of its kind, drawn with sprites of the UI atlas, and an
// English name.
TEST_F(ProductChestViewsTest, EveryChestOfTheSettingsHasItsViewPicturesAndName) {
    Testing::LoadProductEnglishTexts();
    ASSERT_NE(OpenMain(), nullptr);
    const auto chests = SettingsChests();
    ASSERT_FALSE(chests.empty()) << "the game settings have no chests";
    auto views = Lobby().Resolve<Shop::IRewardChests>();
    ASSERT_NE(views, nullptr);
    const std::set<std::string> sprites = UiAtlasSprites();
    ASSERT_FALSE(sprites.empty()) << "the UI atlas has no index";
    for (const auto* chest : chests) {
        const std::string code = chest->Code.value_or(std::string());
        SCOPED_TRACE(code);
        std::shared_ptr<const ChestViewSO> view;
        ASSERT_TRUE(views->TryGetChest(code, view));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->_code, code);
        EXPECT_EQ(view->_type, KindOf(*chest));
        EXPECT_EQ(sprites.count(view->_ui._chestIcon), 1u) << view->_ui._chestIcon;
        EXPECT_EQ(sprites.count(view->_skeletonData._sceletonDataAsset), 1u) << view->_skeletonData._sceletonDataAsset;
        EXPECT_FALSE(view->_skeletonData._animationReferences.empty());
        const auto name = LocalizationTable::Current().Text(code);
        ASSERT_TRUE(name.has_value());
        EXPECT_NE(*name, code);
    }
    std::shared_ptr<const ChestViewSO> none;
    EXPECT_FALSE(views->TryGetChest("no-such-chest", none));
}

// The daily rewards screen's chest day holds the product's chest item with the chest's picture and name,
// and no reward fails to be made.
TEST_F(ProductChestViewsTest, TheDailyRewardsScreensChestDayShowsTheChestsItem) {
    Testing::LoadProductEnglishTexts();
    ASSERT_NE(OpenMain(), nullptr);
    App().Resolve<ILobbyWarmerProxy>()->Warm();
    Frame();
    auto* mainView = Shown<Lobby::MainLobbyPanelViewUI>();
    ASSERT_NE(mainView, nullptr);
    Lobby::LobbyMainPanelButton* dailyButton = nullptr;
    for (Lobby::LobbyMainPanelButton* button : mainView->mainPanelButtons)
        if (button->_action == Lobby::MainPanelAction::OnClickDailyLoginRewards) dailyButton = button;
    ASSERT_TRUE(dailyButton && dailyButton->_button);
    {
        Log::ScopedLogCapture logs;
        dailyButton->_button->Press();
        Frame();
        for (const auto& entry : logs.Entries()) EXPECT_EQ(entry.text.find("An unknown error occurred"), std::string::npos) << entry.text;
    }
    auto panel = Conductor()->GetActivePanel<Progression::DailyLoginRewardsPanelMediatorUI>();
    ASSERT_NE(panel, nullptr);
    auto daily = Lobby().Resolve<Services::DailyLoginDirector>();
    const Services::DailyLoginDirector::RewardStates* states = nullptr;
    const Services::DailyLoginDirector::RewardSet* set = nullptr;
    daily->GetRewardsStateAndSettings(states, set);
    ASSERT_TRUE(set && set->Rewards);
    const auto& rewards = *set->Rewards;
    ASSERT_EQ(panel->RewardItems().size(), rewards.size());
    auto views = Lobby().Resolve<Shop::IRewardChests>();
    int chestDays = 0;
    for (size_t day = 0; day < rewards.size(); ++day) {
        if (rewards[day]->RewardType != RewardType::Chest) continue;
        SCOPED_TRACE(day);
        ++chestDays;
        const std::string code = rewards[day]->Code.value_or(std::string());
        std::shared_ptr<const ChestViewSO> view;
        ASSERT_TRUE(views->TryGetChest(code, view)) << code;
        const auto* item = dynamic_cast<Shop::ProgressRewardItemUI*>(panel->RewardItems()[day]);
        ASSERT_NE(item, nullptr) << "the chest day has no item";
        EXPECT_EQ(item->transform().parent(), panel->Tiles()[day]->_rewardsRoot);
        ASSERT_NE(item->_icon, nullptr);
        EXPECT_EQ(item->_icon->sprite, view->_ui._chestIcon);
        ASSERT_NE(item->_labelText, nullptr);
        EXPECT_EQ(item->_labelText->text, LocalizationTable::Current().Text(code).value_or("<no name>"));
    }
    EXPECT_GT(chestDays, 0) << "the login cycle has no chest day";
}

// Opening each chest of the settings shows a new opening screen with the chest's picture and name.
TEST_F(ProductChestViewsTest, OpeningAChestShowsTheOpeningScreenWithItsPicture) {
    Testing::LoadProductEnglishTexts();
    ASSERT_NE(OpenMain(), nullptr);
    App().Resolve<ILobbyWarmerProxy>()->Warm();
    Frame();
    auto views = Lobby().Resolve<Shop::IRewardChests>();
    const auto chests = SettingsChests();
    ASSERT_FALSE(chests.empty());
    std::set<const Shop::OpenChestLobbyPanelViewUI*> seen;
    for (auto* screen : LiveChestScreens()) seen.insert(screen);
    for (const auto* chest : chests) {
        const std::string code = chest->Code.value_or(std::string());
        SCOPED_TRACE(code);
        std::shared_ptr<const ChestViewSO> view;
        ASSERT_TRUE(views->TryGetChest(code, view));
        const SharedLogic::Source::RewardData::RewardGroup::RewardArray rewards{
            SharedLogic::Source::RewardData::BaseReward(SharedLogic::Source::RewardData::RewardType::Gold, 30)};
        const SharedLogic::Source::RewardData::RewardGroup group(SharedLogic::Source::RewardData::RewardType::Chest, rewards, code);
        Lobby().Hub()->Fire(OpenChestSignal{code, group, false});
        ASSERT_NE(Conductor()->GetActivePanel<Shop::OpenChestLobbyPanelMediatorUI>(), nullptr);
        Shop::OpenChestLobbyPanelViewUI* opened = nullptr;
        for (auto* screen : LiveChestScreens())
            if (seen.insert(screen).second) opened = screen;
        ASSERT_NE(opened, nullptr) << "no new opening screen";
        ASSERT_NE(opened->_chestSkeleton, nullptr);
        EXPECT_TRUE(opened->_chestSkeleton->Initialized());
        EXPECT_EQ(opened->_chestSkeleton->skeletonDataAsset, view->_skeletonData._sceletonDataAsset);
        auto* picture = opened->_chestSkeleton->gameObject().GetComponent<Halvrek::UI::Image>();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->sprite, view->_skeletonData._sceletonDataAsset);
        ASSERT_NE(opened->_chestNameText, nullptr);
        EXPECT_EQ(opened->_chestNameText->text, LocalizationTable::Current().Text(code).value_or("<no name>"));
    }
}

}  // namespace
}  // namespace Halvrek::Client
