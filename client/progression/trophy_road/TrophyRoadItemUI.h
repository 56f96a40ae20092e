/*
 * Declares a pooled list cell that keeps one arena record and draws it through three parts. Init
 * must come first, since it supplies the record and the services; after it RefreshCellView can
 * redraw at will, and DeInit empties the parts and drops the listeners. The length queries read
 * authored sizes and their arguments, not the stored record, so one cell can measure for many
 * arenas.
 */
#pragma once
// An arena cell of the trophy road list: the strip of cards the arena makes available, the arena
// card, the progress bar with its reward containers and a right border, in that order along the cell.
// Its authored sizes answer the length of a cell and of its parts before any cell exists.
#include <cstdint>
#include <string>
#include <vector>

#include "client/progression/trophy_road/TrophyRoadArenaUI.h"
#include "client/progression/trophy_road/TrophyRoadAvailableCardsUI.h"
#include "client/progression/trophy_road/TrophyRoadDataUI.h"
#include "client/progression/trophy_road/TrophyRoadProgressViewUI.h"
#include "client/shell/audio/AudioControllers.h"

namespace Halvrek::Client::Progression {

class TrophyRoadItemUI final : public Engine::Behaviour<TrophyRoadItemUI>, public RecycledCellView, public IPoolableGO {
public:
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
    TrophyRoadItemUI() = default;
    // Leaves out the record, the listeners and the pool event, so a copy needs its own Init and
    // its own subscriptions. The copied pointers still name the source's parts until
    // RemapReferences runs.
    TrophyRoadItemUI(const TrophyRoadItemUI& other)
        : Behaviour(other),
          _poolKey(other._poolKey),
          _rootLayoutGroup(other._rootLayoutGroup),
          _root(other._root),
          _rightBorderRoot(other._rightBorderRoot),
          _audioButtons(other._audioButtons),
          _arenaUi(other._arenaUi),
          _progressViewUi(other._progressViewUi),
          _availableCardsUi(other._availableCardsUi) {}

    // The same in every copy, so copies report the same pool key.
    std::string _poolKey;
    ::Halvrek::UI::LayoutGroup* _rootLayoutGroup = nullptr;
    // Its height sets the cell's height in GetItemLength, and it is the root of the layout rebuild
    // after a refresh.
    Engine::RectTransform* _root = nullptr;
    // Its width counts only when the measured length takes in all of the arena's rewards.
    Engine::RectTransform* _rightBorderRoot = nullptr;
    // Filled by CollectButtonsOnPanel. Init gives the audio controller to these buttons only, so a
    // button added later needs a new collection.
    std::vector<AudioButtonClick*> _audioButtons;
    TrophyRoadArenaUI* _arenaUi = nullptr;
    // A refresh and GetItemLength accept null here, the latter using the base sizes; the rect
    // getters and GetProgressLength read it unchecked.
    TrophyRoadProgressViewUI* _progressViewUi = nullptr;
    TrophyRoadAvailableCardsUI* _availableCardsUi = nullptr;

    // The cell's events keep their listeners through a refresh and lose them in DeInit.
    HandlerList<Services::TrophyRoadRewardId, Engine::Transform&> OnClickRewardButton;
    HandlerList<> OnClickLockedReward;
    // Sends the index held in the record's ArenaData.
    HandlerList<int32_t> OnClickArena;

    // Takes the record by value and moves it in, but its arena, progress, cards and endless parts
    // are shared pointers, so changes to them reach the other holders.
    void Init(TrophyRoadDataUI data, UIAudioController& audioController, Services::TrophyRoadSystem& trophyRoadSystem,
              Signals::SignalHub& hub, Cards::CardsDirector& cardsDirector, IUIDataProvider& uiDataProvider,
              Engine::TweenManager& tweens);
    // Does nothing before the first Init.
    void RefreshCellView() override;
    // Keeps the stored record, so ItemData still answers afterwards.
    void DeInit();
    [[nodiscard]] const TrophyRoadDataUI& ItemData() const { return itemData; }

    [[nodiscard]] Engine::RectTransform* ProgressCurrentRect() const { return _progressViewUi->CurrentProgressRect(); }
    [[nodiscard]] Engine::RectTransform* MaximumCurrentRect() const { return _progressViewUi->MaximumProgressRect(); }

    // countRewards is how many rewards to measure, which may be fewer than the arena has; the
    // result then ends inside the cell. includeRewards false stops at the arena card.
    [[nodiscard]] Mathf::Vector2 GetItemLength(int32_t countRewards, const ProgressViewData& progressViewData,
                                               const AvailableCardsData& availableCardsData, bool isThemeArena,
                                               bool includeRewards = true, bool useHalfLastItem = false) const;
    [[nodiscard]] float GetProgressLength(float rating, const Services::ArenaModelAndSettings& currentArena,
                                          const Services::ArenaModelAndSettings& nextArena, bool isActiveArena) const {
        return _progressViewUi->GetProgressLength(rating, currentArena, nextArena, isActiveArena);
    }
    [[nodiscard]] std::vector<int32_t> GenerateDynamicProgress(const Services::ArenaModelAndSettings& currentArena,
                                                               const Services::ArenaModelAndSettings& nextArena) const {
        return TrophyRoadProgressViewUI::GenerateDynamicProgress(currentArena, nextArena);
    }

    // Authoring: every click-sound button below the cell, inactive ones included.
    void CollectButtonsOnPanel();

    // IPoolableGO
    [[nodiscard]] std::string Key() const override { return _poolKey; }
    [[nodiscard]] bool IsUIElement() const override { return true; }
    void Setup() override {}
    void Dispose() override {}
    ReturnToPoolEvent& ReturnToPool() override { return returnToPool_; }
    void ChangeParent(Engine::Transform* parent) override { transform().SetParent(parent); }
    void SetActive(bool active) override { gameObject().SetActive(active); }
    Engine::GameObject& GetSceneObject() override { return gameObject(); }

private:
    // Each of the three skips its work when its part of the cell is not set.
    void RefreshCards();
    void RefreshProgress();
    void RefreshArena();

    TrophyRoadDataUI itemData;
    bool hasData_ = false;
    ReturnToPoolEvent returnToPool_;
};

}  // namespace Halvrek::Client::Progression
