#pragma once
// Decorative animals on the battle map: a few stand at their start points until the battle starts, then
// small waves cross the scenery at random intervals while the battle runs. Pure presentation: the
// simulation knows nothing of them and their draws come from the engine's generator.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/battlefield/animals/TemplateAnimations.h"
#include "client/battlefield/buildings/BuildingViews.h"
#include "client/battlefield/views/BattleSession.h"
#include "client/shell/settings/ClientSettingsAssets.h"
#include "platform/di/Lifecycle.h"

namespace Halvrek::Client::Battle {

class IAnimalProvider {
public:
    virtual ~IAnimalProvider() = default;
    virtual void InitStartAnimations(BaseTemplateAnimation& templateAnimation) = 0;
    // Plays the prepared start animals; true when there is at least one.
    virtual bool StartInitialAnimation() = 0;
    [[nodiscard]] virtual bool AllowedBattleAnimation() const = 0;
};

class BattleAnimalDirector final : public IAnimalProvider, public DI::IInitializable, public DI::ITickable, public DI::IDisposable {
public:
    struct Services {
        IBattleRunState& battleManager;
        IBattleFrames& frames;
        const BattleAnimalsSO* settingsProvider;  // the settings provider's animal settings
        AnimalFactory& animalFactory;
        IClientRandom& random;  // the engine's generator
        Engine::World& world;   // the active scene's name is the map's
        Engine::TweenManager& tweens;
    };
    explicit BattleAnimalDirector(Services services);
    ~BattleAnimalDirector() override;

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    void InitStartAnimations(BaseTemplateAnimation& templateAnimation) override;
    bool StartInitialAnimation() override;
    [[nodiscard]] bool AllowedBattleAnimation() const override { return allowedBattleAnimation; }

    // Appends one path's movement of the animal: waits at the beginning, the animator switch, the walk.
    void AddPathToSequence(AnimalSequence& sequence, Engine::Animator& animal, const BuiltAnimalPath& builtPath, const AnimalPath& path,
                           bool destroyOnComplete, const std::vector<std::string>& animationKeys);
    // The animals of one appearance (none, one or two).
    [[nodiscard]] std::vector<const AnimalMoveSettings*> ChooseAnimals();

    [[nodiscard]] IClientRandom& Random() const { return services_.random; }
    [[nodiscard]] const MapShowingAnimalSettings* MapSettings() const { return mapSettings; }
    [[nodiscard]] size_t StartedSequenceCount() const { return startedSequences.size(); }
    [[nodiscard]] size_t GameSequenceCount() const { return gameSequences.size(); }
    // Waves that fell due so far, shown or skipped.
    [[nodiscard]] int32_t DueWaves() const { return dueWaves_; }

private:
    std::shared_ptr<AnimalSequence> NewSequence(std::vector<std::shared_ptr<AnimalSequence>>& list);
    [[nodiscard]] float DrawFrequency() const;
    void StartWave();

    Services services_;
    std::vector<std::shared_ptr<AnimalSequence>> startedSequences;
    std::vector<std::shared_ptr<AnimalSequence>> gameSequences;
    const MapShowingAnimalSettings* mapSettings = nullptr;
    std::vector<std::unique_ptr<BaseTemplateAnimation>> templateAnimations;
    bool allowedBattleAnimation = true;
    float tempCountAnimalsWithCurrentFrequency = 0;
    float currentFrequency = -1;
    int32_t dueWaves_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The engine's general generator as the client's random port.
class EngineClientRandom final : public IClientRandom {
public:
    [[nodiscard]] int32_t Range(int32_t minInclusive, int32_t maxExclusive) override;
    [[nodiscard]] float Value() override;
};

}  // namespace Halvrek::Client::Battle
