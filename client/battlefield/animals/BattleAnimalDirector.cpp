/*
 * Picks animals for the active scene's map and runs their movements in two phases. Initialize
 * looks up the map's settings and prepares the start animals, which wait in startedSequences until
 * StartInitialAnimation plays them. Tick then compares a wave threshold with the battle timer, and
 * each wave rolls a template per chosen animal and plays the result from gameSequences. Templates
 * call back into AddPathToSequence to fill a sequence, and a sequence takes itself off its list
 * when it ends. Without map settings no animals are chosen and no waves fall due.
 */
#include "client/battlefield/animals/BattleAnimalDirector.h"

#include <algorithm>

#include "client/battlefield/views/FrameValues.h"
#include "platform/engine/World.h"
#include "platform/mathf/EngineRandom.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/FrameGlobals.h"

namespace Halvrek::Client::Battle {

namespace {

// The animal's own object (animals stand at the scene root): the top of its animator's hierarchy.
Engine::Transform& AnimalRoot(const Engine::Animator& animator) {
    Engine::Transform* t = &animator.transform();
    while (t->parent() != nullptr) t = t->parent();
    return *t;
}

}  // namespace

// The ranges must not overlap, as StartWave takes the first template that answers its roll.
BattleAnimalDirector::BattleAnimalDirector(Services services) : services_(services) {
    templateAnimations.push_back(std::make_unique<PartsTemplateAnimation>(services_.animalFactory, *this, 1, 20));
    templateAnimations.push_back(std::make_unique<LineTemplateAnimation>(services_.animalFactory, *this, 21, 60));
    templateAnimations.push_back(std::make_unique<SamplingPointsTemplateAnimation>(services_.animalFactory, *this, 61, 100));
}

// Cleared first, so the sequences' end callbacks no longer touch the lists of a director that is
// going away; Dispose empties them itself.
BattleAnimalDirector::~BattleAnimalDirector() {
    *alive_ = false;
    Dispose();
}

void BattleAnimalDirector::Initialize() {
    mapSettings = services_.settingsProvider ? services_.settingsProvider->GetMapSettings(services_.world.activeScene().name()) : nullptr;
    // A local template is enough: the sequences keep sampled points and copied keys, not a
    // reference to it. Its range plays no part, since no roll is made here.
    PartsTemplateAnimation start(services_.animalFactory, *this, 0, 100);
    InitStartAnimations(start);
}

// The list is captured by reference, so it must be a member of this director; the alive flag
// covers that lifetime.
std::shared_ptr<AnimalSequence> BattleAnimalDirector::NewSequence(std::vector<std::shared_ptr<AnimalSequence>>& list) {
    auto sequence = std::make_shared<AnimalSequence>();
    list.push_back(sequence);
    // Freed when it ends.
    std::weak_ptr<bool> alive = alive_;
    // A raw pointer, used just for comparison. A shared_ptr here would make the sequence own
    // itself through its own callback and never be freed.
    AnimalSequence* raw = sequence.get();
    sequence->OnFinished([alive, raw, &list] {
        if (auto live = alive.lock(); live && *live) std::erase_if(list, [raw](const auto& s) { return s.get() == raw; });
    });
    return sequence;
}

void BattleAnimalDirector::InitStartAnimations(BaseTemplateAnimation& templateAnimation) {
    for (const AnimalMoveSettings* animal : ChooseAnimals()) {
        std::shared_ptr<AnimalSequence> sequence = NewSequence(startedSequences);
        // The animal stands at its start point until the battle starts; one that cannot be made is dropped.
        if (!templateAnimation.TryAddPathToSequence(*sequence, *animal, true)) sequence->Kill();
    }
}

bool BattleAnimalDirector::StartInitialAnimation() {
    // A copy, because a sequence that ends erases itself from startedSequences, which would break
    // a loop over the member.
    const std::vector<std::shared_ptr<AnimalSequence>> sequences = startedSequences;
    for (const auto& sequence : sequences) sequence->Play(services_.tweens);
    return !sequences.empty();
}

// Each Kill may erase an entry of the list being emptied, hence the copy. Killing skips the
// completion callbacks, so the destroy-on-finish step does not run here.
void BattleAnimalDirector::Dispose() {
    for (auto* list : {&startedSequences, &gameSequences}) {
        const std::vector<std::shared_ptr<AnimalSequence>> sequences = *list;
        for (const auto& sequence : sequences) sequence->Kill();
        list->clear();
    }
}

// Linear between the bounds: 0.25 and 0.75 with a draw of 0.5 give 0.5. mapSettings must be set.
float BattleAnimalDirector::DrawFrequency() const {
    return mapSettings->minFrequency + services_.random.Value() * (mapSettings->maxFrequency - mapSettings->minFrequency);
}

void BattleAnimalDirector::Tick() {
    if (!services_.battleManager.IsBattleRunning() || !allowedBattleAnimation || mapSettings == nullptr) return;
    const SimKit::Frame* frame = services_.frames.VerifiedFrame();
    if (frame == nullptr) return;
    const auto& globals = frame->Global<Systems::FrameGlobals>();
    const auto t = static_cast<float>(WholePart(globals.BattleController.BattleTimer));
    // currentFrequency starts at -1, so the first tick that gets this far sets the threshold and
    // the first rate.
    if (currentFrequency <= 0) {
        tempCountAnimalsWithCurrentFrequency = static_cast<float>(mapSettings->countFirstIgnoredWaves);
        currentFrequency = DrawFrequency();
    }
    // With 2 ignored waves and a rate of 0.25, the first wave falls due at t = 9, as 2 < 2.25. If
    // the next rate is 0.5, the threshold becomes 0.5 * 9 + 1 = 5.5, and the next wave comes at t
    // = 12. The threshold is rebuilt from the new rate so that a changed rate counts from now, not
    // from the battle's start.
    if (!(tempCountAnimalsWithCurrentFrequency < currentFrequency * t)) return;
    const float rate = DrawFrequency();
    tempCountAnimalsWithCurrentFrequency = rate * t + 1;
    currentFrequency = rate;
    ++dueWaves_;
    // A wave that falls due during a pause is used up without animals.
    if (globals.IsPaused) return;
    StartWave();
}

void BattleAnimalDirector::StartWave() {
    for (const AnimalMoveSettings* animal : ChooseAnimals()) {
        // The upper bound is exclusive, so rolls run from 1 to 99.
        const int32_t roll = services_.random.Range(1, 100);
        auto it = std::find_if(templateAnimations.begin(), templateAnimations.end(), [roll](const auto& t) { return t->Answers(roll); });
        if (it == templateAnimations.end()) continue;
        // The sequence is on the list before the template has agreed, so a refusal has to Kill it
        // to take it off again.
        std::shared_ptr<AnimalSequence> sequence = NewSequence(gameSequences);
        if ((*it)->TryAddPathToSequence(*sequence, *animal, false))
            sequence->Play(services_.tweens);
        else
            sequence->Kill();
    }
}

// One draw decides for the whole map, then each animal draws for itself, and at most two stay. The
// pointers lead into the map settings, which must outlive their use.
std::vector<const AnimalMoveSettings*> BattleAnimalDirector::ChooseAnimals() {
    std::vector<const AnimalMoveSettings*> chosen;
    if (mapSettings == nullptr) return chosen;
    // Draws run from 0 to 99 and one equal to the probability passes: 30 lets through 0 to 30.
    if (static_cast<float>(services_.random.Range(0, 100)) > mapSettings->appearanceAnimalProbability) return chosen;
    for (const AnimalMoveSettings& animal : mapSettings->animals)
        if (!(animal.appearanceProbability < static_cast<float>(services_.random.Range(0, 100)))) chosen.push_back(&animal);
    // One or two animals go as they are, in settings order; more are shuffled so that the cut to
    // two does not favour the first ones.
    if (chosen.size() > 2) {
        const auto n = static_cast<int32_t>(chosen.size());
        // Any place of the n, the last included: were the last place left out, the last animal could
        // never come forward.
        for (int32_t i = 0; i < n; ++i) {
            const AnimalMoveSettings* first = chosen.front();
            // With three animals, the erase leaves two, so the insert can go to places 0, 1 or 2,
            // just what Range(0, 3) yields.
            chosen.erase(chosen.begin());
            chosen.insert(chosen.begin() + services_.random.Range(0, n), first);
        }
        chosen.resize(2);
    }
    return chosen;
}

void BattleAnimalDirector::AddPathToSequence(AnimalSequence& sequence, Engine::Animator& animal, const BuiltAnimalPath& builtPath,
                                             const AnimalPath& path, bool destroyOnComplete, const std::vector<std::string>& animationKeys) {
    // Both delays of a path lengthen the wait before the sequence's first step. Two parts with
    // delays of 1 and 2 each therefore wait 6 at the front and nothing between them.
    sequence.InsertDelay(path.startDelay);
    Engine::Ref<Engine::Animator> animator(&animal);
    std::vector<std::string> keys = animationKeys;
    const std::string startKey = path.startAnimationKey;
    const float speed = path.animationSpeed;
    // Everything is captured by value, as the callback runs later, when the caller's keys may be
    // gone. All the animal's keys are switched off before the path's own goes on, so an earlier
    // part's animation does not stay set; an empty start key leaves them all off.
    sequence.AppendCallback([animator, keys, startKey, speed] {
        Engine::Animator* a = animator.Get();
        if (a == nullptr) return;
        for (const std::string& key : keys) a->SetBool(key, false);
        if (!startKey.empty()) a->SetBool(startKey, true);
        a->speed = speed;
    });
    Engine::Transform& mover = AnimalRoot(animal);
    // A walk needs two points; with fewer the animal stands for the same time, which keeps the
    // later steps on schedule.
    if (builtPath.waypoints.size() >= 2)
        sequence.AppendMove(mover, builtPath.Sample(), path.moveDuration, path.moveType, path.pathMode);
    else
        sequence.AppendInterval(path.moveDuration);
    sequence.InsertDelay(path.finishDelay);
    // The root object is destroyed, not just the animator's own, and not before the whole sequence
    // has completed.
    if (destroyOnComplete) {
        Engine::Ref<Engine::GameObject> owner(&mover.gameObject());
        sequence.OnComplete([owner] {
            if (Engine::GameObject* object = owner.Get()) object->world().Destroy(*object);
        });
    }
}

int32_t EngineClientRandom::Range(int32_t minInclusive, int32_t maxExclusive) { return Mathf::EngineRandom::Range(minInclusive, maxExclusive); }

float EngineClientRandom::Value() { return Mathf::EngineRandom::Range(0.0f, 1.0f); }

}  // namespace Halvrek::Client::Battle
