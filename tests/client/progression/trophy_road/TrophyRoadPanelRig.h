/*
 * Joins a real trophy road system, resource director and card director to scripted lobby services,
 * so that a panel mediator can run without a real lobby. A test calls Reached to set the trophies
 * and install the rig, gets a mediator from Mediator, and moves time with RunSeconds. World,
 * tweens and routines share the rig's frame loop, so one call moves them together. Results are
 * read from the recorded signals, the shared journal and the lists in the doubles.
 */
#pragma once
// The trophy road panel test's world: a three-arena road on the meta-services rig, the card world's
// cards, the panel's view built as its template lays it out and scripted lobby services. Its set-up
// is compiled once, in TrophyRoadPanelRig.cpp.
#include "client/progression/trophy_road/TrophyRoadLobbyPanelMediatorUI.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "client/shell/audio/AudioDirector.h"
#include "tests/client/progression/trophy_road/RewardFactoryDouble.h"
#include "tests/client/progression/trophy_road/TrophyRoadPanelRoad.h"
#include "tests/client/services/CardWorld.h"
#include "tests/client/services/CommandRoutes.h"
#include "tests/client/progression/PrefsScopeHandle.h"
#include "tests/client/services/MetaServicesRig.h"

namespace Halvrek::Testing::TrophyRoadPanelRig {


using namespace Client::Progression;
using Client::Services::TrophyRoadRewardId;
using SharedLogic::Source::RewardData::BaseReward;
using SharedLogic::Source::RewardData::RewardGroup;
using SharedLogic::Source::RewardData::RewardType;

// Cells laid end to end from the source's sizes; every cell counts as visible unless narrowed.
class ScriptedList final : public RecycledCellList {
public:
    void SetSource(IRecycledCellSource* s) override { source = s; }
    // Keeps only the factor asked for; no cells are built and nothing scrolls.
    void ReloadData(float factor) override { reloads.push_back(factor); }
    void RefreshActiveCellViews() override { ++refreshes; }
    // No cell views exist in this list, so callers get null here and an empty list from
    // ActiveCells.
    RecycledCellView* GetCellView(const RecycledCellView&) override { return nullptr; }
    // Adds up the sizes of the cells ahead of the index, and the cell itself when the far side is
    // wanted. With sizes 100, 200 and 300, index 1 gives 100 before and 300 after. The source must
    // be set before any cell is summed.
    float GetScrollPositionForDataIndex(int32_t index, bool before) const override {
        float p = 0;
        // The source asks for a list it may change, while this method is const, hence the cast.
        for (int32_t i = 0; i < index + (before ? 0 : 1); ++i) p += source->GetCellViewSize(const_cast<ScriptedList&>(*this), i);
        return p;
    }
    int32_t StartDataIndex() const override { return start; }
    int32_t EndDataIndex() const override { return end; }
    ::Halvrek::UI::ScrollRect* ScrollRect() const override { return nullptr; }
    // Drags are accepted and ignored, so they never move the list.
    void OnBeginDrag(const PointerEventData&) override {}
    void OnDrag(const PointerEventData&) override {}
    void OnEndDrag(const PointerEventData&) override {}
    std::vector<RecycledCellView*> ActiveCells() const override { return {}; }
    IRecycledCellSource* source = nullptr;
    std::vector<float> reloads;
    // The default range 0 to 100 is wider than the three-arena road; a test narrows it by setting
    // start and end.
    int refreshes = 0, start = 0, end = 100;
};

// Shared by the conductor and the music, so the order of calls between the two can be checked as
// well as the calls themselves.
struct Journal {
    std::vector<std::string> lines;
};
// Writes each request as a line of text, with the shop category as its number, and opens nothing.
struct Conductor final : ILobbyConductorUI {
    explicit Conductor(Journal& j) : journal(j) {}
    void OpenShopPanel(SharedLogic::Shop::ShopItemCategory c) override { journal.lines.push_back("shop " + std::to_string(int(c))); }
    void OpenBattleVariantsPanel() override { journal.lines.push_back("variants"); }
    void ClosePanel() override { journal.lines.push_back("close"); }
    float WidthFactor() const override { return 1; }
    Journal& journal;
};
// Three distinct lines tell a custom sound, a stop and the return to the normal background sound
// apart.
struct Music final : IBackgroundAudio {
    explicit Music(Journal& j) : journal(j) {}
    void PlayCustomBackgroundSound(CustomBackgroundSoundType t) override { journal.lines.push_back("music " + std::to_string(int(t))); }
    void StopBackgroundSound() override { journal.lines.push_back("music stop"); }
    void PlayBackgroundSound() override { journal.lines.push_back("music scene"); }
    Journal& journal;
};
struct Messages final : IMessageDisplayUI {
    void ShowMessage(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};
// Records the totals shown; the gain animations do nothing, so a test sees gold and gems only
// through UpdateView.
struct Currency final : ICurrencyDisplayUI {
    void UpdateView(int32_t gold, int32_t gems) override { views.emplace_back(gold, gems); }
    void PlayGoldRewardAnimation(int32_t, Mathf::Vector3, float) override {}
    void PlayGemRewardAnimation(int32_t, Mathf::Vector3, float) override {}
    std::vector<std::pair<int32_t, int32_t>> views;
};
// Refuses each reward and leaves the item pointer alone, so informers get no picture.
struct Informers final : IInformerRewardFactory {
    bool TryGetUIItemForTrophyRoadInformer(const BaseReward&, Engine::Transform*, const std::string&, RewardForInformerItemUI*&) override {
        return false;
    }
};
// Chest requests get a null panel, so no chest opening is played in these tests.
struct Panels final : Client::IRewardPanels {
    std::shared_ptr<Client::IChestPanel> OpenChestPanel(const RewardGroup&, bool) override { return nullptr; }
    std::shared_ptr<Client::IChestPanel> OpenChestPanel(const BaseReward&, bool) override { return nullptr; }
    std::shared_ptr<Client::IChestPanel> OpenChestPanelOnTop(const RewardGroup&, bool) override { return nullptr; }
    void ShowBuyWarPassAnimation(const std::string&, int) override {}
};
// Builds names out of the code so that a test can tell which arena was asked for: "loc1" gives
// "loc1ArenaPlaceholder". Map reward sprites are the bare code.
struct Sprites final : ILobbySpritesProvider {
    std::string GetTrophyRoadArenaSprite(const std::string& code) const override { return code + "ArenaPlaceholder"; }
    std::string GetTrophyRoadMapRewardSprite(const std::string& code) const override { return code; }
};
struct Lobby final : ILobbySettingsProvider {
    std::vector<ChestViewSO> GetChests() const override { return {}; }
    bool TryGetChest(const std::string&, ChestViewSO&) const override { return false; }
};
// No arena is themed unless a test lists it.
struct NoThemes final : IUIDataProvider {
    // With 2 in the set, level 2 gives "themed2"; a level not in it returns false and leaves the
    // sprite as it was.
    bool TryGetArena(int32_t level, std::string& sprite) const override {
        if (!themed.contains(level)) return false;
        sprite = "themed" + std::to_string(level);
        return true;
    }
    std::set<int32_t> themed;
    std::optional<MapUIData> GetMapData(const std::string&) const override { return std::nullopt; }
};

// The fixture is also the card world and the source of cell templates, which is why it can pass
// itself to the mediator. Its members depend on those above them, so their order must be kept.
class TrophyRoadPanelTest : public ::testing::Test, public CardWorld, public ITrophyRoadCellTemplates {
protected:
    TrophyRoadPanelTest();
    ~TrophyRoadPanelTest() override;

    // ITrophyRoadCellTemplates
    TrophyRoadItemUI* LoadArenaCell() override { return arenaCell; }
    TrophyRoadEndlessItemUI* LoadEndlessCell() override { return endlessCell; }
    // A level without an entry in arts gives null. The map only points at the art, which the test
    // creates.
    TrophyRoadThemedArena* LoadThemedArena(int32_t level) override {
        const auto it = arts.find(level);
        return it == arts.end() ? nullptr : it->second;
    }
    std::map<int32_t, TrophyRoadThemedArena*> arts;

    void BuildTemplates();
    void BuildView();
    void Reached(int32_t trophies, int32_t maximum, std::vector<int32_t> viewed);
    std::unique_ptr<TrophyRoadLobbyPanelMediatorUI> Mediator();
    void RunSeconds(double s);

    // Comes first because the systems, the world, the tweens and the routines below are built from
    // its hub or loop.
    MetaServicesRig rig;
    struct Leaderboard final : Client::Services::ILeaderboardResults {
        void SaveResult() override {}
    } leaderboard;
    // The rig implements several of the services asked for and is therefore passed more than once.
    // This system uses the rig's hub, while the cards below use the one named hub.
    Client::Services::TrophyRoadSystem trophyRoad{rig.hub, rig, rig, rig, leaderboard, rig, rig};
    Client::Services::PlayerResourceDirector resources{rig.hub, rig, rig};
    // The two callbacks give fixed answers, false and 0, whatever the state of the road.
    Cards::CardsDirector cards{CardWorld::factory, road, hub, director, groups, [] { return false; }, [](int32_t, int32_t) { return 0; }};
    Engine::World world{rig.loop};
    Engine::TweenManager tweens{rig.loop};
    Tasks::StepRoutines routines{rig.loop};
    PrefsScopeHandle prefs;
    Client::AudioDirector audio{world, {}};
    Client::UIAudioController uiAudio{audio};
    // Must stay above the conductor and the music, which keep references to it.
    Journal journal;
    Conductor conductor{journal};
    Music music{journal};
    Messages messages;
    Currency currency;
    Informers informers;
    Panels panels;
    Sprites sprites;
    Lobby lobby;
    NoThemes themes;
    ScriptedRewardFactory rewards{world};
    ScriptedList list;
    // This pointer and the two cell pointers are set during construction and refer to components
    // on objects created in the world above.
    TrophyRoadLobbyPanelViewUI* view = nullptr;
    TrophyRoadItemUI* arenaCell = nullptr;
    TrophyRoadEndlessItemUI* endlessCell = nullptr;
    std::vector<Client::PlayCurrencyGainAnimationSignal>* gains = nullptr;
    std::vector<CloseTrophyRoadPanelSignal>* closes = nullptr;
};

}  // namespace Halvrek::Testing::TrophyRoadPanelRig
