#pragma once
// Small presentation pieces of the battle scene: a ring drawn as an image on a canvas (resized at once
// or smoothly, its material picked by size), the pooled selection and attack-range ring of a troop, a
// body spun by its speed, and the pooled tap mark.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/battlefield/effects/PooledObject.h"
#include "client/battlefield/views/ChildRef.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Tweens.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Effects {

using Client::Battle::ChildRef;
using Client::Battle::ChildRefs;

// Callbacks without arguments that can be added and removed by id.
class CallbackList {
public:
    CallbackList() = default;
    CallbackList(const CallbackList&) {}
    CallbackList& operator=(const CallbackList&) { return *this; }
    int Add(std::function<void()> f) {
        list_.emplace_back(next_, std::move(f));
        return next_++;
    }
    void Remove(int id) { std::erase_if(list_, [id](const auto& e) { return e.first == id; }); }
    void Invoke() {
        auto copy = list_;
        for (auto& [id, f] : copy) f();
    }
    [[nodiscard]] size_t Count() const { return list_.size(); }

private:
    std::vector<std::pair<int, std::function<void()>>> list_;
    int next_ = 1;
};

class FakeProjectorScaler : public Engine::Behaviour<FakeProjectorScaler>, public Client::IInjectable {
public:
    struct ImageMaterial {
        float _maxSize = 0;
        std::string _material;
    };
    ChildRef<Engine::Transform> _canvasRectTransform;
    ChildRef<UI::Image> _image;
    std::vector<ImageMaterial> _imageMaterials;
    CallbackList OnSetSmoothSizeCompleted;

    void InjectDependencies(DI::DiContainer& container) override;

    void SetRadiusHard(float radius);
    void SetRadiusSmooth(float radius, float seconds);
    void SetAlpha(float alpha);
    [[nodiscard]] float CurrentAlpha() const;
    // The image's alpha when the scaler was made, unless set since.
    [[nodiscard]] float BaseAlpha() const;
    void SetBaseAlpha(float alpha) {
        baseAlphaRead_ = true;
        baseAlpha_ = alpha;
    }
    [[nodiscard]] static Engine::Vector2 GetCanvasSize(float radius) { return {2 * radius, 2 * radius}; }
    [[nodiscard]] Engine::RectTransform* Canvas() const;
    [[nodiscard]] bool IsResizing() const { return needUpdateImageMaterial; }

    void Start() override { (void)BaseAlpha(); }
    void Update() override;
    void OnDestroy() override;

private:
    void KillSequence();
    void SetImageMaterial();
    std::shared_ptr<Engine::TweenManager> tweens_;
    mutable bool baseAlphaRead_ = false;
    mutable float baseAlpha_ = 1;
    Engine::TweenHandle sequence_;
    bool needUpdateImageMaterial = false;
};

class RangeEffect : public BasePooledObject, public Client::IInjectable {
public:
    static constexpr float ResizeSeconds = 0.2f;
    static constexpr float HighlightSeconds = 1.0f;
    ChildRef<FakeProjectorScaler> _scaler;
    ChildRef<Engine::Transform> _effectsGO;
    ChildRefs<Engine::ParticleSystem> _effectsParticleSystem;
    std::vector<float> _startSizes;
    // Raised when a hide has finished.
    std::vector<std::function<void(RangeEffect&)>> OnHided;

    void InjectDependencies(DI::DiContainer&) override {}
    void Show(float radius, bool isLocal);
    void Hide(bool isLocal, bool playTargetEffect);
    [[nodiscard]] bool IsHighlighting() const { return highlight_ != 0; }

    void OnEnable() override;
    void Start() override;
    [[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<RangeEffect>(*this); }

private:
    Tasks::Task<void> Highlight();
    void OnHideCompleted();
    void SetEffectsActive(bool active);
    RoutineHost routines_;
    Tasks::StepRoutines::RoutineId highlight_ = 0;
    int hideHandler_ = 0;
};

class RotateBodyBySpeed : public Engine::Behaviour<RotateBodyBySpeed> {
public:
    static constexpr float MinSpeed = 0.1f;
    ChildRef<Engine::Transform> bodyTransform;
    Engine::Vector3 rotateOffset;

    void Start() override;
    void Update() override;

private:
    Engine::Vector3 lastPosition;
};

class TapEffect : public BasePooledObject, public Client::IInjectable {
public:
    void InjectDependencies(DI::DiContainer& container) override;
    void OnEnable() override;
    // A mark switched off (also right after the pool made it) stops popping, so it is never returned twice.
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }
    [[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<TapEffect>(*this); }

private:
    std::shared_ptr<Engine::TweenManager> tweens_;
    Engine::TweenHandle sequence_;
};

}  // namespace Halvrek::Effects
