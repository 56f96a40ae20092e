/*
 * Shows one endless record as a pooled list cell and answers questions about its size. Init stores
 * the record and draws it, RefreshCellView draws it again, and DeInit empties the cell and drops
 * its listeners. The size queries take the settings as an argument and read no record, so they can
 * be asked of a cell that never had Init.
 */
#pragma once
// The last cell of the trophy road list: the trophies past the last arena, with the progress of the
// current reward cycle, the offered endless reward and the description of the reward step.
#include <string>

#include "client/progression/trophy_road/TrophyRoadEndlessProgressViewUI.h"

namespace Halvrek::Client::Progression {

class TrophyRoadEndlessItemUI final : public Engine::Behaviour<TrophyRoadEndlessItemUI>, public RecycledCellView, public IPoolableGO {
public:
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
    using EndlessSettings = SharedLogic::GameSettingsModels::EndlessSettings;

    TrophyRoadEndlessItemUI() = default;
    // Copies the authored parts only. The record, the listeners and the pool event start empty, so
    // a copy shows nothing until its own Init.
    TrophyRoadEndlessItemUI(const TrophyRoadEndlessItemUI& other)
        : Behaviour(other),
          _poolKey(other._poolKey),
          _root(other._root),
          _rootLayoutGroup(other._rootLayoutGroup),
          _progress(other._progress),
          _rewardRoot(other._rewardRoot),
          _bonusDescriptionRoot(other._bonusDescriptionRoot) {}

    // Copied with the cell, so every copy reports the same pool key.
    std::string _poolKey;
    Engine::RectTransform* _root = nullptr;
    ::Halvrek::UI::LayoutGroup* _rootLayoutGroup = nullptr;
    // A refresh skips a null bar, but the rect and length queries read it unchecked.
    TrophyRoadEndlessProgressViewUI* _progress = nullptr;
    // Only its width is used here; the bar spawns the reward under a _rewardRoot of its own.
    Engine::RectTransform* _rewardRoot = nullptr;
    Engine::RectTransform* _bonusDescriptionRoot = nullptr;

    // Passes on the reward item's click with the reward's id and the transform the item sent.
    HandlerList<Services::TrophyRoadRewardId, Engine::Transform&> OnClickRewardButton;
    HandlerList<> OnClickLockedReward;

    void Init(TrophyRoadDataUI data);
    void RefreshCellView() override;
    void DeInit();

    [[nodiscard]] Engine::RectTransform* ProgressCurrentRect() const { return _progress->CurrentProgressRect(); }
    [[nodiscard]] Engine::RectTransform* MaximumProgressRect() const { return _progress->MaximumProgressRect(); }

    [[nodiscard]] Mathf::Vector2 GetEndlessTrophyRoadLength(float rating, const EndlessSettings& s, bool includeProgress = true) const;
    [[nodiscard]] float GetRewardLength(const EndlessSettings& s) const { return _progress->GetRewardLength(s); }
    [[nodiscard]] float GetProgressLength(float rating, const EndlessSettings& s) const { return _progress->GetProgressLength(rating, s); }
    [[nodiscard]] std::vector<int32_t> GenerateDynamicProgress(const EndlessSettings& s) const {
        return TrophyRoadEndlessProgressViewUI::GenerateDynamicProgress(s);
    }
    [[nodiscard]] float GetLengthToCurrentProgress(float rating, const EndlessSettings& s, bool isActiveArena) const;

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
    TrophyRoadDataUI itemData;
    // Set by Init and not reset by DeInit; it keeps a refresh before the first Init from drawing
    // an empty record.
    bool hasData_ = false;
    ReturnToPoolEvent returnToPool_;
};

}  // namespace Halvrek::Client::Progression
