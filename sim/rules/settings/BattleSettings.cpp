/*
 * Copies the values of a balance table into battle settings, turning floats into FixedPoint on the
 * way. ImportFrom picks the record for the asset's mode and hands it to SetData, which passes each
 * part to that part's own SetData. Health arrays are immutable and shared, and both ways of
 * filling them, ConvertToFP and the JSON reader at the end, use one common empty array instead of
 * null.
 */
#include "sim/rules/settings/BattleSettings.h"

#include "sim/rules/settings/SettingsJson.h"

namespace Halvrek::Systems {

namespace {
// Imported numbers pass through single precision first: 0.1 in a table arrives as the nearest
// float, about 0.1000000015, and that is what gets converted.
SimKit::FixedPoint FP(float value) { return SimKit::FixedPoint::FromFloat(value); }
}  // namespace

// A local static is built on first use, so the default member initializers can call this at any
// time, even during static initialization. Callers get the same array each time.
const BattleSettings::FPArray& BattleSettings::EmptyArray() {
    static const FPArray empty = std::make_shared<const std::vector<SimKit::FixedPoint>>();
    return empty;
}

void BattleSettings::FlagSettings::SetData(float radius, float captureVelocity, float coolingVelocity) {
    Radius = FP(radius);
    CaptureVelocity = FP(captureVelocity);
    CoolingVelocity = FP(coolingVelocity);
}

// Only the two velocities change type; the rest is copied as it is. A new hand value needs a line
// here as well as in both structs.
void BattleSettings::HandSettings::SetData(const HandSettingsAdapter& a) {
    ManaOnStart = a.ManaOnStart;
    MaxMana = a.MaxMana;
    ManaVelocity = FP(a.ManaVelocity);
    ManaBoostTime = a.ManaBoostTime;
    ManaBoostVelocity = FP(a.ManaBoostVelocity);
    SquadSpawnType = a.SquadSpawnType;
    HandSystemType = a.HandSystemType;
    ShuffleOnStart = a.ShuffleOnStart;
    GroupCards = a.GroupCards;
    NumberDisplayedSlots = a.NumberDisplayedSlots;
    ShowNextSlot = a.ShowNextSlot;
}

void BattleSettings::WinPointsSettings::SetData(float targetWinPoints, float deckWinPoints, float flagWinPointsVelocity) {
    TargetWinPoints = FP(targetWinPoints);
    DeckWinPoints = FP(deckWinPoints);
    FlagWinPointsVelocity = FP(flagWinPointsVelocity);
}

BattleSettings::FPArray BattleSettings::EndlessDeckSettings::ConvertToFP(const std::vector<float>& values) {
    if (values.empty()) return EmptyArray();
    std::vector<SimKit::FixedPoint> out;
    out.reserve(values.size());
    for (float v : values) out.push_back(FP(v));
    return std::make_shared<const std::vector<SimKit::FixedPoint>>(std::move(out));
}

void BattleSettings::EndlessDeckSettings::SetData(const std::vector<float>& portalHealthPerLevel,
                                                  const std::vector<float>& towerHealthPerLevel) {
    PortalHealthPerLevel = ConvertToFP(portalHealthPerLevel);
    TowerHealthPerLevel = ConvertToFP(towerHealthPerLevel);
}

// Overwrites every value in Container, so a member still at its default in the adapter replaces
// the asset's old value too.
void BattleSettings::SetData(const ContainerSettingsAdapter& a) {
    Container.Main.Countdown = a.Main.Countdown;
    Container.Main.Time = a.Main.Time;
    Container.Flag.SetData(a.Flag.Radius, a.Flag.CaptureVelocity, a.Flag.CoolingVelocity);
    Container.Hand.SetData(a.Hand);
    Container.WinPoints.SetData(a.WinPoints.TargetWinPoints, a.WinPoints.DeckWinPoints, a.WinPoints.FlagWinPointsVelocity);
    Container.EndlessDeck.SetData(a.EndlessDeck.PortalHealthPerLevel, a.EndlessDeck.TowerHealthPerLevel);
}

// With two records for one mode, the search stops at the first and the second has no effect.
bool BattleSettings::ImportFrom(const BattleSettingsAdapter& table) {
    for (const ContainerSettingsAdapter& adapter : table.ContainerSettingsAdapters) {
        if (adapter.BattleMode == BattleMode) {
            SetData(adapter);
            return true;
        }
    }
    return false;
}

}  // namespace Halvrek::Systems

namespace Halvrek::SimKit {

bool JsonTraits<Systems::BattleSettings::FPArray>::Read(const nlohmann::json& j, Systems::BattleSettings::FPArray& out,
                                                        std::string& error) {
    // Reading into a local vector leaves out unchanged when an element is bad.
    std::vector<FixedPoint> values;
    if (!JsonRead::Value(j, values, error)) return false;
    out = values.empty() ? Systems::BattleSettings::EmptyArray()
                         : std::make_shared<const std::vector<FixedPoint>>(std::move(values));
    return true;
}

}  // namespace Halvrek::SimKit

// Stands in this file because SettingsJson.h is included here, while the header calls ReadRow with
// only SettingsJsonForward.h.
HALVREK_INSTANTIATE_ROW_READER(Halvrek::Systems::BattleSettings::BattleSettingsAdapter)
