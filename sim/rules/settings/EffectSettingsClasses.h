#pragma once
// Makes the perk and aura settings classes loadable by a BattleContent (kept apart from
// BattleContent.cpp so that file does not grow).
//
// An effect asset's "data" holds its own fields ("Code", "Targets", and a kind's asset fields) and
// "Variants": the grade tables, one JSON object per variant in the row form
//   {"Key": "default", "Data": {"Grades": [{...}, ...]}}
// read by the kind's SetJSONData; a grade that does not read refuses the content, naming the
// variant, the grade and the member.
namespace Halvrek::Systems {

class BattleContent;

void RegisterEffectSettingsClasses(BattleContent& content);

}  // namespace Halvrek::Systems
