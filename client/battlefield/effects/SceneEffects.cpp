#include "client/battlefield/effects/SceneEffects.h"

#include <chrono>

#include "platform/di/DiContainer.h"
#include "platform/engine/World.h"
#include "platform/ui/UITweens.h"

namespace Halvrek::Effects {

// ---- FakeProjectorScaler ----

void FakeProjectorScaler::InjectDependencies(DI::DiContainer& container) { tweens_ = container.TryResolve<Engine::TweenManager>(); }

Engine::RectTransform* FakeProjectorScaler::Canvas() const {
    return dynamic_cast<Engine::RectTransform*>(_canvasRectTransform.Resolve(gameObject()));
}

float FakeProjectorScaler::BaseAlpha() const {
    if (!baseAlphaRead_) {
        baseAlphaRead_ = true;
        if (const UI::Image* image = _image.Resolve(gameObject())) baseAlpha_ = image->color.a;
    }
    return baseAlpha_;
}

void FakeProjectorScaler::KillSequence() {
    if (sequence_) sequence_->Kill(false);
    sequence_.reset();
}

void FakeProjectorScaler::SetRadiusHard(float radius) {
    KillSequence();
    if (Engine::RectTransform* canvas = Canvas()) canvas->sizeDelta = GetCanvasSize(radius);
    SetImageMaterial();
    needUpdateImageMaterial = false;
}

void FakeProjectorScaler::SetRadiusSmooth(float radius, float seconds) {
    KillSequence();
    Engine::RectTransform* canvas = Canvas();
    if (!tweens_ || canvas == nullptr) {
        // Without a tween runner the ring takes its size at once and the resize ends now.
        SetRadiusHard(radius);
        OnSetSmoothSizeCompleted.Invoke();
        return;
    }
    sequence_ = tweens_->Sequence();
    sequence_->Append(UI::DOSizeDelta(*tweens_, *canvas, GetCanvasSize(radius), seconds));
    sequence_->AppendCallback([this] {
        OnSetSmoothSizeCompleted.Invoke();
        needUpdateImageMaterial = false;
    });
    needUpdateImageMaterial = true;
}

void FakeProjectorScaler::SetAlpha(float alpha) {
    if (UI::Image* image = _image.Resolve(gameObject())) image->color.a = alpha;
}

float FakeProjectorScaler::CurrentAlpha() const {
    const UI::Image* image = _image.Resolve(gameObject());
    return image == nullptr ? 0.0f : image->color.a;
}

void FakeProjectorScaler::SetImageMaterial() {
    if (_imageMaterials.empty()) return;
    UI::Image* image = _image.Resolve(gameObject());
    const Engine::RectTransform* canvas = Canvas();
    if (image == nullptr || canvas == nullptr) return;
    for (const ImageMaterial& entry : _imageMaterials)
        if (entry._maxSize > canvas->sizeDelta.x) {
            image->material = entry._material;
            return;
        }
}

void FakeProjectorScaler::Update() {
    if (needUpdateImageMaterial) SetImageMaterial();
}

void FakeProjectorScaler::OnDestroy() { KillSequence(); }

// ---- RangeEffect ----

void RangeEffect::SetEffectsActive(bool active) {
    if (Engine::Transform* effects = _effectsGO.Resolve(gameObject())) effects->gameObject().SetActive(active);
}

void RangeEffect::Show(float radius, bool isLocal) {
    if (highlight_ != 0) routines_.On(world().loop()).Stop(highlight_);
    highlight_ = 0;
    if (!isLocal) {
        for (size_t i = 0; i < _effectsParticleSystem.size() && i < _startSizes.size(); ++i)
            if (Engine::ParticleSystem* s = _effectsParticleSystem[i].Resolve(gameObject())) s->startSize = _startSizes[i] * radius * 2;
    }
    if (FakeProjectorScaler* scaler = _scaler.Resolve(gameObject())) scaler->SetRadiusSmooth(radius, ResizeSeconds);
}

void RangeEffect::Hide(bool isLocal, bool playTargetEffect) {
    if (!isLocal && playTargetEffect) {
        if (highlight_ != 0) routines_.On(world().loop()).Stop(highlight_);
        highlight_ = 0;
        highlight_ = routines_.On(world().loop()).Start(Highlight());
        return;
    }
    FakeProjectorScaler* scaler = _scaler.Resolve(gameObject());
    if (scaler == nullptr) return;
    if (hideHandler_ == 0) hideHandler_ = scaler->OnSetSmoothSizeCompleted.Add([this] { OnHideCompleted(); });
    scaler->SetRadiusSmooth(0, ResizeSeconds);
}

void RangeEffect::OnHideCompleted() {
    auto handlers = OnHided;
    for (auto& h : handlers) h(*this);
    if (FakeProjectorScaler* scaler = _scaler.Resolve(gameObject()); scaler != nullptr && hideHandler_ != 0)
        scaler->OnSetSmoothSizeCompleted.Remove(hideHandler_);
    hideHandler_ = 0;
}

Tasks::Task<void> RangeEffect::Highlight() {
    Tasks::FrameLoop& loop = world().loop();
    SetEffectsActive(true);
    co_await loop.Delay(std::chrono::milliseconds(static_cast<int64_t>(HighlightSeconds * 1000)));
    SetEffectsActive(false);
    highlight_ = 0;
    Hide(true, false);
}

void RangeEffect::OnEnable() {
    if (FakeProjectorScaler* scaler = _scaler.Resolve(gameObject())) scaler->SetRadiusHard(0);
}

void RangeEffect::Start() {
    ReturnToPool().Subscribe([this](Client::IPoolableGO&) { SetEffectsActive(false); });
}

// ---- RotateBodyBySpeed ----

void RotateBodyBySpeed::Start() {
    if (Engine::Transform* body = bodyTransform.Resolve(gameObject())) lastPosition = body->position();
}

void RotateBodyBySpeed::Update() {
    Engine::Transform* body = bodyTransform.Resolve(gameObject());
    const float dt = world().loop().DeltaTime();
    if (body == nullptr || dt <= 0) return;
    const Engine::Vector3 position = transform().position();
    const float speed = ((position - lastPosition) * (1.0f / dt)).Magnitude();
    if (speed <= MinSpeed) return;
    body->SetLocalRotation(body->localRotation() * Engine::Matrix3::FromEuler(rotateOffset * speed));
    lastPosition = position;
}

// ---- TapEffect ----

void TapEffect::InjectDependencies(DI::DiContainer& container) { tweens_ = container.TryResolve<Engine::TweenManager>(); }

void TapEffect::OnEnable() {
    transform().SetLocalScale({1, 1, 1});
    if (!tweens_) return;
    if (sequence_) sequence_->Kill(false);
    sequence_ = tweens_->Sequence();
    sequence_->Append(tweens_->DOScale(transform(), 1.2f, 0.1f));
    sequence_->Append(tweens_->DOScale(transform(), 0, 0.5f));
    sequence_->AppendCallback([this] { Dispose(); });
}

void TapEffect::OnDisable() {
    if (sequence_) sequence_->Kill(false);
    sequence_.reset();
}

}  // namespace Halvrek::Effects
