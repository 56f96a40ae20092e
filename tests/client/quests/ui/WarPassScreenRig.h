/*
 * Runs the real war pass mediator and view against lobby services that record calls or return
 * values set by the test. A test installs a season, sets its tokens and then opens the panel; from
 * there the mediator feeds the row list, which builds its cells from the fixture's templates.
 * Navigation and music write into one journal, so their relative order can be checked, while
 * messages and currency animations keep lists of their own. World, tweens and routines share the
 * rig's loop, so time moves only when a test runs frames.
 */
#pragma once
// The war pass screen test's world: the quest services' rig with a season of rows, the panel's view
// built as its template lays it out, cells made from the templates' types and scripted lobby services.
// Its set-up is compiled once, in WarPassScreenRig.cpp.
#include "client/quests/ui/WarPassLobbyPanelMediatorUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/lobby/conductor/LobbySignals.h"
#include "client/shell/audio/AudioDirector.h"
#include "client/shell/contracts/ClientSignals.h"
#include "tests/client/progression/PrefsScopeHandle.h"
#include "tests/client/quests/QuestsRig.h"
#include "tests/client/quests/ui/WarPassRewardDouble.h"

namespace Halvrek::Testing::WarPassScreenRig {

using namespace Client::WarPass;
using Client::Progression::RecycledCellList;
using Client::Progression::RecycledCellView;
using Type = WarPassRewardId::WarPassRewardType;
using Mediator = WarPassLobbyPanelMediatorUI;

// Every cell of the row counts as visible; cells are made from the templates' types.
class RowList final : public RecycledCellList {
public:
    explicit RowList(Engine::World& w) : world(w) {}
    // Setting the source loads nothing; the cells appear with the next ReloadData.
    void SetSource(Client::Progression::IRecycledCellSource* s) override { source = s; }
    void ReloadData(float factor) override;
    // Updates the existing cells in place and leaves `reloads` alone, which lets a test tell a
    // refresh from a reload.
    void RefreshActiveCellViews() override {
        // ReloadData stores whatever the source returns, so an entry may be null.
        for (auto* c : cells)
            if (c) c->RefreshCellView();
    }
    RecycledCellView* GetCellView(const RecycledCellView& t) override;
    // Adds up the sizes the source reports, with no spacing or padding. With cells of 300, index 3
    // gives 900 before the cell and 1200 after it.
    float GetScrollPositionForDataIndex(int32_t index, bool before) const override {
        float p = 0;
        // The source takes a non-const list, while this method is const; the cast bridges the two.
        for (int32_t i = 0; i < index + (before ? 0 : 1); ++i) p += source->GetCellViewSize(const_cast<RowList&>(*this), i);
        return p;
    }
    int32_t StartDataIndex() const override { return 0; }
    // An empty list answers 0, the same as a list with one cell, so callers cannot tell the two
    // apart from this value.
    int32_t EndDataIndex() const override { return cells.empty() ? 0 : static_cast<int32_t>(cells.size()) - 1; }
    ::Halvrek::UI::ScrollRect* ScrollRect() const override { return nullptr; }
    // Dragging does nothing here; tests move the content's anchored position directly.
    void OnBeginDrag(const Client::Progression::PointerEventData&) override {}
    void OnDrag(const Client::Progression::PointerEventData&) override {}
    void OnEndDrag(const Client::Progression::PointerEventData&) override {}
    std::vector<RecycledCellView*> ActiveCells() const override { return cells; }

    Engine::World& world;
    // Null until SetSource. ReloadData uses it without a check.
    Client::Progression::IRecycledCellSource* source = nullptr;
    std::vector<RecycledCellView*> cells;
    // One factor per full reload, in order.
    std::vector<float> reloads;
};

// Shared by reference between Navigation and Music, so that a sequence such as "close" followed by
// "music scene" shows up in one list in the order it happened.
struct Journal {
    std::vector<std::string> lines;
};
struct Navigation final : IWarPassNavigation {
    explicit Navigation(Journal& j) : journal(j) {}
    void ClosePanel() override { journal.lines.push_back("close"); }
    // The category is written as its number, so expected lines read "shop 2" or "shop 0".
    void OpenShopPanel(SharedLogic::Shop::ShopItemCategory c) override { journal.lines.push_back("shop " + std::to_string(int(c))); }
    void OpenConfirmationPanel() override { journal.lines.push_back("confirm"); }
    void CloseAllExcept(int32_t n) override { journal.lines.push_back("close all but " + std::to_string(n)); }
    // A missing quest code is written as "none".
    void OpenQuestPanel(const std::optional<std::string>& code) override { journal.lines.push_back("quests " + code.value_or("none")); }
    // A neutral factor: the record lengths tests expect are the templates' own 300 and 400.
    float WidthFactor() const override { return 1; }
    Journal& journal;
};
struct Music final : Client::Progression::IBackgroundAudio {
    explicit Music(Journal& j) : journal(j) {}
    void PlayCustomBackgroundSound(Client::Progression::CustomBackgroundSoundType t) override {
        journal.lines.push_back("music " + std::to_string(int(t)));
    }
    void StopBackgroundSound() override { journal.lines.push_back("music stop"); }
    // "music scene" means the return to the normal background sound; a custom sound is written
    // with its number instead, such as "music 1".
    void PlayBackgroundSound() override { journal.lines.push_back("music scene"); }
    Journal& journal;
};
// Keeps repeated texts as separate entries, so two refusals with the same message count as two.
struct Messages final : Client::Progression::IMessageDisplayUI {
    void ShowMessage(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};
struct Currency final : Client::Progression::ICurrencyDisplayUI {
    // One gold and gems pair per update; the last entry is what the panel currently shows.
    void UpdateView(int32_t gold, int32_t gems) override { views.emplace_back(gold, gems); }
    // Keeps the amount and the starting point and drops the last argument, so tests cannot check
    // that one.
    void PlayGoldRewardAnimation(int32_t amount, Mathf::Vector3 from, float) override { gold.emplace_back(amount, from); }
    void PlayGemRewardAnimation(int32_t amount, Mathf::Vector3 from, float) override { gems.emplace_back(amount, from); }
    std::vector<std::pair<int32_t, int32_t>> views;
    std::vector<std::pair<int32_t, Mathf::Vector3>> gold, gems;
};
// Plain values a test can change at any time. The badge shows the sum of the two counts: 2
// completed and 1 new read "3".
struct QuestFacts final : IWarPassQuests {
    bool IsQuestsEnabled() const override { return enabled; }
    int32_t GetCompletedQuestCount() const override { return completed; }
    int32_t GetNewQuestsCount() override { return fresh; }
    bool enabled = true;
    int32_t completed = 0, fresh = 0;
};
struct BattleTutorial final : IBattleTutorialState {
    bool IsBattleInProgress() const override { return inProgress; }
    bool inProgress = false;
};
// Each opening returns an empty pointer, so no chest panel exists in these tests.
struct Panels final : Client::IRewardPanels {
    std::shared_ptr<Client::IChestPanel> OpenChestPanel(const Client::RewardGroup&, bool) override { return nullptr; }
    std::shared_ptr<Client::IChestPanel> OpenChestPanel(const Client::BaseReward&, bool) override { return nullptr; }
    std::shared_ptr<Client::IChestPanel> OpenChestPanelOnTop(const Client::RewardGroup&, bool) override { return nullptr; }
    void ShowBuyWarPassAnimation(const std::string&, int) override {}
};

// Owns the services, the world and the mediator, and serves the cell templates itself. Member
// order matters: later members are built from earlier ones and are destroyed before them.
class WarPassScreenTest : public ::testing::Test, public IWarPassCellTemplates {
protected:
    WarPassScreenTest();
    ~WarPassScreenTest() override;
    WarPassItemUI* LoadLevelCell() override { return levelTemplate; }
    WarPassRepeatableItemUI* LoadRepeatableCell() override { return repeatableTemplate; }

    // The values are the token thresholds of the rows; the panel adds one repeatable record after
    // them.
    void StartSeason(std::vector<int32_t> rows = {0, 100, 200, 300});
    void Open();
    // Level cells by data index.
    WarPassItemUI* Cell(size_t i) const { return dynamic_cast<WarPassItemUI*>(list.cells.at(i)); }
    // The step is in seconds, so Frames(10) with the default covers one second.
    void Frames(int n, double dt = 0.1);

    PrefsScopeHandle prefs;  // the audio service reads its switches from it
    // Declared ahead of the world, tweens and routines because all three are built on its loop.
    QuestsRig rig;
    Engine::World world{rig.loop};
    Engine::TweenManager tweens{rig.loop};
    Tasks::StepRoutines routines{rig.loop};
    Client::AudioDirector audio{world, {}};
    Client::UIAudioController uiAudio{audio};
    RowList list{world};
    Journal journal;
    Navigation navigation{journal};
    Music music{journal};
    Messages messages;
    Currency currency;
    QuestFacts quests;
    BattleTutorial tutorial;
    Panels panels;
    ScriptedWarPassRewardFactory rewards{world};
    // Points at the list returned by the rig's Listen; the constructor sets it.
    std::vector<Client::Lobby::ShowIssueCardAnimationSignal>* cards = nullptr;
    WarPassItemUI* levelTemplate = nullptr;
    WarPassRepeatableItemUI* repeatableTemplate = nullptr;
    // Null until Open, like the mediator.
    WarPassLobbyPanelViewUI* view = nullptr;
    // Last member, so it is destroyed first, while the view and the services it refers to are
    // still alive. A test may reset it earlier.
    std::unique_ptr<Mediator> mediator;
};

}  // namespace Halvrek::Testing::WarPassScreenRig
