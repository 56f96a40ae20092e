#pragma once
// The copies of a card against the copies its next grade needs ("12/20"), as a stretched bar (on the
// collection and chest cards) or a slider (on the card details screen), with the upgradable look and
// the arrow's clip, and a count up or down of the number when copies are gained or spent.
#include <cstdint>
#include <memory>

#include "client/collection/ClipPlayer.h"
#include "client/collection/CollectionPorts.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Tweens.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Collection {

// The count's step: 0.5 s over fewer than 10 copies, 1 s from 10 up; no step for no difference.
[[nodiscard]] float CopiesCountStepSeconds(int32_t diff);

// What both handlers share: the counting and the arrow routine.
class CopiesCounter {
public:
    virtual ~CopiesCounter() = default;
    int32_t currentAmountCopies = 0;
    int32_t amountCopiesNextGrade = 0;
    int32_t endAmountCopies = 0;
    [[nodiscard]] bool IsCounting() const { return counting_.Valid() && !counting_.IsCompleted(); }
    [[nodiscard]] int32_t StepsCounted() const { return steps_; }

protected:
    void StartCounting(Tasks::FrameLoop& loop, int32_t diff);
    void KillCounting() { counting_.Reset(); }
    void StartArrowRoutine(Tasks::FrameLoop& loop, ClipPlayer* clips, bool isCanBuyGrade, const char* upgradable,
                           const char* reset);
    // One unit toward the end; true when the end is reached.
    virtual void UpdateSpendCardCopies() = 0;

private:
    Tasks::Task<void> Count(Tasks::FrameLoop& loop, float step);
    static Tasks::Task<void> Arrow(Tasks::FrameLoop& loop, Engine::Ref<ClipPlayer> clips, const char* reset);
    Tasks::Task<void> counting_;
    Tasks::Task<void> arrow_;
    int32_t steps_ = 0;
};

class ProgressBarStateHandlerUI final : public Engine::Behaviour<ProgressBarStateHandlerUI>,
                                        public CopiesCounter,
                                        public IInjectable {
public:
    static constexpr float CopiesAnimationPlaybackTime = 1.0f;

    Halvrek::UI::Image* backgroundImage = nullptr;
    Halvrek::UI::Image* foregroundImage = nullptr;
    Halvrek::UI::Image* arrowImage = nullptr;
    ClipPlayer* upgradeClipPlayer = nullptr;
    Halvrek::UI::Text* progressText = nullptr;
    float _progressBarImageWith = 200;

    ProgressBarStateHandlerUI() = default;
    ProgressBarStateHandlerUI(const ProgressBarStateHandlerUI& other);

    void InjectDependencies(DI::DiContainer& container) override;
    void SetServices(IUIDataProvider& data, Engine::TweenManager& tweens) {
        uiDataProvider = &data;
        tweens_ = &tweens;
    }

    // A copy's bar is its own widgets, not its template's.
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(backgroundImage, foregroundImage, arrowImage, upgradeClipPlayer, progressText);
    }
    void SetupCardProgress(Cards::Card* card);
    void SetupProgressBar(int32_t amountCopies, int32_t amountNextGradeCopies);
    void SetupProgressBarLength(float length);
    void SetupProgressBarLengthWithAnim(float length);
    void SetupUpgradableSpriteStatus(bool isUpgradable);
    void SetAddDataForChestCard(int32_t amountCopies, int32_t amountNextGradeCopies, int32_t resultCopies);
    void SetSpendDataForUpgrade(const Cards::Card& card);
    void SetupCardProgressPreview(int32_t amountCopies, int32_t amountNextGradeCopies, int32_t resultCopies);
    void PlayAddCardCopies();
    void PlaySpendCardCopies();
    void OnDestroy() override;

private:
    void UpdateSpendCardCopies() override;
    void SetPartsActive(bool active);
    [[nodiscard]] float Ratio(int32_t copies) const {
        return copies < amountCopiesNextGrade ? static_cast<float>(copies) / static_cast<float>(amountCopiesNextGrade) : 1.0f;
    }

    IUIDataProvider* uiDataProvider = nullptr;
    Engine::TweenManager* tweens_ = nullptr;
    Cards::Card* card = nullptr;
    Engine::TweenHandle sizeTween_;
};

class SliderBarStateHandlerUI final : public Engine::Behaviour<SliderBarStateHandlerUI>,
                                      public CopiesCounter,
                                      public IInjectable {
public:
    static constexpr float CopiesAnimationPlaybackTime = 1.0f;

    Halvrek::UI::Slider* slider = nullptr;
    Halvrek::UI::Text* copiesText = nullptr;
    Halvrek::UI::Image* sliderFillerImage = nullptr;
    Halvrek::UI::Image* arrowImage = nullptr;
    ClipPlayer* upgradeClipPlayer = nullptr;

    SliderBarStateHandlerUI() = default;
    SliderBarStateHandlerUI(const SliderBarStateHandlerUI& other);

    void InjectDependencies(DI::DiContainer& container) override;
    void SetServices(IUIDataProvider& data, Engine::TweenManager& tweens) {
        uiDataProvider = &data;
        tweens_ = &tweens;
    }

    void Setup(Cards::Card* card);
    void SetupCardProgress(bool isEnoughCards);
    void SetSpendDataForUpgrade(const Cards::Card& card);
    void PlaySpendCardCopies();
    // A clone finds its own widgets: each field is the object below the bar named like it, when there is one.
    void Awake() override;
    void OnDestroy() override { KillCounting(); }

private:
    void UpdateSpendCardCopies() override;

    IUIDataProvider* uiDataProvider = nullptr;
    Engine::TweenManager* tweens_ = nullptr;
    Cards::Card* card = nullptr;
    Engine::TweenHandle valueTween_;
};

}  // namespace Halvrek::Client::Collection
