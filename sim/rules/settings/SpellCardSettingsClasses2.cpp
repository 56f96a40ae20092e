/*
 * Does the registration for the Lightning, MeteorShower, Poison and TrapDamage cards and emits
 * their row readers. A class added here needs both: registration makes it known to the content,
 * and the instantiation gives its header's ReadRow call something to link to.
 */
#include "sim/rules/settings/SpellCardSettingsClasses.h"

#include "sim/rules/settings/SettingsJson.h"

#include "sim/rules/settings/AttackSettings.h"
#include "sim/rules/settings/BattleContentRegistration.h"
#include "sim/rules/settings/LightningSpellCardSettings.h"
#include "sim/rules/settings/MeteorShowerSpellCardSettings.h"
#include "sim/rules/settings/PoisonSpellCardSettings.h"
#include "sim/rules/settings/TrapDamageSpellCardSettings.h"

namespace Halvrek::Systems {

void RegisterSpellCardSettingsClasses2(BattleContent& content) {
    content.RegisterClass<LightningSpellCardSettings>();
    content.RegisterClass<MeteorShowerSpellCardSettings>();
    content.RegisterClass<PoisonSpellCardSettings>();
    content.RegisterClass<TrapDamageSpellCardSettings>();
}

}  // namespace Halvrek::Systems

// The adapter type must be the one the card's header reads. Poison declares no parameters itself,
// so its adapter is spelled with the ParametersData of its aura base.
HALVREK_INSTANTIATE_ROW_READER(Halvrek::Systems::SpellCardSettingsAdapter<Halvrek::Systems::LightningSpellCardSettings::ParametersData>)
HALVREK_INSTANTIATE_ROW_READER(Halvrek::Systems::SpellCardSettingsAdapter<Halvrek::Systems::MeteorShowerSpellCardSettings::ParametersData>)
HALVREK_INSTANTIATE_ROW_READER(Halvrek::Systems::SpellCardSettingsAdapter<Halvrek::Systems::AuraSpellCardSettings<Halvrek::Systems::PoisonSpellCardSettings>::ParametersData>)
HALVREK_INSTANTIATE_ROW_READER(Halvrek::Systems::SpellCardSettingsAdapter<Halvrek::Systems::TrapDamageSpellCardSettings::ParametersData>)
