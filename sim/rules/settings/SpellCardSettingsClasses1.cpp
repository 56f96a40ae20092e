/*
 * Registers the Berserk, ChainLightning, Fear and Fireball card classes with a BattleContent and
 * compiles the row reader for each one's adapter. SettingsJson.h is included for the reader's
 * body, which the forward header only declares.
 */
#include "sim/rules/settings/SpellCardSettingsClasses.h"

#include "sim/rules/settings/SettingsJson.h"

#include "sim/rules/settings/AttackSettings.h"
#include "sim/rules/settings/BattleContentRegistration.h"
#include "sim/rules/settings/BerserkSpellCardSettings.h"
#include "sim/rules/settings/ChainLightningSpellCardSettings.h"
#include "sim/rules/settings/FearSpellCardSettings.h"
#include "sim/rules/settings/FireballSpellCardSettings.h"

namespace Halvrek::Systems {

void RegisterSpellCardSettingsClasses1(BattleContent& content) {
    content.RegisterClass<BerserkSpellCardSettings>();
    content.RegisterClass<ChainLightningSpellCardSettings>();
    content.RegisterClass<FearSpellCardSettings>();
    content.RegisterClass<FireballSpellCardSettings>();
}

}  // namespace Halvrek::Systems

// One reader per parameter type. Fear's type is named through its aura base, which is where
// ParametersData comes from. The macro supplies the closing semicolon, so these lines have none.
HALVREK_INSTANTIATE_ROW_READER(Halvrek::Systems::SpellCardSettingsAdapter<Halvrek::Systems::BerserkSpellCardSettings::ParametersData>)
HALVREK_INSTANTIATE_ROW_READER(Halvrek::Systems::SpellCardSettingsAdapter<Halvrek::Systems::ChainLightningSpellCardSettings::ParametersData>)
HALVREK_INSTANTIATE_ROW_READER(Halvrek::Systems::SpellCardSettingsAdapter<Halvrek::Systems::AuraSpellCardSettings<Halvrek::Systems::FearSpellCardSettings>::ParametersData>)
HALVREK_INSTANTIATE_ROW_READER(Halvrek::Systems::SpellCardSettingsAdapter<Halvrek::Systems::FireballSpellCardSettings::ParametersData>)
