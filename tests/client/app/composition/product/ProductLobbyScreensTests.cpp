// The lobby and its screens opened from the product's own templates, read by the production reader:
// the main panel, its soft tips, the matchmaking advices, the battle history; the shop, the card
// details and the informer are in ProductLobbyPanelsTests.cpp.
#include <gtest/gtest.h>

#include "tests/client/app/composition/product/ProductContent.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "client/battlefield/views/ArmyView.h"
#include "client/battlefield/views/EntityViewKinds.h"
#include "client/battlefield/views/FrameShapeView.h"
#include "client/battlefield/views/TroopView.h"
#include "client/hub/HubPayloads.h"
#include "client/battle/hud/HandCardUI.h"
#include "client/battle/hud/MainBattlePanelViewUI.h"
#include "client/battle/results/ResultsBattlePanelViewUI.h"
#include "client/battle/results/TutorialResultsBattlePanel.h"
#include "client/battle/tutorial/TutorialBattlePanel.h"
#include "client/battle/screen/CountdownBattlePanel.h"
#include "client/lobby/main/MainLobbyPanelMediatorUI.h"
#include "client/lobby/variants/BattleVariantsScreen.h"
#include "client/progression/trophy_road/TrophyRoadLobbyPanelMediatorUI.h"
#include "client/quests/ui/WarPassLobbyPanelMediatorUI.h"
#include "client/lobby/matchmaking/MatchmakingWidgetsUI.h"
#include "client/lobby/matchmaking/NetworkLobbyPanel.h"
#include "client/quests/ui/AdvicesCarouselUI.h"
#include "client/shell/util/LocalizationTable.h"
#include "client/ui/common/SoftTipViewUI.h"
#include "client/ui/templates/LocalizationFile.h"
#include "sim/rules/settings/BattleContent.h"
#include "client/progression/history/BattleHistory.h"
#include "client/quests/QuestUIAdapters.h"
#include "meta/model/hub/HubMethodId.h"
#include "tests/client/hub/support/TestHubServer.h"
#include "client/lobby/popups/LobbyPopups.h"
#include "client/lobby/popups/RewardPanels.h"
#include "client/shop/chests/OpenChestLobbyPanelUI.h"
#include "meta/model/MetaModel.h"
#include "client/progression/leaderboard/LeaderboardLobbyPanel.h"
#include "client/progression/datawipe/DataWipeReward.h"
#include "client/progression/options/DailyLoginRewardsPanel.h"
#include "client/progression/profile/ProfileLobbyPanel.h"
#include "client/social/friends/FriendNotifications.h"
#include "client/social/friends/FriendsPanelMediatorUI.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "client/ui/lobby/LobbySettingsProvider.h"
#include "client/shell/settings/ClientSettingsAssets.h"
#include "client/services/PlayerData.h"
#include "client/app/composition/LobbyAdapters.h"
#include "client/app/composition/TemplateComponentTable.h"
#include "client/collection/CardInfoLobbyPanelUI.h"
#include "client/services/CardsDirector.h"
#include "client/services/PlayerResourceDirector.h"
#include "client/app/composition/DialogFaces.h"
#include "client/shell/util/LocalizationTable.h"
#include "client/shop/ShopPanelMediatorUI.h"
#include "client/shop/chests/UIRewardFactory.h"
#include "client/shop/ShopPanelViewUI.h"
#include "client/ui/lobby/Informer.h"
#include "client/shell/settings/SettingsProvider.h"
#include "meta/rules/loader/BuiltInGameSettings.h"
#include "meta/rules/settings/GameSettings.h"
#include "meta/rules/settings/battle/BattleMode.h"
#include "client/ui/UIFactory.h"
#include "client/ui/cards/UICardFactory.h"
#include "client/social/emoji/EmojiViewFactories.h"
#include "client/ui/dialogs/Dialogs.h"
#include "client/ui/templates/UIArt.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasLayout.h"
#include "tests/client/app/composition/LobbyFrameRig.h"
#include "tests/client/app/composition/support/LobbyStanding.h"
#include "tests/client/app/composition/LobbyCollectionRig.h"

namespace Halvrek::Client {
namespace {

using Testing::ProductTemplatesTest;

TEST_F(ProductTemplatesTest, TheLobbyOpensFromTheProductsTemplatesAndItsMainPanelShowsThePlayer) {
    Testing::ServeStanding(*this, {230, 5000, 80, 180});
    App().Resolve<Services::PlayerData>()->UpdateName("Ana");
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    std::vector<Lobby::MainLobbyPanelViewUI*> views;
    Lobby::CollectComponents(*Lobby().Resolve<LobbySceneObject>()->Root(), views);
    Lobby::MainLobbyPanelViewUI* view = nullptr;
    for (auto* v : views)
        if (v->gameObject().activeInHierarchy()) view = v;
    ASSERT_NE(view, nullptr);
    // The view bound the copy's own widgets, and the mediator filled them.
    ASSERT_NE(view->_nickNameText, nullptr);
    EXPECT_EQ(&view->_nickNameText->gameObject().world(), &world);
    EXPECT_EQ(view->_nickNameText->text, "Ana");
    EXPECT_EQ(view->_rankValueText->text, "2");
    EXPECT_EQ(view->_valueExperienceText->text, "80/150");
    EXPECT_EQ(view->_trophyValueText->text, "230");
    EXPECT_EQ(view->mainPanelButtons.size(), 24u);  // the side menu has buttons of its own
    EXPECT_NE(view->MenuLobbyView, nullptr);
    EXPECT_EQ(UI::MissingLinks(*ProductionTemplateComponents(), view->gameObject()), std::vector<std::string>{});
    // Each button raises its own action from the copy, not from the template. The view wires its
    // buttons when it starts, on the first frame the panel is up, before any press can reach it.
    Frame();
    std::vector<Lobby::MainPanelAction> raised;
    view->OnClickMainPanelButton.AddListener([&](Lobby::MainPanelAction action) { raised.push_back(action); });
    for (Lobby::LobbyMainPanelButton* button : view->mainPanelButtons)
        if (button->_action == Lobby::MainPanelAction::OnClickOpenTokenDoublersModalPanel) {
            ASSERT_NE(button->_button, nullptr);
            EXPECT_EQ(&button->_button->gameObject(), &button->gameObject());
            button->_button->Press();
        }
    EXPECT_EQ(raised, std::vector<Lobby::MainPanelAction>{Lobby::MainPanelAction::OnClickOpenTokenDoublersModalPanel});

    // The sprites the view shows by itself are in the atlas, as are those its template names.
    auto sheet = App().Resolve<Engine::Resources>()->Load<UI::UISpriteSheet>(UI::UISpriteSheet::ResourcePath);
    ASSERT_NE(sheet, nullptr);
    for (const std::string& sprite : {view->_newCardsSprite, view->_upgradebleCardsSprite, view->_activeWarPassSprite,
                                      view->_activeWarPassPressedSprite, view->_inactiveWarPassSprite, view->_inactiveWarPassPressedSprite,
                                      view->_defaultTokenIcon, view->_tokenDoublerIcon, view->_activeButtonSettings._defaultSprite,
                                      view->_activeButtonSettings._pressedSprite, view->_lockedButtonSettings._defaultSprite,
                                      view->_lockedButtonSettings._pressedSprite})
        EXPECT_NE(sheet->Find(sprite), nullptr) << sprite;
}

// The lobby's middle pictures the arena the player's trophies stand in, its name on the ribbon, clear of
// the top bar, the battle button and the buttons around it.
TEST_F(ProductTemplatesTest, TheLobbysMiddlePicturesTheArenaTheTrophiesStandIn) {
    Testing::LoadProductEnglishTexts();
    Testing::ServeStanding(*this, {350, 0, 0, 0});
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    Frame();
    auto* view = Shown<Lobby::MainLobbyPanelViewUI>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->_arenaImage, nullptr);
    ASSERT_NE(view->_arenaNameText, nullptr);
    EXPECT_TRUE(view->_arenaImage->gameObject().activeInHierarchy());
    EXPECT_EQ(view->_arenaImage->sprite, "arenas/river");
    EXPECT_EQ(view->_arenaNameText->text, "River");
    Halvrek::UI::LayoutScreenCanvases(world);
    const Engine::Rect picture = Testing::ScreenRect(view->_arenaImage->transform());
    EXPECT_GT(picture.width, 0.0f);
    for (const char* name : {"TopBar", "_playButton", "PlaySoftTip", "RightColumn", "_currentGameModeButton", "TrainingButton"}) {
        Engine::GameObject* other = Lobby::FindDescendant(view->transform(), name);
        ASSERT_NE(other, nullptr) << name;
        EXPECT_TRUE(Testing::RectsApart(picture, Testing::ScreenRect(other->transform()))) << name;
    }
}

// The main lobby screen's template places a soft tip by each element it points at, and one in the side
// menu; the screen shows one of its own at a time, the first by priority that applies, and the menu its
// own set while it is open.
TEST_F(ProductTemplatesTest, TheMainScreensTemplateHoldsItsSoftTipsAndShowsOneAtATime) {
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    auto* view = Shown<Lobby::MainLobbyPanelViewUI>();
    ASSERT_NE(view, nullptr);
    using UI::Common::SoftTipViewUI;
    const std::vector<Engine::GameObject*> tips = SoftTipViewUI::Below(view->transform());
    std::map<std::string, std::string> parentOf;
    for (Engine::GameObject* tip : tips) parentOf[tip->GetComponent<SoftTipViewUI>()->_code] = tip->transform().parent()->gameObject().name();
    const std::map<std::string, std::string> placed{
        {"main_click_play", "_playButton"},          {"main_play_new_location", "_playButton"},
        {"main_click_profile", "_avatarButton"},     {"main_click_friends", "FriendsButton"},
        {"main_daily_rewards", "DailyLoginButton"},  {"main_war_pass_reward", "_warPassButtonGO"},
        {"main_quests_unlocked", "_warPassButtonGO"}, {"main_trophy_road_reward", "_trophyButton"},
        {"main_daily_gift", "ShopButton"},           {"main_new_card", "CollectionButton"},
        {"main_upgrade_card", "CollectionButton"},   {"menu_auto_graphics", "OptionsButton"}};
    EXPECT_EQ(parentOf, placed);
    // Every tip's code has its record in the built-in tips asset, so none is dropped when the screen is built.
    auto shown = [&] {
        std::vector<std::string> codes;
        for (Engine::GameObject* tip : tips)
            if (tip->activeSelf()) codes.push_back(tip->GetComponent<SoftTipViewUI>()->_code);
        return codes;
    };
    // The returning player has a daily reward to claim, but the rewards' last viewing falls on the
    // clock's day, so that tip waits and the profile tip is the first that applies.
    EXPECT_EQ(shown(), std::vector<std::string>{"main_click_profile"});
    // The side menu shows its own set (none applies here) and hides the screen's.
    main->OnClickOpenMenu(Lobby::MenuAction::ShowMenu);
    EXPECT_EQ(shown(), std::vector<std::string>{});
    main->OnClickOpenMenu(Lobby::MenuAction::HideMenu);
    EXPECT_EQ(shown(), std::vector<std::string>{"main_click_profile"});
}

// The matchmaking screen's template carries the advice carousel: shown with the screen, it cycles the
// localization table's advices and stops when the screen goes.
TEST_F(ProductTemplatesTest, TheMatchmakingScreenCyclesTheAdvicesOfItsTemplatesCarouselWhileShown) {
    Testing::LoadProductEnglishTexts();
    ASSERT_NE(OpenMain(), nullptr);
    Lobby().Hub()->Fire(Lobby::OpenNetworkPanelSignal{});
    auto* view = Shown<Lobby::NetworkLobbyPanelViewUI>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(RunUntil([&] { return view->_advicesCarousel != nullptr; }, 5));
    auto* carousel = dynamic_cast<Tutorial::AdvicesCarouselUI*>(view->_advicesCarousel);
    ASSERT_NE(carousel, nullptr);
    EXPECT_EQ(carousel->loop, &loop);
    ASSERT_NE(carousel->_text, nullptr);
    const std::vector<std::string> advices = Tutorial::CollectAdvices("Advice/");
    ASSERT_GE(advices.size(), 2u);
    Frame();
    EXPECT_TRUE(carousel->IsRunning());
    const std::string firstAdvice = carousel->_text->text;
    EXPECT_NE(std::find(advices.begin(), advices.end(), firstAdvice), advices.end()) << firstAdvice;
    // Each advice stays its editor-set time, then the next one follows.
    for (int i = 0; i < static_cast<int>(carousel->_changeDeltaTime * 10) + 1; ++i) Frame();
    EXPECT_NE(carousel->_text->text, firstAdvice);
    EXPECT_NE(std::find(advices.begin(), advices.end(), carousel->_text->text), advices.end());
    const Engine::Ref<Tutorial::AdvicesCarouselUI> kept(carousel);
    Lobby().Hub()->Fire(Lobby::NavigationButtonClickSignal{Lobby::NavigationButtonType::Home});
    Frame();
    // The screen may go with its objects; a carousel that still stands has stopped.
    EXPECT_TRUE(kept.IsDestroyed() || !kept->IsRunning());
}

// While the search runs, the opponent's plate is hidden and the carousel spins in its place, seen by the
// player; the plate it gives way to has its avatar where the carousel's middle slot stops.
TEST_F(ProductTemplatesTest, TheMatchmakingCarouselSpinsInTheOpponentsPlaceWhileThePlateIsHidden) {
    Testing::LoadProductEnglishTexts();
    ASSERT_NE(OpenMain(), nullptr);
    Lobby().Hub()->Fire(Lobby::OpenNetworkPanelSignal{});
    auto* view = Shown<Lobby::NetworkLobbyPanelViewUI>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(RunUntil([&] { return view->_carousel != nullptr && view->_opponetInfoGO != nullptr; }, 5));
    Frame();
    EXPECT_FALSE(view->_opponetInfoGO->activeInHierarchy());
    EXPECT_TRUE(view->_carousel->gameObject().activeInHierarchy());
    EXPECT_TRUE(view->_carousel->Active());
    // The slots slide sideways as it spins: its middle and their height are the avatar's.
    const auto& slots = view->_carousel->transform().children();
    ASSERT_EQ(slots.size(), 3u);
    Engine::GameObject* avatar = Lobby::FindDescendant(view->_opponetInfoGO->transform(), "Avatar");
    ASSERT_NE(avatar, nullptr);
    const Engine::Vector3 plate = avatar->transform().position();
    EXPECT_NEAR(view->_carousel->transform().position().x, plate.x, 1);
    EXPECT_NEAR(slots[1]->position().y, plate.y, 1);
    // The arena card: the variant's mode by name, the new player's first arena and its picture.
    auto* card = dynamic_cast<Lobby::MatchmakingArenaCardUI*>(view->_arenaUi);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->_nameText && card->_arenaNumberText && card->_arenaImage);
    EXPECT_FALSE(card->_nameText->text.empty());
    EXPECT_FALSE(LocalizationTable::Current().Missed().count(card->_nameText->text)) << card->_nameText->text;
    EXPECT_EQ(card->_arenaNumberText->text, "Arena 1");
    EXPECT_TRUE(card->_arenaImage->gameObject().activeInHierarchy());
    EXPECT_FALSE(card->_arenaImage->sprite.empty());
}

// The battle-log button opens the history from its product template; the hub's records fill recycled
// cells made from the product's cell template, each with both sides, its deck and its result's look.
TEST_F(ProductTemplatesTest, TheBattleHistoryListsTheHubsBattlesInCellsOfTheProductsTemplate) {
    using SharedLogic::Messages::BattleResultData;
    using SharedLogic::Messages::PlayerBattleData;
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    const std::string me = App().Resolve<Services::PlayerData>()->GetUserId();
    auto side = [](std::string id, std::string nick, int32_t team, int32_t gained, int cards) {
        PlayerBattleData p;
        p.userId = std::move(id);
        p.nickname = std::move(nick);
        p.teamId = team;
        p.trophy = 310;
        p.trophyGained = gained;
        p.armyCost = 30;
        p.armyCostAvg = 5.0f;
        p.selectedCards.emplace();
        for (int i = 0; i < cards; ++i) {
            SharedLogic::Messages::CardBattleInfo card;
            card.cardCode = "card" + std::to_string(i);
            card.grade = 1;
            p.selectedCards->push_back(card);
        }
        return p;
    };
    SharedLogic::Messages::BattleResults results;
    results.values.emplace();
    for (auto [winner, opponent] : {std::pair{0, "rival"}, std::pair{1, "other"}}) {
        BattleResultData r;
        r.map = "meadow";
        r.battleMode = 1;
        r.winnerId = winner;
        r.battleTimeLength = Wire::TimeSpan::FromSeconds(125);
        r.timeStamp = wall.UtcNow() - Wire::TimeSpan::FromMinutes(5);
        r.players.emplace();
        r.players->push_back(side(me, "Me", 0, winner == 0 ? 20 : -10, 6));
        r.players->push_back(side(opponent, "Rival", 1, winner == 0 ? -10 : 20, 8));
        results.values->push_back(r);
    }
    hub.SetHandler(SharedLogic::Hub::HubMethods::LoadBattleResults, [payload = SharedLogic::Hub::WritePayload(results)](const SharedLogic::Hub::HubCall&) {
        return Halvrek::Testing::TestHubServer::Reply::Answer(payload);
    });
    main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnclickBattleLog);
    auto history = Conductor()->GetActivePanel<Lobby::BattleHistoryPanelMediatorUI>();
    ASSERT_NE(history, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return history->Displayed().size() == 2; }));
    std::vector<Lobby::BattleHistoryItemViewUI*> cells;
    Lobby::CollectComponents(*Lobby().Resolve<LobbySceneObject>()->Root(), cells);
    std::erase_if(cells, [](auto* c) { return !c->gameObject().activeInHierarchy(); });
    // The product's list is wide enough for one cell and the start of the next.
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(UI::MissingLinks(*ProductionTemplateComponents(), cells[0]->gameObject()), std::vector<std::string>{});
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        Lobby::BattleHistoryItemViewUI& cell = *cells[i];
        EXPECT_EQ(cell.gameObject().name(), "Cell " + std::to_string(i));
        ASSERT_NE(cell._playerData.nickname, nullptr);
        EXPECT_EQ(cell._opponentData.nickname->text, "Rival");
        EXPECT_EQ(cell._timeLenght->text, "02:05");
        EXPECT_EQ(cell._playerData.slots.size(), 8u);
        EXPECT_EQ(cell._topSprite->sprite, i == 0 ? "ui/button_green" : "ui/button_red");
        EXPECT_EQ(cell._playerData.additionalTrophy->text, i == 0 ? "+20" : "-10");
        EXPECT_EQ(cell._playerData.gridLayoutGroup->constraintCount, 4);  // the opponent's eight cards
        EXPECT_FALSE(cell._battlePastTime->text.empty());
    }
}

} // namespace
} // namespace Halvrek::Client
