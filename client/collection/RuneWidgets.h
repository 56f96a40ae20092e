#pragma once
// The perk details' rune widgets: three counters of the runes held (rarity, nation, universal) that
// count down with flying runes after a perk upgrade, and a bar of fixed length whose three parts show
// how much of the next upgrade's rune cost each kind covers, in spending order.
#include <array>
#include <cstdint>
#include <string>

#include "client/collection/CollectionPorts.h"
#include "client/collection/UIEffects.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "client/ui/common/UIDataAssets.h"
#include "meta/model/Event.h"
#include "meta/model/resources/RuneType.h"
#include "platform/engine/Tweens.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Collection {

using RuneType = SharedLogic::MetaModels::ResourceModel::RuneType;

using RuneData = Client::UI::Common::RuneData;

// The UI data provider's rune rows, by the rune kind's name ("Common", "Rome", "Universal"...); an
// empty row when none matches.
class IRuneDataProvider {
public:
    virtual ~IRuneDataProvider() = default;
    [[nodiscard]] virtual RuneData GetRuneData(const std::string& name) const = 0;
};

// How much of cost each kind covers, spending rarity runes first, then nation, then universal ones.
struct RuneParts {
    int32_t rarity = 0, nation = 0, universal = 0;
    friend bool operator==(const RuneParts&, const RuneParts&) = default;
};
[[nodiscard]] RuneParts GetAmountDisplayedRunes(int32_t allRunes, int32_t rarity, int32_t nation, int32_t universal);

class RuneCounterDisplayUI final : public Engine::Behaviour<RuneCounterDisplayUI>, public IInjectable {
public:
    struct RuneDisplay {
        Halvrek::UI::Image* _runeImage = nullptr;
        Halvrek::UI::Image* _uiParticleSystem = nullptr;  // the effect drawn in the interface; takes the material
        Halvrek::UI::Text* _amountRunes = nullptr;
    };
    struct RuneAnimationData {
        Engine::Transform* endRectTransform = nullptr;
        Halvrek::UI::Text* valueText = nullptr;
        Engine::TweenHandle spendAnimationSequence;
        Engine::ParticleSystem* flyParticleSystem = nullptr;
    };
    RuneDisplay _rarityRuneDisplay, _nationRuneDisplay, _universalRuneDisplay;
    RuneAnimationData _rarityRuneAnimationData, _nationRuneAnimationData, _universalRuneAnimationData;
    float animationTime = 1;

    RuneCounterDisplayUI() = default;
    RuneCounterDisplayUI(const RuneCounterDisplayUI& other);
    void InjectDependencies(DI::DiContainer& container) override;
    void SetServices(IRuneDataProvider& data, Engine::TweenManager& tweens) {
        runeData_ = &data;
        tweens_ = &tweens;
    }

    // The counters "_rarityRuneDisplay", "_nationRuneDisplay" and "_universalRuneDisplay" below it, each
    // with its "Icon" and "Amount" (the amount is also the text its spend animation counts down).
    void Awake() override;
    void SetupRuneCounterDisplay(int32_t rarityRunes, Cards::Rarity rarity, int32_t nationRunes, Cards::Nation nation,
                                 int32_t universalRunes);
    void PlayRaritySpendAnimation(int32_t amount, int32_t currentValue, ParticleForceField* attractor) {
        PlaySpend(_rarityRuneAnimationData, amount, currentValue, attractor);
    }
    void PlayNationSpendAnimation(int32_t amount, int32_t currentValue, ParticleForceField* attractor) {
        PlaySpend(_nationRuneAnimationData, amount, currentValue, attractor);
    }
    void PlayUniversalSpendAnimation(int32_t amount, int32_t currentValue, ParticleForceField* attractor) {
        PlaySpend(_universalRuneAnimationData, amount, currentValue, attractor);
    }
    void OnDestroy() override;

private:
    void Show(RuneDisplay& display, const std::string& name, int32_t count);
    void PlaySpend(RuneAnimationData& data, int32_t amount, int32_t currentValue, ParticleForceField* attractor);

    IRuneDataProvider* runeData_ = nullptr;
    Engine::TweenManager* tweens_ = nullptr;
};

class RunesDisplayUI final : public Engine::Behaviour<RunesDisplayUI>, public IInjectable {
public:
    struct Progress {
        Halvrek::UI::Image* _progressImage = nullptr;
        Halvrek::UI::Image* _runeImage = nullptr;
    };
    Halvrek::UI::Text* _progressText = nullptr;
    Progress _rarityRunes, _nationRunes, _universalRunes;
    float _progressLength = 300;
    float animationTime = 1;
    SharedLogic::Event<> OnEndLevelUpAnimation;

    RunesDisplayUI() = default;
    RunesDisplayUI(const RunesDisplayUI& other);
    void InjectDependencies(DI::DiContainer& container) override;
    void SetServices(IRuneDataProvider& data, Engine::TweenManager& tweens) {
        runeData_ = &data;
        tweens_ = &tweens;
    }

    // The parts "_rarityRunes", "_nationRunes" and "_universalRunes" below it, each with its "Icon", and
    // the text "_progressText".
    void Awake() override;
    // The parts follow each other from the first one's left edge, also while their widths move.
    void Update() override { PlaceParts(); }
    void SetupProgress(int32_t allRunes, int32_t rarityRunes, Cards::Rarity rarity, int32_t nationRunes,
                       Cards::Nation nation, int32_t universalRunes);
    void PlayRuneSpendAnimation(int32_t newAllRunes, int32_t newRarity, int32_t newNation, int32_t newUniversal);
    [[nodiscard]] RuneParts Shown() const { return shown_; }
    [[nodiscard]] int32_t PrevAmountRunes() const { return prevAmountRunes; }
    [[nodiscard]] int32_t PrevAllRunes() const { return prevAllRunes; }
    void OnDestroy() override;

private:
    void SetPartLook(Progress& part, const RuneData& data, int32_t size);
    void SetPartWidth(Progress& part, float width);
    void PlaceParts();
    void AnimatePart(size_t index, Progress& part, const RuneData& data, int32_t from, int32_t to, int32_t cost);
    void CountDown(int32_t newAllRunes);
    void SetText(int32_t held, int32_t cost);

    IRuneDataProvider* runeData_ = nullptr;
    Engine::TweenManager* tweens_ = nullptr;
    RuneParts shown_;
    RuneData rarityRuneData, nationRuneData, universalRuneData;
    int32_t prevAmountRunes = 0, prevAllRunes = 0;
    Engine::TweenHandle textSequence_;
    std::array<Engine::TweenHandle, 3> partTweens_;
};

}  // namespace Halvrek::Client::Collection
