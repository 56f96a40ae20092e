#pragma once
// What the trophy road panel uses of the UI kit (the recycled-cell list, navigation buttons), the
// lobby (its conductor, message display), the reward screens (currency display, token-doubler
// fly-in, informer items) and the shell's background music: only the operations it calls.
#include <cstdint>
#include <string>
#include <vector>

#include "client/lobby/main/LobbyWidgets.h"
#include "client/progression/CurrencyDisplayPorts.h"
#include "client/progression/trophy_road/CardStripServices.h"
#include "client/progression/trophy_road/HandlerList.h"
#include "client/progression/trophy_road/RewardForInformerItemUI.h"
#include "client/progression/trophy_road/TrophyRoadRewardServices.h"
#include "meta/model/rewards/BaseReward.h"
#include "meta/model/shop/ShopItemCategory.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Progression {

enum class UINavigationAction : int32_t {
    OnClickBack = 0,
    OnClickHome = 1,
    OnClickCancel = 2,
    OnClickConfirm = 3,
    OnClickMenu = 4,
    OnClickGold = 5,
    OnClickGem = 6,
};

// A button that raises its configured action.
class NavigationButton final : public Engine::Cloneable<NavigationButton> {
public:
    UINavigationAction action = UINavigationAction::OnClickBack;
    HandlerList<UINavigationAction> NavigationActions;
    void Click() { NavigationActions.Invoke(action); }
    // A press of the button on its own object raises the action (a copy listens to its own button).
    void Awake() override {
        if (auto* button = gameObject().GetComponent<::Halvrek::UI::Button>()) button->onClick.AddListener([this] { Click(); });
    }
};

// The navigation buttons below a view's object, depth first (a copied view finds its own).
inline void CollectNavigationButtons(const Engine::Transform& node, std::vector<NavigationButton*>& out) {
    for (Engine::Transform* child : node.children()) {
        if (auto* button = child->gameObject().GetComponent<NavigationButton>()) out.push_back(button);
        CollectNavigationButtons(*child, out);
    }
}

class RecycledCellList;

class IRecycledCellSource {
public:
    virtual ~IRecycledCellSource() = default;
    [[nodiscard]] virtual int32_t GetNumberOfCells(RecycledCellList& list) = 0;
    [[nodiscard]] virtual float GetCellViewSize(RecycledCellList& list, int32_t dataIndex) = 0;
    virtual RecycledCellView* GetCellView(RecycledCellList& list, int32_t dataIndex, int32_t cellIndex) = 0;
};

// The UI kit's list that recycles cell views per template along one scroll direction.
class RecycledCellList {
public:
    virtual ~RecycledCellList() = default;
    virtual void SetSource(IRecycledCellSource* source) = 0;
    // Rebuilds the cells from the source; the factor places the scroll position (0: the start).
    virtual void ReloadData(float scrollPositionFactor) = 0;
    virtual void RefreshActiveCellViews() = 0;
    // A free cell made from the template, or a recycled one.
    virtual RecycledCellView* GetCellView(const RecycledCellView& cellTemplate) = 0;
    // The scroll position of the start (before) or end (after) of a cell.
    [[nodiscard]] virtual float GetScrollPositionForDataIndex(int32_t dataIndex, bool before) const = 0;
    [[nodiscard]] virtual int32_t StartDataIndex() const = 0;  // first visible
    [[nodiscard]] virtual int32_t EndDataIndex() const = 0;    // last visible
    [[nodiscard]] virtual ::Halvrek::UI::ScrollRect* ScrollRect() const = 0;
    // A drag handed over from a widget inside the list moves the list.
    virtual void OnBeginDrag(const PointerEventData& e) = 0;
    virtual void OnDrag(const PointerEventData& e) = 0;
    virtual void OnEndDrag(const PointerEventData& e) = 0;
    // The cells that are children of the content container now.
    [[nodiscard]] virtual std::vector<RecycledCellView*> ActiveCells() const = 0;
};

class ILobbyConductorUI {
public:
    virtual ~ILobbyConductorUI() = default;
    virtual void OpenShopPanel(SharedLogic::Shop::ShopItemCategory category) = 0;
    virtual void OpenBattleVariantsPanel() = 0;
    virtual void ClosePanel() = 0;
    [[nodiscard]] virtual float WidthFactor() const = 0;
};

enum class CustomBackgroundSoundType : int32_t { NetworkPanel = 0, BattlePassPanel = 1, QuestPanel = 2, TrophyRoadPanel = 3, ManaBoost = 4 };

class IBackgroundAudio {
public:
    virtual ~IBackgroundAudio() = default;
    virtual void PlayCustomBackgroundSound(CustomBackgroundSoundType type) = 0;
    virtual void StopBackgroundSound() = 0;
    virtual void PlayBackgroundSound() = 0;
};

using IMessageDisplayUI = Lobby::IMessageDisplay;

// The reward factory's informer items.
class IInformerRewardFactory {
public:
    virtual ~IInformerRewardFactory() = default;
    virtual bool TryGetUIItemForTrophyRoadInformer(const SharedLogic::Source::RewardData::BaseReward& reward,
                                                   Engine::Transform* parent, const std::string& prefix,
                                                   RewardForInformerItemUI*& item) = 0;
};

}  // namespace Halvrek::Client::Progression
