// The reward screens' templates built in code: here so that the views' components are made in the
// support library, not in each test file.
#include "tests/client/shell/composition/support/RewardTemplates.h"

#include "client/lobby/popups/RewardPanels.h"
#include "client/progression/options/DailyLoginRewardsPanel.h"
#include "client/shop/ProgressRewardItemsUI.h"
#include "client/shop/chests/OpenChestLobbyPanelUI.h"
#include "platform/engine/World.h"

namespace Halvrek::Client::Testing {
namespace {

using Progression::DailyLoginRewardsItemUI;

Engine::GameObject& Child(Engine::Transform& parent, const char* name) {
    Engine::GameObject& object = parent.gameObject().world().CreateUIObject(name);
    object.transform().SetParent(&parent);
    return object;
}

} // namespace

// The daily panel with its scroll list, a day's tile with its looks and claim button, the gold item of a
// day, the consolation panel and the chest screen's gold counter.
void FillRewardTemplates(const std::string& kind, Engine::GameObject& root) {
    using Halvrek::UI::Text;
    if (kind == "DailyLoginRewardsPanel") {
        Engine::GameObject& list = Child(root.transform(), "_scrollRect");
        list.AddComponent<Halvrek::UI::ScrollRect>();
        Child(list.transform(), "Content");
        Child(root.transform(), "_panelHeader").AddComponent<Text>();
        root.AddComponent<Progression::DailyLoginRewardsPanelViewUI>();
    }
    if (kind == "DailyLoginRewardsItemUI") {
        for (const char* place : {"_rewardsRoot", "_obtainedStateRoot", "_notAvailableStateRoot"}) Child(root.transform(), place);
        Child(root.transform(), "_daysText").AddComponent<Text>();
        Child(root.transform(), "_claimButton").AddComponent<Halvrek::UI::Button>();
        root.AddComponent<DailyLoginRewardsItemUI>();
    }
    if (kind == "DailyLoginGold") root.AddComponent<Shop::CurrencyProgressRewardItemUI>();
    if (kind == "ConsolationPrizeLobbyPanel") {
        Child(root.transform(), "ClaimRewardButton").AddComponent<Halvrek::UI::Button>();
        root.AddComponent<Lobby::ConsolationPrizeLobbyPanelViewUI>();
    }
    if (kind == "OpenChestLobbyPanel") {
        Child(Child(root.transform(), "Header").transform(), "_chestNameText").AddComponent<Text>();
        Child(root.transform(), "_goldRewardText").AddComponent<Text>();
        root.AddComponent<Shop::OpenChestLobbyPanelViewUI>();
    }
}

} // namespace Halvrek::Client::Testing
