#pragma once
// The designers' balance spreadsheets and our content files, both ways.
//
// Each tab is a CSV export whose cells hold JSON (quoted, inner quotes doubled), read with the sheet
// tables' splitting and cleaning. Import writes the cells' values into the content's asset files and
// the client's resources, editing only the values that changed, in place, so an unchanged sheet
// leaves every byte as it was. Export writes the tabs from the content and checks that importing them
// again changes nothing, so a shipped tab always reads back to the content it came from.
//
// Tabs and cells (rows and columns from 1, columns as letters):
//   Main               C1 the client settings' `_container`; C2 {"ContainerSettingsAdapters":
//                      [{"BattleMode", "Container"}]}, each mode's first adapter to its BattleSettings
//   MetaCards          A1 {"Cards": ...} of the meta settings     MetaPerks  A1 {"Perks": ...}
//   BotBattleSettings  A1 as C2 of Main, to the BotBattleSettings of each mode
//   BotCards           row 1 the counter codes from B; per later row a card code in A and per column
//                      the levels ("-2;7"), or a cell of exactly "x" (or "X") for a counter not to use
//   BotEmojis          A1 the bot emojis' `Container`           BotStaticDecks  A1 the static decks' `Container`
//   Cards              row 1 headers; per row the card code in A, B its view's members (Cards/<code>),
//                      C the card's members (not its code or references), D its melee attack's and E
//                      its ranged attack's `Container` (a tower's one attack by its kind)
//   Auras, Perks       row 1 headers; per row <code>_<variant> in A and the variant's Data in B; the
//                      rows of a code replace its `Variants` in row order
//   GraphicsQuality    A1 the Android graphics quality's `_defaultLevelSettings`, spaces kept
// The game settings' card tabs (settings/Cards.csv, CardsMeta.csv, PerksMeta.csv), when the content
// holds them, are then written from the battle content: every card of the cards group with its
// rarity, type and mana as its cost, the card and perk rarity tables of the meta settings.
// A cell may only set members the asset already has; a refused cell refuses the whole import.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "sim/rules/settings/BattleContent.h"

namespace Halvrek::App::Sheets {

using SheetTexts = std::map<std::string, std::string, std::less<>>;

struct SheetRefusal {
    std::string Table;
    int Row = 0;     // from 1; 0 for the whole table
    int Column = 0;  // from 1; 0 for the whole row
    std::string Why;
    [[nodiscard]] std::string ToString() const;
};

struct ValueChange {
    std::string File;
    std::string Where;  // "<asset path or id> <member path>"
    std::string Old;
    std::string New;
    [[nodiscard]] std::string ToString() const;
};

struct SheetImport {
    std::vector<ValueChange> Changes;
    std::vector<SheetRefusal> Refused;
    // The files whose text changed, with their new text (empty when anything was refused).
    std::vector<Systems::ContentFile> Changed;
};

class ContentSheets {
public:
    ContentSheets() = delete;

    // The tab names, in the order the designers' tool runs them.
    [[nodiscard]] static const std::vector<std::string>& TabNames();

    // Applies the tabs that are present (by tab name) to the content (every *.json file of a content
    // folder, client/ included). The content must load as it is, and so must the result.
    [[nodiscard]] static SheetImport Import(const std::vector<Systems::ContentFile>& content, const SheetTexts& tabs);

    // Every *.json file of a content folder and its game settings' card tabs (settings/Cards.csv,
    // CardsMeta.csv, PerksMeta.csv) when they are there; false with the reason.
    static bool ReadContent(const std::string& folder, std::vector<Systems::ContentFile>& files, std::string& error);

    // Every tab from the content; false with the reason when a value has no form in a sheet that
    // reads back to it.
    static bool Export(const std::vector<Systems::ContentFile>& content, SheetTexts& tabs, std::string& error);

    // Writes each file below the folder through a temporary file of this process, renaming them all
    // only when every one was written; false with the reason, nothing replaced then.
    static bool WriteFiles(const std::string& folder, const std::vector<Systems::ContentFile>& files, std::string& error);
};

// The designers' tool's run over the tabs, step by step in its order: main; meta (cards, perks);
// bot (battle settings, cards, static decks, emojis); cards; auras; perks; graphics quality. Each
// step goes through or is refused on its own: a refused or missing tab leaves that step's values as
// they were, and the later steps still run on the content the earlier ones left.
class SheetsLoader {
public:
    // tabs: the fetched tabs by name; unfetched: a tab that could not be fetched, with the reason.
    SheetsLoader(std::vector<Systems::ContentFile> content, SheetTexts tabs, std::map<std::string, std::string> unfetched = {});

    // Every step at once.
    [[nodiscard]] static SheetImport LoadAllDataFromEditor(const std::vector<Systems::ContentFile>& content, const SheetTexts& tabs);

    // One entry of the schedule a call (a frame): reports its fraction and text ("Loading main data" 0,
    // "Loading meta data" 0.1, bot 0.2, cards 0.4, auras 0.6, perks 0.7, "Graphics quality data" 0.8,
    // "Completed" 1), then runs its steps. False once nothing is left to run.
    bool LoadAllDataAsync(const std::function<void(float fraction, const std::string& text)>& progress);

    // The values changed by the steps that went through, the refusals of those that did not, and
    // every file whose text now differs from the content given.
    [[nodiscard]] SheetImport Result() const;

private:
    std::vector<Systems::ContentFile> start_;
    std::vector<Systems::ContentFile> content_;
    SheetTexts tabs_;
    std::map<std::string, std::string> unfetched_;
    std::vector<ValueChange> changes_;
    std::vector<SheetRefusal> refused_;
    size_t next_ = 0;
};

}  // namespace Halvrek::App::Sheets
