#pragma once
// A pooled container of the trophy road's progress bar: a width and a trophy threshold label; a
// reward item sits in its RewardRoot.
#include <string>

#include "client/shell/assets/SceneObjectsPool.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Progression {

class TrophyRoadRewardContainerUI final : public Engine::Behaviour<TrophyRoadRewardContainerUI>, public IPoolableGO {
public:
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
    TrophyRoadRewardContainerUI() = default;
    TrophyRoadRewardContainerUI(const TrophyRoadRewardContainerUI& other)
        : Behaviour(other), poolKey(other.poolKey), _root(other._root), RewardRoot(other.RewardRoot), trophyLabel(other.trophyLabel) {}

    std::string poolKey;
    Engine::RectTransform* _root = nullptr;
    Engine::Transform* RewardRoot = nullptr;
    ::Halvrek::UI::Text* trophyLabel = nullptr;

    void SetSizeDeltaX(float x) {
        if (_root) _root->sizeDelta.x = x;
    }
    [[nodiscard]] float Width() const { return _root ? _root->sizeDelta.x : 0; }
    void SetTrophyLabel(int32_t trophy) {
        if (trophyLabel) trophyLabel->text = std::to_string(trophy);
    }
    void CallReturnToPool() { returnToPool_.Raise(*this); }

    [[nodiscard]] std::string Key() const override { return poolKey; }
    [[nodiscard]] bool IsUIElement() const override { return true; }
    void Setup() override {}
    void Dispose() override {}
    ReturnToPoolEvent& ReturnToPool() override { return returnToPool_; }
    void ChangeParent(Engine::Transform* parent) override { transform().SetParent(parent); }
    void SetActive(bool active) override { gameObject().SetActive(active); }
    Engine::GameObject& GetSceneObject() override { return gameObject(); }

private:
    ReturnToPoolEvent returnToPool_;
};

}  // namespace Halvrek::Client::Progression
