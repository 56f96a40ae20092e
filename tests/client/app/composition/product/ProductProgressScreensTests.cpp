// The war pass, the trophy road and the battle variants from the product's own templates, opened the way
// the player meets them: the rows and cells are copies of the product's cell templates filled from the
// model's settings, the reward items come from the reward factory's templates, and a press on a reachable
// reward's own button runs its claim.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "tests/client/app/composition/product/ProductContent.h"
#include "meta/model/MetaModel.h"
#include "client/hub/HubPayloads.h"
#include "client/app/composition/TemplateComponentTable.h"
#include "client/lobby/main/MainLobbyPanelMediatorUI.h"
#include "client/lobby/main/MainLobbyPanelViewUI.h"
#include "client/progression/quests/QuestLobbyPanelMediatorUI.h"
#include "client/progression/quests/QuestLobbyPanelViewUI.h"
#include "client/lobby/variants/BattleVariantsScreen.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "client/progression/players/RecycledCellScroller.h"
#include "client/progression/trophy_road/TrophyRoadArenaRewardUI.h"
#include "meta/rules/loader/BuiltInGameSettings.h"
#include "client/progression/trophy_road/TrophyRoadArenaUI.h"
#include "client/progression/trophy_road/TrophyRoadItemUI.h"
#include "client/progression/trophy_road/TrophyRoadLobbyPanelMediatorUI.h"
#include "client/progression/trophy_road/TrophyRoadLobbyPanelViewUI.h"
#include "client/progression/trophy_road/TrophyRoadRewardContainerUI.h"
#include "client/quests/WarPassSystem.h"
#include "client/quests/ui/ProgressLevelUI.h"
#include "client/quests/ui/WarPassItemUI.h"
#include "client/quests/ui/WarPassLobbyPanelMediatorUI.h"
#include "client/quests/ui/WarPassLobbyPanelViewUI.h"
#include "client/services/BattleVariantsDirector.h"
#include "client/services/PlayerResourceDirector.h"
#include "client/shell/settings/SettingsProvider.h"
#include "client/shell/startup/StartSceneServices.h"
#include "client/shell/util/LocalizationTable.h"
#include "client/shop/ProgressRewardItemsUI.h"
#include "client/ui/common/UIDataProvider.h"
#include "client/ui/templates/LocalizationFile.h"
#include "client/ui/templates/UIArt.h"
#include "platform/engine/Resources.h"
#include "platform/ui/CanvasLayout.h"
#include "meta/rules/settings/GameSettings.h"
#include "sim/rules/settings/BattleContent.h"
#include "tests/client/app/composition/LobbyFrameRig.h"
#include "tests/client/hub/support/TestHubServer.h"
#include "tests/client/app/composition/QuestScreensFixture.h"
#include "tests/client/app/composition/TrophyRoadScreenFixture.h"

namespace Halvrek::Client {
namespace {

struct ProductProgressScreensTest : Testing::LobbyFrameTest {
    void SetUp() override {
        StageContent(Testing::ProductTemplatesContent());
        LobbyFrameTest::SetUp();
        Testing::LoadProductEnglishTexts();
    }
    // A returning player on the quest screens' standing, up to the warmed main lobby.
    void OpenLobbyOnQuestStanding() {
        auto standing = Testing::MakeQuestScreensStanding(NewGameSettings());
        App().Resolve<SettingsProvider>()->SetGameSettings(standing.settings);
        hub.SetModelBytes(standing.model);
        LoadReturningPlayersModel();
        ASSERT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});
        ASSERT_TRUE(MainPanelShown());
        App().Resolve<ILobbyWarmerProxy>()->Warm();
    }
    // None: the composition reads the product's own templates.
    TemplatesProvider::TemplateReader Views() override { return {}; }

    // The components of a type below the object that are shown now, in the order of their x.
    template <class T>
    std::vector<T*> ShownBelow(Engine::Transform& root) {
        std::vector<T*> found;
        Lobby::CollectComponents(root, found);
        std::erase_if(found, [](T* c) { return !c->gameObject().activeInHierarchy(); });
        std::stable_sort(found.begin(), found.end(), [](T* a, T* b) { return a->transform().position().x < b->transform().position().x; });
        return found;
    }
    Engine::Resources& Resources() { return *App().Resolve<Engine::Resources>(); }
};

// The text of a label, or "<none>".
std::string LabelOf(const Halvrek::UI::Text* text) { return text ? text->text : std::string("<none>"); }

// Whether the object lies below the root.
bool LiesBelow(const Engine::Component& part, const Engine::Transform& root) {
    for (const Engine::Transform* t = &part.transform(); t; t = t->parent())
        if (t == &root) return true;
    return false;
}

// The quests' standing has a running season of two levels with a gold reward on each, 30 tokens and
// the first level reached. The war pass opens from its product template: its header and level widget
// show the season, its row holds the product's level cells and the repeatable cell, each level's free
// reward is a copy of the product's gold item with the level's amount, and a press on the reached
// level's item claims it through the real command.
TEST_F(ProductProgressScreensTest, TheWarPassRowShowsTheSeasonsLevelsAndAPressOnAReachedRewardClaimsIt) {
    using Testing::QuestScreensStanding;
    ASSERT_NO_FATAL_FAILURE(OpenLobbyOnQuestStanding());

    Halvrek::UI::LayoutScreenCanvases(world);  // as the host does every frame: the UI root scaled to the screen
    Conductor()->OpenBattlePassPanel();
    auto pass = Conductor()->GetActivePanel<WarPass::WarPassLobbyPanelMediatorUI>();
    ASSERT_NE(pass, nullptr);
    Frame();  // the view starts and wires its buttons
    auto* view = Shown<WarPass::WarPassLobbyPanelViewUI>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(UI::MissingLinks(*ProductionTemplateComponents(), view->gameObject()), std::vector<std::string>{});
    EXPECT_EQ(LabelOf(view->_seasonHeader.SeasonNumber), "Season " + std::to_string(QuestScreensStanding::Season));
    ASSERT_NE(view->_progressLevelUI, nullptr);
    ASSERT_EQ(view->_progressLevelUI->_progressTexts.size(), 1u);
    EXPECT_EQ(LabelOf(view->_progressLevelUI->_progressTexts[0]),
              std::to_string(QuestScreensStanding::SeasonTokens) + "/" + std::to_string(QuestScreensStanding::NextLevelTokens));

    // Two level cells and the repeatable one, all copies of the product's cells inside the copy's row.
    std::vector<WarPass::WarPassItemUI*> levels = ShownBelow<WarPass::WarPassItemUI>(view->transform());
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(ShownBelow<WarPass::WarPassRepeatableItemUI>(view->transform()).size(), 1u);
    for (int32_t level = 0; level < 2; ++level) {
        SCOPED_TRACE(level);
        WarPass::WarPassItemUI& cell = *levels[static_cast<size_t>(level)];
        EXPECT_EQ(UI::MissingLinks(*ProductionTemplateComponents(), cell.gameObject()), std::vector<std::string>{});
        ASSERT_TRUE(cell._freeRewardRoot && LiesBelow(*cell._freeRewardRoot, cell.transform()));
        EXPECT_EQ(LabelOf(cell._levelNumberText), std::to_string(level));
        auto items = ShownBelow<Shop::CurrencyProgressRewardItemUI>(*cell._freeRewardRoot);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(LabelOf(items[0]->_labelText), "<sprite=1> " + std::to_string(QuestScreensStanding::FreeRewardGold[level]));
        EXPECT_TRUE(LiesBelow(*items[0]->_labelText, items[0]->transform()));
    }
    // The first level's bar holds the tokens gained towards the second: 30 of 100 over the bar's 264.
    ASSERT_NE(levels[0]->_currentProgressImage, nullptr);
    EXPECT_FLOAT_EQ(levels[0]->_currentProgressImage->sizeDelta.x, 0.3f * WarPass::WarPassItemUI::ProgressLength);

    // On the laid-out screen the rewards stand side by side: the last level's beside the first's, the
    // repeatable reward beside the last level's.
    Halvrek::UI::LayoutScreenCanvases(world);
    auto* repeatable = ShownBelow<WarPass::WarPassRepeatableItemUI>(view->transform()).front();
    ASSERT_NE(repeatable->_reawardRoot, nullptr);
    const Engine::Rect first = Testing::ScreenRect(*levels[0]->_freeRewardRoot);
    const Engine::Rect last = Testing::ScreenRect(*levels[1]->_freeRewardRoot);
    const Engine::Rect bonus = Testing::ScreenRect(*repeatable->_reawardRoot);
    EXPECT_TRUE(Testing::RectsApart(first, last)) << first.x << " " << last.x;
    EXPECT_TRUE(Testing::RectsApart(last, bonus)) << last.x << " " << bonus.x;
    EXPECT_LT(first.x, last.x);
    EXPECT_LT(last.x, bonus.x);
    // The active strip ends where the reached tokens end and reaches one and a half screens to the left.
    ASSERT_NE(view->_backgroundRoot, nullptr);
    ASSERT_NE(levels[0]->EndCurrentProgress(), nullptr);
    const Engine::Rect strip = Testing::ScreenRect(*view->_backgroundRoot);
    const Engine::Rect end = Testing::ScreenRect(*levels[0]->EndCurrentProgress());
    const float w = static_cast<float>(world.screen.width);
    EXPECT_NEAR(strip.width, w + std::floor(w / 2), 1.0f);
    EXPECT_NEAR(strip.xMax(), end.x + end.width / 2, 1.0f);

    auto resources = App().Resolve<Services::PlayerResourceDirector>();
    auto warPass = App().Resolve<WarPass::WarPassSystem>();
    auto press = [&](WarPass::WarPassItemUI& cell) {
        auto* item = ShownBelow<Shop::CurrencyProgressRewardItemUI>(*cell._freeRewardRoot).front();
        ASSERT_NE(item->_button, nullptr);
        item->_button->Press();
        Frame();
    };
    // The level not reached gives nothing; the reached one pays its gold.
    press(*levels[1]);
    EXPECT_EQ(resources->Gold(), QuestScreensStanding::Gold);
    press(*levels[0]);
    EXPECT_EQ(resources->Gold(), QuestScreensStanding::Gold + QuestScreensStanding::FreeRewardGold[0]);
    EXPECT_EQ(warPass->GetAvailableRewardCount(QuestScreensStanding::Season), 0);
}

// The same standing on the main lobby's war-pass button and under the quests screen's header, both from
// the product's templates: the level reached, the tokens towards the next level and a bar filled to
// their share.
TEST_F(ProductProgressScreensTest, TheLobbyAndTheQuestsScreenShowTheWarPassLevelAndItsTokens) {
    using Testing::QuestScreensStanding;
    ASSERT_NO_FATAL_FAILURE(OpenLobbyOnQuestStanding());
    Frame();
    const std::string tokens = std::to_string(QuestScreensStanding::SeasonTokens) + "/" + std::to_string(QuestScreensStanding::NextLevelTokens);
    const float share = static_cast<float>(QuestScreensStanding::SeasonTokens) / QuestScreensStanding::NextLevelTokens;
    const auto expectBar = [&](const char* screen, const WarPass::ProgressLevelUI* bar) {
        SCOPED_TRACE(screen);
        ASSERT_NE(bar, nullptr);
        ASSERT_FALSE(bar->_progressTexts.empty());
        ASSERT_FALSE(bar->_currentLevelTexts.empty());
        ASSERT_NE(bar->_progressBarSlider, nullptr);
        EXPECT_EQ(LabelOf(bar->_progressTexts[0]), tokens);
        EXPECT_EQ(LabelOf(bar->_currentLevelTexts[0]), "0");
        EXPECT_FLOAT_EQ(bar->_progressBarSlider->value(), share);
    };
    auto* lobby = Shown<Lobby::MainLobbyPanelViewUI>();
    ASSERT_NE(lobby, nullptr);
    expectBar("main lobby", dynamic_cast<const WarPass::ProgressLevelUI*>(lobby->_warPassDisplay));

    Conductor()->OpenQuestPanel(std::nullopt);
    ASSERT_NE(Conductor()->GetActivePanel<Progression::QuestLobbyPanelMediatorUI>(), nullptr);
    Frame();
    auto* quests = Shown<Progression::QuestLobbyPanelViewUI>();
    ASSERT_NE(quests, nullptr);
    EXPECT_EQ(UI::MissingLinks(*ProductionTemplateComponents(), quests->gameObject()), std::vector<std::string>{});
    expectBar("quests", dynamic_cast<const WarPass::ProgressLevelUI*>(quests->_currentProgressLevelUi));
}

// The battle variants screen fills its list with copies of the product's variant cell: each shows its
// mode's English name and the current mode's cell takes the active background, a sprite of the atlas.
TEST_F(ProductProgressScreensTest, TheBattleVariantsListTheirModesInCellsOfTheProductsTemplate) {
    // The rig's settings and new player with the built-in variants, a special event among them.
    auto builtIn = SharedLogic::Settings::BuiltInGameSettings::Load();
    ASSERT_TRUE(builtIn.Settings && builtIn.Settings->BattleVariants);
    auto settings = NewGameSettings();
    settings->BattleVariants = builtIn.Settings->BattleVariants;
    settings->SpecialEvents = builtIn.Settings->SpecialEvents;
    App().Resolve<SettingsProvider>()->SetGameSettings(settings);
    hub.SetModelBytes(SharedLogic::Hub::WritePayload(NewPlayerModel(*settings, false)));
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickBattleVariants);
    auto screen = Conductor()->GetActivePanel<Lobby::BattleVariantsLobbyPanelMediatorUI>();
    ASSERT_NE(screen, nullptr);
    auto* view = Shown<Lobby::BattleVariantsLobbyPanelViewUI>();
    ASSERT_NE(view, nullptr);
    auto director = App().Resolve<Services::BattleVariantsDirector>();
    const int32_t current = director->CurrentBattleModeId();
    auto sheet = Resources().Load<UI::UISpriteSheet>(UI::UISpriteSheet::ResourcePath);
    ASSERT_NE(sheet, nullptr);
    const auto items = screen->Items();
    ASSERT_GE(items.size(), 2u);
    for (Lobby::BattleVariantItemUI* item : items) {
        SCOPED_TRACE(item->BattleMode());
        EXPECT_EQ(UI::MissingLinks(*ProductionTemplateComponents(), item->gameObject()), std::vector<std::string>{});
        EXPECT_TRUE(LiesBelow(*item, view->transform()));
        ASSERT_TRUE(item->_nameText && LiesBelow(*item->_nameText, item->transform()));
        const std::string key = std::string("BattleMode/") + Lobby::BattleModeName(item->BattleMode()) + "/Name";
        const std::optional<std::string> name = LocalizationTable::Current().Text(key);
        ASSERT_TRUE(name) << key;
        EXPECT_EQ(item->_nameText->text, *name);
        ASSERT_EQ(item->_bgImage.size(), 1u);
        EXPECT_EQ(item->_bgImage[0]->sprite, item->BattleMode() == current ? item->_activeBGSprite : item->_inactiveBGSprite);
        EXPECT_NE(sheet->Find(item->_bgImage[0]->sprite), nullptr) << item->_bgImage[0]->sprite;
    }
    // A special event's frame has a label on each plate: its kind on the top one, its timer or the trophies
    // that open it on the bottom one (which stood empty).
    Halvrek::UI::LayoutScreenCanvases(world);
    int events = 0;
    for (Lobby::BattleVariantItemUI* item : items) {
        if (!item->_frameGO || !item->_frameGO->activeSelf()) continue;
        SCOPED_TRACE(item->BattleMode());
        ++events;
        ASSERT_EQ(item->_frameBottomImages.size(), 1u);
        ASSERT_TRUE(item->_endsInGO && item->_endsInTimeText);
        EXPECT_TRUE(item->_endsInGO->activeInHierarchy());
        EXPECT_NE(LabelOf(item->_endsInTimeText), "");
        EXPECT_TRUE(Testing::RectInside(Testing::ScreenRect(item->_endsInTimeText->transform()),
                                        Testing::ScreenRect(item->_frameBottomImages[0]->transform())));
    }
    EXPECT_GE(events, 1) << "the built-in variants have a special event";
}

// The trophy road's standing: a player at 100 trophies whose first arena has gold rewards at 50 and 150
// trophies. The road opens from its product template; the first arena's cell is a copy of the product's
// arena cell whose bar holds the product's containers, labelled with the arena's thresholds from the
// settings, and its two rewards are copies of the product's gold item; a press on the reached reward's
// own button claims its gold, one on the reward not reached yet gives nothing.
TEST_F(ProductProgressScreensTest, TheTrophyRoadsArenaCellShowsItsThresholdsAndRewardsAndAPressClaimsAReachedOne) {
    using Testing::TrophyRoadStanding;
    Testing::ServeTrophyRoadStanding(*this);
    ASSERT_TRUE(Testing::OpenTrophyRoadOfTheReturningPlayer(*this));
    auto* view = Shown<Progression::TrophyRoadLobbyPanelViewUI>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(UI::MissingLinks(*ProductionTemplateComponents(), view->gameObject()), std::vector<std::string>{});

    Progression::TrophyRoadItemUI* first = nullptr;
    for (auto* cell : ShownBelow<Progression::TrophyRoadItemUI>(view->transform()))
        if (cell->ItemData().arena && cell->ItemData().arena->index == 0) first = cell;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(UI::MissingLinks(*ProductionTemplateComponents(), first->gameObject()), std::vector<std::string>{});
    const auto& arenas = *App().Resolve<SettingsProvider>()->GameSettings()->TrophyRoadSettings->Arenas;
    ASSERT_GE(arenas.size(), 2u);
    std::vector<std::string> labels;
    for (auto* container : ShownBelow<Progression::TrophyRoadRewardContainerUI>(first->transform())) {
        EXPECT_TRUE(container->trophyLabel && LiesBelow(*container->trophyLabel, container->transform()));
        labels.push_back(LabelOf(container->trophyLabel));
    }
    EXPECT_EQ(labels, (std::vector<std::string>{std::to_string(arenas[0]->MinTrophies), std::to_string(TrophyRoadStanding::FirstRewardTrophies),
                                                std::to_string(TrophyRoadStanding::SecondRewardTrophies), std::to_string(arenas[1]->MinTrophies)}));
    auto items = ShownBelow<Shop::CurrencyProgressRewardItemUI>(first->transform());
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(LabelOf(items[0]->_labelText), "<sprite=1> " + std::to_string(TrophyRoadStanding::FirstRewardGold));
    EXPECT_EQ(LabelOf(items[1]->_labelText), "<sprite=1> " + std::to_string(TrophyRoadStanding::SecondRewardGold));

    auto resources = App().Resolve<Services::PlayerResourceDirector>();
    ASSERT_NE(items[1]->_button, nullptr);
    items[1]->_button->Press();
    Frame();
    EXPECT_EQ(resources->Gold(), TrophyRoadStanding::Gold);
    ASSERT_NE(items[0]->_button, nullptr);
    items[0]->_button->Press();
    Frame();
    EXPECT_EQ(resources->Gold(), TrophyRoadStanding::Gold + TrophyRoadStanding::FirstRewardGold);
}

// The current-trophies marker stands on the bar, centred on the end of the first arena's current-trophies
// fill, on a row of its own: clear of every threshold's label (the trophy icon and the number) whatever the
// trophies, here between two thresholds whose labels it would touch on theirs.
TEST_F(ProductProgressScreensTest, TheCurrentTrophiesMarkerStandsOnTheBarsEndClearOfTheThresholdLabels) {
    Testing::ServeTrophyRoadStanding(*this);
    ASSERT_TRUE(Testing::OpenTrophyRoadOfTheReturningPlayer(*this));
    auto* view = Shown<Progression::TrophyRoadLobbyPanelViewUI>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->_currentProgressGO, nullptr);
    Progression::TrophyRoadItemUI* first = nullptr;
    for (auto* cell : ShownBelow<Progression::TrophyRoadItemUI>(view->transform()))
        if (cell->ItemData().arena && cell->ItemData().arena->index == 0) first = cell;
    ASSERT_NE(first, nullptr);
    Frame();
    Halvrek::UI::LayoutScreenCanvases(world);
    ASSERT_TRUE(view->_currentProgressGO->activeInHierarchy());
    ASSERT_NE(first->ProgressCurrentRect(), nullptr);
    const Engine::Rect marker = Testing::ScreenRect(view->_currentProgressGO->transform());
    const Engine::Rect fill = Testing::ScreenRect(*first->ProgressCurrentRect());
    EXPECT_NEAR(marker.x + marker.width / 2, fill.xMax(), 2.0f) << marker.x << " " << fill.x << " " << fill.width;
    EXPECT_LT(marker.y, fill.y + fill.height / 2);
    EXPECT_GT(marker.yMax(), fill.y + fill.height / 2);
    const auto containers = ShownBelow<Progression::TrophyRoadRewardContainerUI>(first->transform());
    ASSERT_EQ(containers.size(), 4u);
    for (auto* container : containers) {
        ASSERT_NE(container->trophyLabel, nullptr);
        const Engine::Transform* label = container->trophyLabel->transform().parent();
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(Testing::RectsApart(marker, Testing::ScreenRect(*label))) << LabelOf(container->trophyLabel);
    }
}

// A tap on an arena card opens the arena information box of the product's template with that arena's
// number, name, gold per victory and battlefields; its rewards tab lists the chests that drop there, a
// tap on one shows what it holds, and the close button empties and hides the box.
// The road of a player between the arenas: the locked arena's card shows its lock over its picture (the
// content's themed art too), the open one's none; with the best trophies the current ones, the strip
// under the road draws nothing (the highest-rank box shows only for a best above them).
TEST_F(ProductProgressScreensTest, TheLockedArenasCardShowsItsLockAndTheStripUnderTheRoadNoEmptyPlate) {
    Testing::ServeTrophyRoadStanding(*this);
    ASSERT_TRUE(Testing::OpenTrophyRoadOfTheReturningPlayer(*this));
    auto* view = Shown<Progression::TrophyRoadLobbyPanelViewUI>();
    ASSERT_NE(view, nullptr);
    const auto& arenas = *App().Resolve<SettingsProvider>()->GameSettings()->TrophyRoadSettings->Arenas;
    ASSERT_GE(arenas.size(), 2u);
    ASSERT_LT(Testing::TrophyRoadStanding::Trophies, arenas[1]->MinTrophies);
    std::map<int32_t, Progression::TrophyRoadArenaUI*> cards;
    for (auto* cell : ShownBelow<Progression::TrophyRoadItemUI>(view->transform()))
        if (cell->ItemData().arena) cards[cell->ItemData().arena->index] = cell->_arenaUi;
    ASSERT_TRUE(cards[0] && cards[1]);
    auto lockShown = [](const Progression::TrophyRoadArenaUI& card) {
        const auto* lock = card._lockImageCanvasGroup;
        if (!lock || !lock->gameObject().activeInHierarchy() || lock->alpha < 0.5f) return false;
        std::vector<Halvrek::UI::Image*> images;
        Lobby::CollectComponents(lock->transform(), images);
        if (auto* own = lock->gameObject().GetComponent<Halvrek::UI::Image>()) images.push_back(own);
        return std::any_of(images.begin(), images.end(), [](auto* i) { return i->gameObject().activeInHierarchy() && !i->sprite.empty(); });
    };
    EXPECT_TRUE(lockShown(*cards[1]));
    // The first arena opens once the road has played its unlock.
    EXPECT_TRUE(FramesUntil([&] { return !lockShown(*cards[0]); }, 5));
    EXPECT_TRUE(lockShown(*cards[1]));

    ASSERT_NE(view->_bottomCanvasGroup, nullptr);
    std::vector<Halvrek::UI::Image*> drawn;
    Lobby::CollectComponents(view->_bottomCanvasGroup->transform(), drawn);
    if (auto* own = view->_bottomCanvasGroup->gameObject().GetComponent<Halvrek::UI::Image>()) drawn.push_back(own);
    std::erase_if(drawn, [](auto* i) { return !i->gameObject().activeInHierarchy(); });
    EXPECT_TRUE(drawn.empty()) << drawn.size() << " pictures, the first " << drawn.front()->gameObject().name();
}

TEST_F(ProductProgressScreensTest, ATapOnAnArenaCardOpensItsInformationWithItsBattlefieldsAndChests) {
    Testing::ServeTrophyRoadStanding(*this);
    ASSERT_TRUE(Testing::OpenTrophyRoadOfTheReturningPlayer(*this));
    auto* view = Shown<Progression::TrophyRoadLobbyPanelViewUI>();
    ASSERT_NE(view, nullptr);
    auto* info = view->_arenaReward;
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->gameObject().activeSelf());
    EXPECT_EQ(UI::MissingLinks(*ProductionTemplateComponents(), info->gameObject()), std::vector<std::string>{});
    Progression::TrophyRoadItemUI* first = nullptr;
    for (auto* cell : ShownBelow<Progression::TrophyRoadItemUI>(view->transform()))
        if (cell->ItemData().arena && cell->ItemData().arena->index == 0) first = cell;
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->_arenaUi && first->_arenaUi->_button);
    // The first arena lists the built-in first arena's battlefields.
    const auto builtIn = SharedLogic::Settings::BuiltInGameSettings::Load();
    ASSERT_TRUE(builtIn.Settings && builtIn.Settings->TrophyRoadSettings && builtIn.Settings->TrophyRoadSettings->Arenas);
    (*App().Resolve<SettingsProvider>()->GameSettings()->TrophyRoadSettings->Arenas)[0]->Locations =
        (*builtIn.Settings->TrophyRoadSettings->Arenas)[0]->Locations;
    first->_arenaUi->_button->Press();
    Frame();
    ASSERT_TRUE(info->gameObject().activeInHierarchy());

    const auto& arenas = *App().Resolve<SettingsProvider>()->GameSettings()->TrophyRoadSettings->Arenas;
    ASSERT_FALSE(arenas.empty());
    const auto& arena = *arenas[0];
    struct Row {
        const char* element;
        const Halvrek::UI::Text* text;
        std::string expected;
    };
    const Row rows[] = {
        {"number", info->_arenaIDText, "ARENA 1"},
        {"name", info->_arenaNameText, "Meadow"},
        {"description", info->_arenaDescriptionText, LocalizationTable::Current().Text("Arena/arena1/Description").value_or("?")},
        {"gold", info->_goldRewardText, "<sprite=1> " + std::to_string(arena.GoldRewardMin) + "-" + std::to_string(arena.GoldRewardMax)},
    };
    for (const Row& row : rows) EXPECT_EQ(LabelOf(row.text), row.expected) << row.element;
    ASSERT_TRUE(arena.Locations && !arena.Locations->empty());
    ASSERT_EQ(info->_availableMaps.size(), 2u);
    // A listed battlefield with a map in the UI data shows its name; one without, and a slot past the list,
    // are hidden.
    auto mapData = App().Resolve<UI::Common::UIDataProvider>();
    for (size_t slot = 0; slot < info->_availableMaps.size(); ++slot) {
        const auto& map = info->_availableMaps[slot];
        ASSERT_NE(map._availableMapRootGO, nullptr);
        const std::string code = slot < arena.Locations->size() ? (*arena.Locations)[slot].value_or("") : "";
        const bool known = !code.empty() && !mapData->GetMapData(code)._mapCode.empty();
        EXPECT_EQ(map._availableMapRootGO->activeSelf(), known) << slot << " " << code;
        if (known) {
            EXPECT_EQ(LabelOf(map._availableMapNameText), LocalizationTable::Current().Text("MainMap/" + code).value_or("?")) << code;
        }
    }
    // The shown battlefields stand in the middle of their box, whether one or two (a lone one stood on the left).
    Halvrek::UI::LayoutScreenCanvases(world);
    float left = 1e9f, right = -1e9f;
    for (const auto& map : info->_availableMaps)
        if (map._availableMapRootGO->activeSelf()) {
            const Engine::Rect shown = Testing::ScreenRect(map._availableMapRootGO->transform());
            left = std::min(left, shown.x);
            right = std::max(right, shown.xMax());
        }
    ASSERT_LT(left, right) << "no battlefield shown";
    const Engine::Transform* box = &info->_availableMaps[0]._availableMapRootGO->transform();
    while (box && box->gameObject().name() != "Locations") box = box->parent();
    ASSERT_NE(box, nullptr) << "no battlefields box";
    const Engine::Rect boxRect = Testing::ScreenRect(*box);
    EXPECT_NEAR((left + right) / 2, boxRect.x + boxRect.width / 2, 2.0f) << "the battlefields from " << left << " to " << right;
    // Every battlefield the built-in arenas list has its map record, so no arena's box is an empty plate.
    for (const auto& builtInArena : *builtIn.Settings->TrophyRoadSettings->Arenas) {
        ASSERT_TRUE(builtInArena && builtInArena->Locations && !builtInArena->Locations->empty());
        for (const auto& code : *builtInArena->Locations)
            EXPECT_FALSE(mapData->GetMapData(code.value_or(""))._mapCode.empty()) << "arena " << builtInArena->Level << ": " << code.value_or("");
    }
    EXPECT_TRUE(info->_arenaGO->activeInHierarchy());
    EXPECT_FALSE(info->_rewardsGO->activeInHierarchy());

    ASSERT_NE(info->_rewardsTabButton, nullptr);
    info->_rewardsTabButton->Press();
    Frame();
    EXPECT_FALSE(info->_arenaGO->activeInHierarchy());
    EXPECT_TRUE(info->_rewardsGO->activeInHierarchy());
    ASSERT_FALSE(info->ChestRewards().empty());
    ASSERT_EQ(info->ChestItems().size(), info->ChestRewards().size());
    for (const auto& chest : info->ChestRewards()) EXPECT_NE(chest._chestCode, "freeChest");
    auto* item = info->ChestItems().front()->GetComponent<Progression::TrophyRoadArenaRewardChestItemUI>();
    ASSERT_TRUE(item && item->_button && item->_rewardImage);
    EXPECT_TRUE(item->gameObject().activeInHierarchy());
    EXPECT_EQ(item->_rewardImage->sprite, info->ChestRewards().front()._rewardSprite);
    EXPECT_EQ(LabelOf(item->_countCardsText), "<size=40>x</size>" + std::to_string(info->ChestRewards().front()._countCards));
    item->_button->Press();
    Frame();
    auto* popup = info->_chestInfoPopup;
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject().activeInHierarchy());
    EXPECT_EQ(LabelOf(popup->_chestNameText),
              LocalizationTable::Current().Text(info->ChestRewards().front()._chestCode).value_or("ChestName"));
    EXPECT_EQ(LabelOf(popup->_amountCardsInChestText), std::to_string(info->ChestRewards().front()._countCards));
    ASSERT_NE(popup->_backgroundButton, nullptr);
    popup->_backgroundButton->Press();
    Frame();
    EXPECT_FALSE(popup->gameObject().activeSelf());

    info->_arenaTabButton->Press();
    Frame();
    EXPECT_TRUE(info->_arenaGO->activeInHierarchy());
    ASSERT_NE(info->_closeButton, nullptr);
    info->_closeButton->Press();
    Frame();
    EXPECT_FALSE(info->gameObject().activeSelf());
    EXPECT_TRUE(info->ChestItems().empty());
    EXPECT_NE(Conductor()->GetActivePanel<Progression::TrophyRoadLobbyPanelMediatorUI>(), nullptr);
}

} // namespace
} // namespace Halvrek::Client
