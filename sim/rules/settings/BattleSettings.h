/*
 * Holds two parallel sets of records: adapters with float numbers, as a balance table gives them,
 * and the asset's own records with FixedPoint numbers. A table is read into BattleSettingsAdapter,
 * ImportFrom chooses one entry by mode, and SetData converts it into Container, from which the
 * accessors hand out copies. Each record's Fields table ties JSON names to members. A new value
 * that tables may set therefore needs a member and a Fields entry on both sides, and a line in
 * SetData.
 */
#pragma once
// The rules of one battle mode: countdown and length, flags, hand and mana, win points, endless-deck
// building health. Read-only; named by RuntimeConfig.BattleSettings.
//
// Besides the content form (the records below by their field names), the values can be imported
// from a balance table whose numbers are plain single-precision decimals: a BattleSettingsAdapter
// holds one ContainerSettingsAdapter per battle mode, and each asset takes the first one of its own
// mode (ImportFrom).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/SimAsset.h"
#include "sim/rules/settings/SettingsJsonForward.h"
#include "sim/schema/components/BattleMode.h"
#include "sim/schema/components/HandSystemType.h"
#include "sim/schema/components/SquadSpawnType.h"

namespace Halvrek::Systems {

// The accessors are const and return copies, so readers cannot alter the asset through them.
// SetData and ImportFrom do change it and belong to loading, before the database is handed out as
// const.
class BattleSettings : public SimKit::AssetBase<BattleSettings> {
public:
    // RegisterClass registers the loader's factory under this name, so asset files must use it as
    // their "class".
    static constexpr std::string_view ClassName = "BattleSettings";

    using FPArray = std::shared_ptr<const std::vector<SimKit::FixedPoint>>;

    // ---- the import shape -------------------------------------------------------------------
    struct MainSettingsAdapter {
        // Whole numbers on both sides, so these two are copied without conversion.
        int32_t Countdown = 0;
        int32_t Time = 0;
        // Must stay below the members it names, because the initializer of a static member sees
        // only what is declared above it. The same holds for the other Fields tables.
        static constexpr auto Fields = SimKit::FieldTable{SimKit::Field{"Countdown", &MainSettingsAdapter::Countdown},
                                                          SimKit::Field{"Time", &MainSettingsAdapter::Time}};
    };
    // Plain floats, turned into FixedPoint by FlagSettings::SetData.
    struct FlagSettingsAdapter {
        float Radius = 0.0f;
        float CaptureVelocity = 0.0f;
        float CoolingVelocity = 0.0f;
        static constexpr auto Fields =
            SimKit::FieldTable{SimKit::Field{"Radius", &FlagSettingsAdapter::Radius},
                       SimKit::Field{"CaptureVelocity", &FlagSettingsAdapter::CaptureVelocity},
                       SimKit::Field{"CoolingVelocity", &FlagSettingsAdapter::CoolingVelocity}};
    };
    // Mirrors HandSettings member for member; only ManaVelocity and ManaBoostVelocity differ in
    // type, being float here.
    struct HandSettingsAdapter {
        int32_t ManaOnStart = 0;
        int32_t MaxMana = 0;
        float ManaVelocity = 0.0f;
        int32_t ManaBoostTime = 0;
        float ManaBoostVelocity = 0.0f;
        // The member has the same name as its type and hides it inside the struct, so the type is
        // written with its namespace. The other enum members are written this way for the same
        // reason.
        Systems::SquadSpawnType SquadSpawnType = Systems::SquadSpawnType::SinglePoint;
        Systems::HandSystemType HandSystemType = Systems::HandSystemType::Limited;
        bool ShuffleOnStart = false;
        bool GroupCards = false;
        int32_t NumberDisplayedSlots = 0;
        bool ShowNextSlot = false;
        static constexpr auto Fields = SimKit::FieldTable{
            SimKit::Field{"ManaOnStart", &HandSettingsAdapter::ManaOnStart},
            SimKit::Field{"MaxMana", &HandSettingsAdapter::MaxMana},
            SimKit::Field{"ManaVelocity", &HandSettingsAdapter::ManaVelocity},
            SimKit::Field{"ManaBoostTime", &HandSettingsAdapter::ManaBoostTime},
            SimKit::Field{"ManaBoostVelocity", &HandSettingsAdapter::ManaBoostVelocity},
            SimKit::Field{"SquadSpawnType", &HandSettingsAdapter::SquadSpawnType},
            SimKit::Field{"HandSystemType", &HandSettingsAdapter::HandSystemType},
            SimKit::Field{"ShuffleOnStart", &HandSettingsAdapter::ShuffleOnStart},
            SimKit::Field{"GroupCards", &HandSettingsAdapter::GroupCards},
            SimKit::Field{"NumberDisplayedSlots", &HandSettingsAdapter::NumberDisplayedSlots},
            SimKit::Field{"ShowNextSlot", &HandSettingsAdapter::ShowNextSlot},
        };
    };
    // All three are floats here, win point totals included, and become FixedPoint in
    // WinPointsSettings::SetData.
    struct WinPointsSettingsAdapter {
        float TargetWinPoints = 0.0f;
        float DeckWinPoints = 0.0f;
        float FlagWinPointsVelocity = 0.0f;
        static constexpr auto Fields = SimKit::FieldTable{
            SimKit::Field{"TargetWinPoints", &WinPointsSettingsAdapter::TargetWinPoints},
            SimKit::Field{"DeckWinPoints", &WinPointsSettingsAdapter::DeckWinPoints},
            SimKit::Field{"FlagWinPointsVelocity", &WinPointsSettingsAdapter::FlagWinPointsVelocity},
        };
    };
    // Ordinary vectors, since an adapter lives only during an import; the asset keeps shared
    // immutable arrays instead. Nothing here requires the two lists to be of equal length.
    struct EndlessDeckSettingsAdapter {
        std::vector<float> PortalHealthPerLevel;
        std::vector<float> TowerHealthPerLevel;
        static constexpr auto Fields = SimKit::FieldTable{
            SimKit::Field{"PortalHealthPerLevel", &EndlessDeckSettingsAdapter::PortalHealthPerLevel},
            SimKit::Field{"TowerHealthPerLevel", &EndlessDeckSettingsAdapter::TowerHealthPerLevel},
        };
    };
    // One entry of the table: the mode it is meant for, plus the same five parts as
    // ContainerSettings.
    struct ContainerSettingsAdapter {
        // Used only to match an entry to assets in ImportFrom and never copied into one. An entry
        // left at this default counts as FlagCapture.
        Systems::BattleMode BattleMode = Systems::BattleMode::FlagCapture;
        MainSettingsAdapter Main;
        FlagSettingsAdapter Flag;
        HandSettingsAdapter Hand;
        WinPointsSettingsAdapter WinPoints;
        EndlessDeckSettingsAdapter EndlessDeck;
        static constexpr auto Fields = SimKit::FieldTable{
            SimKit::Field{"BattleMode", &ContainerSettingsAdapter::BattleMode},
            SimKit::Field{"Main", &ContainerSettingsAdapter::Main},
            SimKit::Field{"Flag", &ContainerSettingsAdapter::Flag},
            SimKit::Field{"Hand", &ContainerSettingsAdapter::Hand},
            SimKit::Field{"WinPoints", &ContainerSettingsAdapter::WinPoints},
            SimKit::Field{"EndlessDeck", &ContainerSettingsAdapter::EndlessDeck},
        };
    };
    // The JSON root.
    struct BattleSettingsAdapter {
        // Order matters when a mode occurs twice: ImportFrom takes the earlier entry.
        std::vector<ContainerSettingsAdapter> ContainerSettingsAdapters;
        static constexpr auto Fields = SimKit::FieldTable{
            SimKit::Field{"ContainerSettingsAdapters", &BattleSettingsAdapter::ContainerSettingsAdapters}};

        // Reads the whole table; false with the failing member in error.
        bool Read(std::string_view json, std::string& error) {
            // Reads into this object itself, so use a fresh adapter for each table, as ApplyTable
            // does, and do not use its contents after false.
            return SettingsJson::ReadRow(json, *this, error);
        }
    };

    // ---- the asset ------------------------------------------------------------------------------
    struct MainSettings {
        // Both values are int32_t, so a length such as 90.5 seconds cannot be held.
        int32_t Countdown = 0;  // whole seconds before the battle runs
        int32_t Time = 0;       // battle length in whole seconds
        static constexpr auto Fields = SimKit::FieldTable{SimKit::Field{"Countdown", &MainSettings::Countdown},
                                                          SimKit::Field{"Time", &MainSettings::Time}};
    };
    // The FixedPoint counterpart of FlagSettingsAdapter. Its SetData takes loose floats, so the
    // order of the arguments (radius, capture, cooling) is the only thing that keeps the two
    // velocities apart.
    struct FlagSettings {
        SimKit::FixedPoint Radius;
        SimKit::FixedPoint CaptureVelocity;
        SimKit::FixedPoint CoolingVelocity;

        void SetData(float radius, float captureVelocity, float coolingVelocity);

        static constexpr auto Fields =
            SimKit::FieldTable{SimKit::Field{"Radius", &FlagSettings::Radius},
                       SimKit::Field{"CaptureVelocity", &FlagSettings::CaptureVelocity},
                       SimKit::Field{"CoolingVelocity", &FlagSettings::CoolingVelocity}};
    };
    // The counterpart of HandSettingsAdapter with the same names and defaults. Keep the two in
    // step: a member missing from the adapter cannot be set by a table.
    struct HandSettings {
        int32_t ManaOnStart = 0;
        int32_t MaxMana = 0;
        SimKit::FixedPoint ManaVelocity;
        int32_t ManaBoostTime = 0;
        SimKit::FixedPoint ManaBoostVelocity;
        Systems::SquadSpawnType SquadSpawnType = Systems::SquadSpawnType::SinglePoint;
        Systems::HandSystemType HandSystemType = Systems::HandSystemType::Limited;
        bool ShuffleOnStart = false;
        bool GroupCards = false;
        int32_t NumberDisplayedSlots = 0;
        bool ShowNextSlot = false;

        // Takes the whole adapter instead of loose values, so its many int and bool members cannot
        // be swapped at the call.
        void SetData(const HandSettingsAdapter& adapter);

        static constexpr auto Fields = SimKit::FieldTable{
            SimKit::Field{"ManaOnStart", &HandSettings::ManaOnStart},
            SimKit::Field{"MaxMana", &HandSettings::MaxMana},
            SimKit::Field{"ManaVelocity", &HandSettings::ManaVelocity},
            SimKit::Field{"ManaBoostTime", &HandSettings::ManaBoostTime},
            SimKit::Field{"ManaBoostVelocity", &HandSettings::ManaBoostVelocity},
            SimKit::Field{"SquadSpawnType", &HandSettings::SquadSpawnType},
            SimKit::Field{"HandSystemType", &HandSettings::HandSystemType},
            SimKit::Field{"ShuffleOnStart", &HandSettings::ShuffleOnStart},
            SimKit::Field{"GroupCards", &HandSettings::GroupCards},
            SimKit::Field{"NumberDisplayedSlots", &HandSettings::NumberDisplayedSlots},
            SimKit::Field{"ShowNextSlot", &HandSettings::ShowNextSlot},
        };
    };
    // All values are FixedPoint. SetData takes three floats in member order, and the compiler
    // would not notice two of them swapped.
    struct WinPointsSettings {
        SimKit::FixedPoint TargetWinPoints;
        SimKit::FixedPoint DeckWinPoints;
        SimKit::FixedPoint FlagWinPointsVelocity;

        void SetData(float targetWinPoints, float deckWinPoints, float flagWinPointsVelocity);

        static constexpr auto Fields = SimKit::FieldTable{
            SimKit::Field{"TargetWinPoints", &WinPointsSettings::TargetWinPoints},
            SimKit::Field{"DeckWinPoints", &WinPointsSettings::DeckWinPoints},
            SimKit::Field{"FlagWinPointsVelocity", &WinPointsSettings::FlagWinPointsVelocity},
        };
    };
    // Holds pointers to immutable arrays, so copying this record copies two shared pointers and no
    // numbers. To change a level's health, put a new array in place; the old one stays valid for
    // whoever still holds it.
    struct EndlessDeckSettings {
        // Shared, not copied, by the accessor below; never null.
        FPArray PortalHealthPerLevel = EmptyArray();
        // EmptyArray is declared further down in the outer class, which is allowed because default
        // member initializers are compiled once the class is complete. Starting from the empty
        // array lets readers use the pointer without a null test.
        FPArray TowerHealthPerLevel = EmptyArray();

        // Replaces both arrays at once; an empty list clears that side to the shared empty array
        // and does not keep the old values.
        void SetData(const std::vector<float>& portalHealthPerLevel,
                     const std::vector<float>& towerHealthPerLevel);
        // Element-wise conversion by the settings rule; an empty input gives the shared empty array.
        [[nodiscard]] static FPArray ConvertToFP(const std::vector<float>& values);

        static constexpr auto Fields = SimKit::FieldTable{
            SimKit::Field{"PortalHealthPerLevel", &EndlessDeckSettings::PortalHealthPerLevel},
            SimKit::Field{"TowerHealthPerLevel", &EndlessDeckSettings::TowerHealthPerLevel},
        };
    };
    // Groups everything a table import may replace. BattleMode stays outside, so an import cannot
    // change which mode the asset belongs to.
    struct ContainerSettings {
        MainSettings Main;
        FlagSettings Flag;
        HandSettings Hand;
        WinPointsSettings WinPoints;
        EndlessDeckSettings EndlessDeck;
        static constexpr auto Fields = SimKit::FieldTable{
            SimKit::Field{"Main", &ContainerSettings::Main},
            SimKit::Field{"Flag", &ContainerSettings::Flag},
            SimKit::Field{"Hand", &ContainerSettings::Hand},
            SimKit::Field{"WinPoints", &ContainerSettings::WinPoints},
            SimKit::Field{"EndlessDeck", &ContainerSettings::EndlessDeck},
        };
    };

    // The key that ImportFrom compares with each table entry. An asset left at the default takes
    // the FlagCapture entry.
    Systems::BattleMode BattleMode = Systems::BattleMode::FlagCapture;
    ContainerSettings Container;

    // Returned by value, like the other parts: changing the result does not touch the asset, and
    // the copy stays valid without it.
    [[nodiscard]] MainSettings Main() const { return Container.Main; }
    [[nodiscard]] HandSettings Hand() const { return Container.Hand; }
    [[nodiscard]] WinPointsSettings WinPoints() const { return Container.WinPoints; }
    [[nodiscard]] FlagSettings Flag() const { return Container.Flag; }
    // The copy shares the health arrays with the asset and keeps them alive, even if a later
    // import gives the asset new ones.
    [[nodiscard]] EndlessDeckSettings EndlessDeck() const { return Container.EndlessDeck; }

    // Fills Container from one adapter; BattleMode is left alone.
    void SetData(const ContainerSettingsAdapter& adapter);
    // Takes the first adapter of the table whose mode is this asset's; false (and the asset
    // unchanged) when the table has none.
    bool ImportFrom(const BattleSettingsAdapter& table);

    // Returns a reference to one static pointer, so it costs no allocation and the reference stays
    // valid. An empty array should be recognised by its size, since other code may build an empty
    // one of its own.
    [[nodiscard]] static const FPArray& EmptyArray();

    // The content form nests the parts under "Container", next to "BattleMode", whereas a table
    // entry has the mode and the parts side by side.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"BattleMode", &BattleSettings::BattleMode},
        SimKit::Field{"Container", &BattleSettings::Container},
    };
};

}  // namespace Halvrek::Systems

namespace Halvrek::SimKit {

// A shared FixedPoint array as a plain JSON array of numbers.
template <>
struct JsonTraits<Systems::BattleSettings::FPArray> {
    // Gives the shared empty array for [], which keeps the never-null rule for assets read from
    // content files as well. On false, out keeps its former value.
    static bool Read(const nlohmann::json& j, Systems::BattleSettings::FPArray& out, std::string& error);
};

}  // namespace Halvrek::SimKit
