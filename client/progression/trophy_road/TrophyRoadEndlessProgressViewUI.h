#pragma once
// The endless cell's progress bar: the current reward cycle (every RewardStep trophies past the
// endless minimum) divided into equal marks every ScaleStep trophies, and the offered endless reward
// (or, while none is offered, the endless arena-unlock reward as a preview).
#include <cstdint>
#include <vector>

#include "client/progression/trophy_road/TrophyRoadDataUI.h"
#include "client/progression/trophy_road/TrophyRoadProgressViewUI.h"

namespace Halvrek::Client::Progression {

class TrophyRoadEndlessProgressViewUI final : public TrophyRoadProgressViewUI {
public:
    using EndlessSettings = SharedLogic::GameSettingsModels::EndlessSettings;
    static constexpr const char* EndlessDescriptionBase = "Endless/Description";
    static constexpr float EndlessContainerSize = 66;

    TrophyRoadEndlessProgressViewUI() = default;
    TrophyRoadEndlessProgressViewUI(const TrophyRoadEndlessProgressViewUI& other)
        : TrophyRoadProgressViewUI(other), _rewardRoot(other._rewardRoot), _endlessDescription(other._endlessDescription) {}
    [[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<TrophyRoadEndlessProgressViewUI>(*this);
    }

    Engine::RectTransform* _rewardRoot = nullptr;
    ::Halvrek::UI::Text* _endlessDescription = nullptr;
    // A copy points its own parts, and the bar's, at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;

    [[nodiscard]] float ContainerSize() const override { return EndlessContainerSize; }
    [[nodiscard]] float MarginSize() const override { return 0; }

    void Init(const EndlessData& endlessData, IUIRewardFactory& factory, ProgressRewardItemUI*& rewardItem);
    void DeInit() override;

    // N: RewardStep / ScaleStep - 1 (0 for a scale step that is not positive).
    [[nodiscard]] static int32_t GetCountContainers(const EndlessSettings& s);
    [[nodiscard]] static std::vector<int32_t> GenerateDynamicProgress(const EndlessSettings& s);
    [[nodiscard]] static float CalculateProgress(float rating, const EndlessSettings& s);
    [[nodiscard]] float GetProgressLength(float rating, const EndlessSettings& s) const;
    [[nodiscard]] float GetRewardLength(const EndlessSettings& s) const;
    [[nodiscard]] ProgressRewardItemUI* EndlessReward() const { return endlessReward; }

private:
    ProgressRewardItemUI* endlessReward = nullptr;
};

}  // namespace Halvrek::Client::Progression
