/*
 * Passes the views' narrow calls on to the audio controller, the warmer and the cards director,
 * which the adapters hold by reference and do not own, so those services must outlive them.
 */
#include "client/battlefield/effects/PortAdapters.h"

#include "client/battle/assets/BattleResourceWarmer.h"
#include "client/services/CardsDirector.h"
#include "client/shell/audio/AudioControllers.h"

namespace Halvrek::Client::Battle {

void EffectsAudioSounds::PlayEffectSoundByKey(std::string_view key, Engine::Vector3 position) { audio_.PlayEffectSoundByKey(key, position); }

void EffectsAudioSounds::PlayAttachedSoundByKey(std::string_view key, Engine::Transform* transform, bool isLoop) {
    audio_.PlayAttachedSoundByKey(key, transform, isLoop);
}

bool BattleWarmState::IsWarmed() const { return warmer_.IsWarmed(); }

const Cards::CardViewSO* CardsDirectorPrototypes::TryGetCardPrototype(const std::string& code, bool& isSpell) const {
    const Cards::Card* card = cards_.GetCard(code);
    // isSpell is written for an unknown code too, where it becomes false and the result is null.
    isSpell = card != nullptr && card->PrototypeType() == Cards::CardPrototypeType::Spell;
    return card == nullptr ? nullptr : &card->View();
}

}  // namespace Halvrek::Client::Battle
