/*
 * Holds an arena's row of pooled objects and works out how long its fill is. The static functions
 * turn a rating and two arenas into thresholds and a share from 0 to 1, and GetProgressLength
 * scales that share to a width. The other methods work on two lists that an Init method fills,
 * UpdateProgress labels and DeInit empties, so a call to UpdateProgress before Init reaches no
 * container.
 */
#pragma once
// An arena's progress bar: a First container, one Default container per reward (holding its reward
// item) and a Last container, each labelled with a trophy threshold; the bar is filled piecewise
// linearly, each gap between consecutive thresholds taking the same share.
#include <cstdint>
#include <utility>
#include <vector>

#include "client/progression/trophy_road/TrophyRoadRewardContainerUI.h"
#include "client/progression/trophy_road/TrophyRoadRewardServices.h"
#include "client/services/TrophyRoadSystem.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Progression {

class TrophyRoadProgressViewUI : public Engine::Behaviour<TrophyRoadProgressViewUI> {
public:
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
    static constexpr float BaseContainerSize = 250;
    // Half of BaseContainerSize, so the First and Last containers together are as wide as one
    // Default container. GetProgressLength relies on this when it counts one width more than there
    // are rewards.
    static constexpr float BaseMarginSize = 125;
    static constexpr float LastArenaMarginSize = 51;

    TrophyRoadProgressViewUI() = default;
    // The container and item lists are left out, so a copy starts empty and two views never hand
    // the same pooled object back. It has to go through Init before it shows a row.
    TrophyRoadProgressViewUI(const TrophyRoadProgressViewUI& other)
        : Behaviour(other),
          _progressImageOffset(other._progressImageOffset),
          _rootLayoutGroup(other._rootLayoutGroup),
          _rewardContainersRoot(other._rewardContainersRoot),
          _currentProgressImage(other._currentProgressImage),
          _oldProgressImage(other._oldProgressImage) {}

    // Taken off the fill length after the padding is added, so a larger value shortens the bar at
    // any rating.
    int32_t _progressImageOffset = 8;
    ::Halvrek::UI::LayoutGroup* _rootLayoutGroup = nullptr;
    Engine::Transform* _rewardContainersRoot = nullptr;
    ::Halvrek::UI::Image* _currentProgressImage = nullptr;
    ::Halvrek::UI::Image* _oldProgressImage = nullptr;

    // GetProgressLength multiplies by this virtual value, while DeInit restores widths from the
    // constants through GetBaseContainerSizeByType. An override changes the bar's length but not
    // the restored widths.
    [[nodiscard]] virtual float ContainerSize() const { return BaseContainerSize; }
    [[nodiscard]] virtual float MarginSize() const { return BaseMarginSize; }
    [[nodiscard]] float PaddingHorizontal() const {
        return _rootLayoutGroup ? _rootLayoutGroup->padding.left + _rootLayoutGroup->padding.right : 0;
    }
    // Null when the image is unassigned; UpdateProgress then leaves that bar alone and still
    // writes the labels.
    [[nodiscard]] Engine::RectTransform* CurrentProgressRect() const {
        return _currentProgressImage ? _currentProgressImage->rectTransform() : nullptr;
    }
    [[nodiscard]] Engine::RectTransform* MaximumProgressRect() const {
        return _oldProgressImage ? _oldProgressImage->rectTransform() : nullptr;
    }

    // rewardItems becomes the view's reward item list.
    void Init(const Services::ArenaModelAndSettings& currentArena, IUIRewardFactory& factory,
              std::vector<ProgressRewardItemUI*>*& rewardItems);
    void InitAsLastArena(const SharedLogic::GameSettingsModels::EndlessSettings& endless, IUIRewardFactory& factory);
    // The first two arguments are finished widths, as GetProgressLength returns them, and not
    // ratings or shares. Labels stop at the end of the shorter of the two lists.
    void UpdateProgress(float currentProgressLength, float oldProgressLength, const std::vector<int32_t>& dynamicProgress);
    virtual void DeInit();

    [[nodiscard]] float GetProgressLength(float rating, const Services::ArenaModelAndSettings& currentArena,
                                          const Services::ArenaModelAndSettings& nextArena, bool isActiveArena) const;
    [[nodiscard]] static float CalculateProgress(float rating, const Services::ArenaModelAndSettings& currentArena,
                                                 const Services::ArenaModelAndSettings& nextArena);
    [[nodiscard]] static std::vector<int32_t> GenerateDynamicProgress(const Services::ArenaModelAndSettings& currentArena,
                                                                      const Services::ArenaModelAndSettings& nextArena);
    // The width a container must have when it goes back to the pool: 250 for Default, 125 for
    // First and Last.
    [[nodiscard]] static float GetBaseContainerSizeByType(TrophyRoadRewardContainerType type) {
        return type == TrophyRoadRewardContainerType::Default ? BaseContainerSize : BaseMarginSize;
    }

    TrophyRoadRewardContainerUI* SpawnRewardContainer(TrophyRoadRewardContainerType type, Engine::Transform* parent,
                                                      IUIRewardFactory& factory);
    static bool TrySpawnReward(const SharedLogic::Source::RewardData::BaseReward& reward, Services::TrophyRoadRewardId rewardId,
                               Engine::Transform* parent, IUIRewardFactory& factory, ProgressRewardItemUI*& item);

    [[nodiscard]] const std::vector<std::pair<TrophyRoadRewardContainerType, Engine::Ref<TrophyRoadRewardContainerUI>>>&
    Containers() const {
        return rewardContainers;
    }
    [[nodiscard]] const std::vector<ProgressRewardItemUI*>& Rewards() const { return rewardsProgress; }

protected:
    void AddContainer(TrophyRoadRewardContainerType type, IUIRewardFactory& factory);

    // In row order, which is what ties a container to its threshold. The type is kept beside the
    // reference because DeInit needs it to pick the width to restore.
    std::vector<std::pair<TrophyRoadRewardContainerType, Engine::Ref<TrophyRoadRewardContainerUI>>> rewardContainers;
    // Init hands out a pointer to this vector itself, so its address must stay the same while a
    // caller holds it.
    std::vector<ProgressRewardItemUI*> rewardsProgress;
};

}  // namespace Halvrek::Client::Progression
