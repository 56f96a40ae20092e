#include "sim/rules/settings/SpellCardSettingsClasses.h"

#include "sim/rules/settings/AttackSettings.h"
#include "sim/rules/settings/BattleContent.h"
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
