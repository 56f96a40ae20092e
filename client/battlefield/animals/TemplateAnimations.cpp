/*
 * Turns an animal's settings into steps of a sequence, in the same order for each kind of path:
 * decline a path ignored in battle, build the waypoints, get the animator from the factory, then
 * let the director append the movement. Authored parts are cached per template, while lines and
 * sampled points are drawn anew for each animal. A refusal comes before anything is appended, so
 * the sequence is still as the caller made it.
 */
#include "client/battlefield/animals/TemplateAnimations.h"

#include "client/battlefield/animals/BattleAnimalDirector.h"

namespace Halvrek::Client::Battle {

// The key is the part's address, so the settings must stay in place while the template lives. A
// path built without waypoints is built again on the next request. References returned earlier
// stay valid, as a std::map does not move its entries.
const BuiltAnimalPath& PartsTemplateAnimation::Built(const PartPath& part) {
    auto it = built_.find(&part);
    if (it == built_.end() || it->second.waypoints.empty()) it = built_.insert_or_assign(&part, SetupPath(part)).first;
    return it->second;
}

bool PartsTemplateAnimation::TryAddPathToSequence(AnimalSequence& sequence, const AnimalMoveSettings& moveSettings, bool warranty) {
    const std::vector<PartPath>& parts = moveSettings.partPaths;
    // The first part alone decides whether the animal is ignored in battle.
    if (parts.empty() || (parts.front().ignoredInBattle && !warranty)) return false;
    Engine::Animator* animal = nullptr;
    if (!animalFactory.TryGetAnimal(moveSettings.animalKey, Built(parts.front()), nullptr, animal)) return false;
    // Each part gets the keys of all parts, so its switch can turn off the animation of the one
    // before.
    std::vector<std::string> keys;
    for (const PartPath& part : parts) keys.push_back(part.startAnimationKey);
    for (size_t i = 0; i < parts.size(); ++i) {
        // Only the last part passes on the destroy request, so it is registered once.
        const bool last = i + 1 == parts.size();
        battleAnimalDirector.AddPathToSequence(sequence, *animal, Built(parts[i]), parts[i], last && moveSettings.destroyOnFinish, keys);
    }
    return true;
}

namespace {

template <class TPath>
bool AddFreshPath(AnimalFactory& factory, BattleAnimalDirector& director, AnimalSequence& sequence, const AnimalMoveSettings& moveSettings,
                  const TPath& path, bool warranty) {
    if (path.ignoredInBattle && !warranty) return false;
    // Built once and used for both the creation and the walk: a second SetupPath would draw other
    // points, and the animal would not start where it was placed.
    const BuiltAnimalPath built = SetupPath(path, director.Random());
    Engine::Animator* animal = nullptr;
    if (!factory.TryGetAnimal(moveSettings.animalKey, built, nullptr, animal)) return false;
    director.AddPathToSequence(sequence, *animal, built, path, moveSettings.destroyOnFinish, {path.startAnimationKey});
    return true;
}

}  // namespace

bool LineTemplateAnimation::TryAddPathToSequence(AnimalSequence& sequence, const AnimalMoveSettings& moveSettings, bool warranty) {
    return AddFreshPath(animalFactory, battleAnimalDirector, sequence, moveSettings, moveSettings.linerPath, warranty);
}

bool SamplingPointsTemplateAnimation::TryAddPathToSequence(AnimalSequence& sequence, const AnimalMoveSettings& moveSettings,
                                                           bool warranty) {
    return AddFreshPath(animalFactory, battleAnimalDirector, sequence, moveSettings, moveSettings.pathSamplingPoints, warranty);
}

}  // namespace Halvrek::Client::Battle
