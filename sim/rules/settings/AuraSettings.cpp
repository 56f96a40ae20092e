/*
 * Instantiates the grade reader for the seven aura grade structs of the header; a grade struct
 * added there needs its own line here to get its reader.
 */
#include "sim/rules/settings/AuraSettings.h"

#include "sim/rules/settings/EffectGradeReader.h"

HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::CriticalHitAuraGrade)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::HawkEyeAuraGrade)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::HealAuraGrade)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::HidingAuraGrade)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::MoveAndAttackSpeedChangeAuraGrade)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::PoisonAuraGrade)
HALVREK_INSTANTIATE_GRADE_READER(Halvrek::Systems::SlowAndDoTAuraGrade)
