#include "client/battlefield/effects/RangeEffectRings.h"

#include "client/battlefield/effects/SceneEffects.h"
#include "client/shell/assets/SceneObjectsPool.h"

namespace Halvrek::Effects {

namespace {

class RangeEffectRing final : public ISelectionRing {
public:
    explicit RangeEffectRing(RangeEffect& effect) : effect_(&effect) {}
    ~RangeEffectRing() override = default;
    RangeEffectRing(const RangeEffectRing&) = delete;
    RangeEffectRing& operator=(const RangeEffectRing&) = delete;

    void Show(float radius, bool isLocal) override {
        if (RangeEffect* e = effect_.Get()) e->Show(radius, isLocal);
    }
    void Hide(bool isLocal, bool playTargetEffect) override {
        if (RangeEffect* e = effect_.Get()) e->Hide(isLocal, playTargetEffect);
    }
    [[nodiscard]] Mathf::Vector3 Position() const override {
        RangeEffect* e = effect_.Get();
        return e ? e->transform().position() : Mathf::Vector3{};
    }
    void SetPosition(Mathf::Vector3 position) override {
        if (RangeEffect* e = effect_.Get()) e->SetWorldPosition(position);
    }
    void OnHided(std::function<void()> handler) override {
        RangeEffect* e = effect_.Get();
        if (e == nullptr) return;
        // The effect outlives this ring in its pool: the handler checks that the ring still holds it.
        std::weak_ptr<bool> alive = alive_;
        e->OnHided.push_back([alive, handler = std::move(handler)](RangeEffect&) {
            if (alive.lock() && handler) handler();
        });
    }
    void Dispose() override {
        RangeEffect* e = effect_.Get();
        effect_ = nullptr;
        if (e == nullptr) return;
        // Back in the pool the effect keeps no one's hide handlers.
        e->OnHided.clear();
        e->Dispose();
    }

private:
    Engine::Ref<RangeEffect> effect_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

const char* KeyOf(ISelectionRings::Kind kind) {
    switch (kind) {
    case ISelectionRings::Kind::AllyRadius: return RangeEffectRings::AllyRadiusEffectKey;
    case ISelectionRings::Kind::OpponentRadius: return RangeEffectRings::OpponentRadiusEffectKey;
    case ISelectionRings::Kind::AttackRange: return RangeEffectRings::AttackRangeEffectKey;
    }
    return RangeEffectRings::AllyRadiusEffectKey;
}

}  // namespace

std::unique_ptr<ISelectionRing> RangeEffectRings::Take(Kind kind, Mathf::Vector3 position) {
    const Engine::GameObject* loaded = templates_.LoadTemplate(KeyOf(kind));
    RangeEffect* prototype = loaded != nullptr ? loaded->GetComponent<RangeEffect>() : nullptr;
    RangeEffect* effect = prototype != nullptr ? pool_.GetSceneObject(*prototype, nullptr) : nullptr;
    if (effect == nullptr) return nullptr;
    effect->transform().SetParent(nullptr);
    effect->SetWorldPosition(position);
    return std::make_unique<RangeEffectRing>(*effect);
}

}  // namespace Halvrek::Effects
