#pragma once
// The three ways an animal can move, each answering a range of the template roll: along its authored
// parts, along a line between areas, or through points drawn from areas.
#include <cstdint>
#include <map>
#include <vector>

#include "client/battlefield/animals/AnimalFactory.h"
#include "client/battlefield/animals/AnimalSequence.h"

namespace Halvrek::Client::Battle {

class BattleAnimalDirector;

class BaseTemplateAnimation {
public:
    BaseTemplateAnimation(AnimalFactory& animalFactory, BattleAnimalDirector& battleAnimalDirector, int32_t beginProbability,
                          int32_t endProbability)
        : animalFactory(animalFactory),
          battleAnimalDirector(battleAnimalDirector),
          beginProbability(beginProbability),
          endProbability(endProbability) {}
    virtual ~BaseTemplateAnimation() = default;

    [[nodiscard]] bool Answers(int32_t roll) const { return beginProbability <= roll && roll <= endProbability; }
    // Creates the animal and adds its movement; false (no animal) when the template declines.
    // warranty: the start of the battle, where paths ignored in battle are used too.
    virtual bool TryAddPathToSequence(AnimalSequence& sequence, const AnimalMoveSettings& moveSettings, bool warranty) = 0;

    AnimalFactory& animalFactory;
    BattleAnimalDirector& battleAnimalDirector;
    int32_t beginProbability;
    int32_t endProbability;
};

class PartsTemplateAnimation final : public BaseTemplateAnimation {
public:
    using BaseTemplateAnimation::BaseTemplateAnimation;
    bool TryAddPathToSequence(AnimalSequence& sequence, const AnimalMoveSettings& moveSettings, bool warranty) override;

private:
    // Parts are built once and reused.
    const BuiltAnimalPath& Built(const PartPath& part);
    std::map<const PartPath*, BuiltAnimalPath> built_;
};

class LineTemplateAnimation final : public BaseTemplateAnimation {
public:
    using BaseTemplateAnimation::BaseTemplateAnimation;
    bool TryAddPathToSequence(AnimalSequence& sequence, const AnimalMoveSettings& moveSettings, bool warranty) override;
};

class SamplingPointsTemplateAnimation final : public BaseTemplateAnimation {
public:
    using BaseTemplateAnimation::BaseTemplateAnimation;
    bool TryAddPathToSequence(AnimalSequence& sequence, const AnimalMoveSettings& moveSettings, bool warranty) override;
};

}  // namespace Halvrek::Client::Battle
