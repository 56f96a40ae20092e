/*
 * Carries values between spreadsheet tabs (CSV) and the game's JSON content, in both directions.
 * Import loads the content, turns each given tab into edits keyed by JSON pointer, splices them
 * into the original texts, loads the result again and then rewrites the game settings' CSV cells;
 * one refusal drops every change. Export writes the tabs from the content and runs Import on them
 * to see that they read back unchanged. SheetsLoader feeds tabs to Import step by step, each step
 * working on the content the earlier ones left, while ReadContent and WriteFiles connect it all to
 * a folder.
 */
#include "sheets/ContentSheets.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "client/shell/settings/ClientSettingsJson.h"
#include "meta/rules/settings/sheets/SheetTables.h"
#include "platform/engine/Resources.h"
#include "sim/ai/nodes/BattleAiNodes.h"
#include "sim/rules/settings/AttackSettings.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/rules/settings/CardsGroupAsset.h"
#include "sim/rules/settings/DefaultContent.h"
#include "sim/rules/settings/MetaSettings.h"

namespace Halvrek::App::Sheets {

namespace {

using Json = nlohmann::ordered_json;
using SharedLogic::Utils::Sheets::SheetTables;
using SharedLogic::Utils::Sheets::Table;

// Columns count from 1 and the letters have no zero digit, hence c - 1. Column 28: 27 % 26 = 1
// gives 'B', then 27 / 26 = 1 gives 'A' in front, so "AB". Column 26 is "Z", and 0 gives an empty
// name.
std::string ColumnName(int column) {
    std::string name;
    for (int c = column; c > 0; c = (c - 1) / 26) name.insert(name.begin(), static_cast<char>('A' + (c - 1) % 26));
    return name;
}

// Where every value of a JSON text lies, by JSON pointer, so that a changed value is replaced in
// place and the rest of the file keeps its bytes. The text has already parsed as JSON.
class Spans {
public:
    // Only a view is kept, so the text must outlive this object and stay at the same address. The
    // root value gets the empty pointer.
    explicit Spans(std::string_view text) : t_(text) {
        size_t i = 0;
        Value(i, "");
    }
    // The pair is the value's first byte and the byte after its last one. Null means that the text
    // held no value at this pointer.
    [[nodiscard]] const std::pair<size_t, size_t>* Find(const std::string& pointer) const {
        auto it = at_.find(pointer);
        return it == at_.end() ? nullptr : &it->second;
    }

private:
    void Skip(size_t& i) const {
        while (i < t_.size() && (t_[i] == ' ' || t_[i] == '\t' || t_[i] == '\r' || t_[i] == '\n')) ++i;
    }
    // Starts on the opening quote and leaves i just past the closing one. A backslash takes the
    // next character with it, so the quote in \" does not end the string. Parsing the piece
    // decodes its escapes, which makes the key equal to the one in the parsed document.
    std::string String(size_t& i) const {
        const size_t start = i++;
        while (i < t_.size() && t_[i] != '"') i += t_[i] == '\\' ? 2 : 1;
        ++i;
        // Parsed from a string as every other text here: each input type compiles a parser of its own.
        return Json::parse(std::string(t_.substr(start, i - start))).get<std::string>();
    }
    // Walks one value and records it after its children, leaving i just past it. Syntax is not
    // checked here, which is why the text has to have parsed before. For {"a": [5, 7]} it records
    // /a/0 as 7 to 8, /a/1 as 10 to 11, /a as 6 to 12 and then the root.
    void Value(size_t& i, const std::string& pointer) {
        Skip(i);
        const size_t start = i;
        if (t_[i] == '{' || t_[i] == '[') {
            const bool object = t_[i] == '{';
            ++i;
            for (size_t n = 0;; ++n) {
                Skip(i);
                if (t_[i] == '}' || t_[i] == ']') break;
                std::string key;
                if (object) {
                    key = String(i);
                    Skip(i);
                    ++i;  // ':'
                } else {
                    // Array elements are keyed by their index, as JSON pointers name them.
                    key = std::to_string(n);
                }
                Value(i, pointer + "/" + Escape(key));
                Skip(i);
                if (t_[i] == ',') ++i;
            }
            ++i;
        } else if (t_[i] == '"') {
            (void)String(i);
        } else {
            while (i < t_.size() && std::string_view(",]} \t\r\n").find(t_[i]) == std::string_view::npos) ++i;
        }
        // The start was taken after the leading blanks and the end lies before the trailing ones,
        // so replacing the span leaves the layout around the value alone.
        at_[pointer] = {start, i};
    }

public:
    // A slash separates the parts of a pointer and a tilde starts an escape, so the key a/b~c
    // becomes a~1b~0c. Importer builds its pointers with the same function; without that, Find
    // would miss such keys.
    static std::string Escape(const std::string& key) {
        std::string out;
        for (char c : key) out += c == '~' ? std::string("~0") : c == '/' ? std::string("~1") : std::string(1, c);
        return out;
    }

private:
    std::string_view t_;
    std::map<std::string, std::pair<size_t, size_t>> at_;
};

// One line, the spacing the hand-written files use.
void WriteInline(const Json& v, std::string& out) {
    if (v.is_object() || v.is_array()) {
        const bool object = v.is_object();
        out += object ? '{' : '[';
        bool first = true;
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (!first) out += ", ";
            first = false;
            // The key goes through Json so that quotes and control characters in it come out
            // escaped.
            if (object) out += Json(it.key()).dump() + ": ";
            WriteInline(*it, out);
        }
        out += object ? '}' : ']';
    } else {
        out += v.dump();
    }
}

// For reports only, never for edits: a dump over 160 bytes is cut to 157 plus three dots, which
// makes 160 again.
std::string Short(const Json& v) {
    std::string s = v.dump();
    return s.size() > 160 ? s.substr(0, 157) + "..." : s;
}

// One content file: its text as read, its parsed form to compare with, and the edits waiting for
// Apply. Text and Root are left as loaded while tabs are read, so each tab is compared with the
// same starting values.
struct Doc {
    std::string Path;
    std::string Text;
    Json Root;
    std::string Kind;  // "assets" or "resources"
    // Views Text, so it is filled only when the Doc has reached its final place. Moving a Doc
    // afterwards could move the characters of a short Text and leave the view behind.
    std::optional<Spans> Where;
    std::map<std::string, std::string> Edits;  // pointer -> new text
};

// A handle to one entry of a file's list, cheap to copy. It points to a Doc inside Importer's
// vector, so it is valid as long as the Importer lives and that vector does not grow.
struct Target {
    Doc* File;
    size_t Index;
    // Gives a changeable reference although the method is const, since only the pointer belongs to
    // the Target. Indexing with a missing name through it would add a null member to Root, so test
    // with contains first.
    Json& Data() const { return File->Root[File->Kind][Index]["data"]; }
    const Json& Entry() const { return File->Root[File->Kind][Index]; }
    std::string Pointer() const { return "/" + File->Kind + "/" + std::to_string(Index) + "/data"; }
    // A name for messages: the entry's path when it has one, otherwise its id, such as #42.
    std::string Label() const {
        const Json& e = Entry();
        if (e.contains("path") && e["path"].is_string()) return e["path"].get<std::string>();
        return "#" + e.value("id", Json(0)).dump();
    }
};

class Importer {
public:
    // Files that are not JSON objects with an "assets" or "resources" list are passed over without
    // a refusal, and a file holding both lists is read as assets. Every refusal and change found
    // later goes to the SheetImport given here, which must outlive the Importer.
    Importer(const std::vector<Systems::ContentFile>& files, SheetImport& out) : out_(out) {
        for (const auto& f : files) {
            if (!f.Path.ends_with(".json")) continue;
            Doc d{f.Path, f.Text, Json::parse(f.Text, nullptr, false), "", std::nullopt, {}};
            if (d.Root.is_discarded() || !d.Root.is_object()) continue;
            if (d.Root.contains("assets") && d.Root["assets"].is_array()) d.Kind = "assets";
            else if (d.Root.contains("resources") && d.Root["resources"].is_array()) d.Kind = "resources";
            else continue;
            docs_.push_back(std::move(d));
        }
        // Done in a second loop because docs_ may move its elements while it grows, and each Spans
        // views the Text of its own Doc.
        for (auto& d : docs_) d.Where.emplace(d.Text);
    }

    // Entries without an object under "data" are left out before pick is asked, so the callbacks
    // may use e["data"] freely. Results come in file order, then in list order.
    std::vector<Target> All(const std::function<bool(const Json&)>& pick) {
        std::vector<Target> found;
        for (auto& d : docs_) {
            auto& list = d.Root[d.Kind];
            for (size_t i = 0; i < list.size(); ++i)
                if (list[i].is_object() && list[i].contains("data") && list[i]["data"].is_object() && pick(list[i]))
                    found.push_back({&d, i});
        }
        return found;
    }
    std::vector<Target> OfClass(std::string_view cls) {
        return All([&](const Json& e) { return e.value("class", "") == cls; });
    }
    // The first entry with this path in a "resources" file. An asset of the same path does not
    // count, nor does an entry without a class.
    std::optional<Target> Resource(std::string_view path) {
        auto found = All([&](const Json& e) { return e.contains("path") && e.value("class", "") != "" && e.value("path", "") == path; });
        for (auto& t : found)
            if (t.File->Kind == "resources") return t;
        return std::nullopt;
    }
    // The first entry with this integer id, in a file of either kind.
    std::optional<Target> ById(int64_t id) {
        auto found = All([&](const Json& e) { return e.contains("id") && e["id"].is_number_integer() && e["id"].get<int64_t>() == id; });
        if (found.empty()) return std::nullopt;
        return found[0];
    }

    // Rows and columns count from 1; 0 means that the refusal concerns the whole tab or file.
    // Nothing is thrown, so reading goes on and one import can report several refusals.
    void Refuse(std::string table, int row, int column, std::string why) {
        out_.Refused.push_back({std::move(table), row, column, std::move(why)});
    }

    // Records the smallest edits that turn `old` into `now`.
    void Diff(Target t, const std::string& pointer, const std::string& where, const Json& old, const Json& now) {
        // Numbers compare by value, so 1.0 in a sheet for 1 in the content is no change.
        if (old == now) return;
        // Objects with the same keys are compared member by member and arrays of equal length
        // element by element; anything else is replaced whole. Turning {"A": 1, "B": [1, 2]} into
        // {"A": 1, "B": [1, 3]} records the single edit 3 at B/1. Members that only changed their
        // order give no edit, as they are looked up by key.
        bool sameKeys = old.is_object() && now.is_object() && old.size() == now.size();
        for (auto it = now.begin(); sameKeys && it != now.end(); ++it) sameKeys = old.contains(it.key());
        if (sameKeys) {
            for (auto it = now.begin(); it != now.end(); ++it)
                Diff(t, pointer + "/" + Spans::Escape(it.key()), where + (where.empty() ? "" : ".") + it.key(),
                     old[it.key()], *it);
            return;
        }
        if (old.is_array() && now.is_array() && old.size() == now.size()) {
            for (size_t i = 0; i < now.size(); ++i)
                Diff(t, pointer + "/" + std::to_string(i), where + "[" + std::to_string(i) + "]", old[i], now[i]);
            return;
        }
        std::string text;
        WriteInline(now, text);
        // Several rows may carry one asset (cards sharing an attack): the same value is one change, and
        // two different values for it are refused.
        const auto [edit, first] = t.File->Edits.try_emplace(pointer, text);
        // The conflict has no one cell to point at, since it lies between rows, so it is refused
        // with row and column 0 under the file's path.
        if (!first) {
            if (edit->second != text)
                Refuse(t.File->Path, 0, 0, t.Label() + " " + where + ": rows give it different values (" + edit->second + ", " + text + ")");
            return;
        }
        out_.Changes.push_back({t.File->Path, t.Label() + " " + where, Short(old), Short(now)});
    }

    // The member should already stand in the asset's text: an edit is placed by the span of its
    // old value, and Apply passes over a pointer that has none.
    void SetMember(Target t, const std::string& member, const Json& value) {
        Diff(t, t.Pointer() + "/" + Spans::Escape(member), member, t.Data()[member], value);
    }

    // Each member of the cell's object replaces the asset's member of that name.
    void SetMembers(Target t, const Json& cell, const std::set<std::string>& protectedMembers, const std::string& tab,
                    int row, int column) {
        // All names are checked before the first edit, so one pass reports each bad member of the
        // cell.
        for (auto it = cell.begin(); it != cell.end(); ++it) {
            if (protectedMembers.count(it.key()))
                Refuse(tab, row, column, it.key() + ": not read from the sheet (codes and references are authored in the content)");
            else if (!t.Data().contains(it.key()))
                Refuse(tab, row, column, it.key() + ": " + t.Label() + " has no such member");
        }
        // Looks at the refusals of the whole import, not just this cell's. Import throws away
        // every edit in that case, so recording more would be of no use.
        if (!out_.Refused.empty()) return;
        for (auto it = cell.begin(); it != cell.end(); ++it) SetMember(t, it.key(), *it);
    }

    std::vector<Doc>& Docs() { return docs_; }

private:
    SheetImport& out_;
    std::vector<Doc> docs_;
};

// None means that the table has no such cell, while an empty string means that it is there but
// blank. Trailing spaces and carriage returns are cut, so a file with Windows line ends gives the
// same last column as one without.
std::optional<std::string> Cell(const Table& table, int row, int column) {
    if (row < 1 || static_cast<size_t>(row) > table.size()) return std::nullopt;
    const auto& r = table[static_cast<size_t>(row - 1)];
    if (column < 1 || static_cast<size_t>(column) > r.size()) return std::nullopt;
    std::string s = r[static_cast<size_t>(column - 1)];
    while (!s.empty() && (s.back() == '\r' || s.back() == ' ')) s.pop_back();
    return s;
}

Table ReadTable(std::string_view csv) {
    // Blank lines are dropped at the end only, so the row numbers in refusals still match the
    // sheet. A tab of nothing but blank lines becomes an empty table, which Import refuses.
    Table table = SheetTables::GetTableFromCsv(csv);
    while (!table.empty() && table.back().size() == 1 && (table.back()[0].empty() || table.back()[0] == "\r"))
        table.pop_back();
    return table;
}

// The cell as a JSON object; none (and a refusal) when it is missing, empty or not an object.
std::optional<Json> ObjectCell(Importer& in, const Table& table, const std::string& tab, int row, int column,
                               bool keepSpaces = false) {
    // An empty cell is a refusal here. Callers for which a blank cell means "leave as it is" have
    // to test the cell before they call, as Cards does.
    const auto text = Cell(table, row, column);
    if (!text || text->empty()) {
        in.Refuse(tab, row, column, "the cell is empty");
        return std::nullopt;
    }
    Json j = Json::parse(SheetTables::GetCleanJSON(*text, keepSpaces), nullptr, false);
    if (j.is_discarded()) {
        in.Refuse(tab, row, column, "the cell is not JSON");
        return std::nullopt;
    }
    if (!j.is_object()) {
        in.Refuse(tab, row, column, "a JSON object is expected");
        return std::nullopt;
    }
    return j;
}

// For settings that exist once. With none or several assets of the class there is no telling which
// one the tab means, so the tab is refused.
std::optional<Target> Single(Importer& in, std::string_view cls, const std::string& tab) {
    auto found = in.OfClass(cls);
    if (found.size() != 1) {
        in.Refuse(tab, 0, 0, "the content holds " + std::to_string(found.size()) + " " + std::string(cls) + " assets, one is expected");
        return std::nullopt;
    }
    return found[0];
}

// {"ContainerSettingsAdapters": [{"BattleMode": m, "Container": {...}}]}: each asset of the class takes
// the Container of the first adapter of its mode.
void ModeAdapters(Importer& in, const Json& cell, std::string_view cls, const std::string& tab, int row, int column) {
    const auto it = cell.find("ContainerSettingsAdapters");
    if (cell.size() != 1 || it == cell.end() || !it->is_array()) {
        in.Refuse(tab, row, column, "expected {\"ContainerSettingsAdapters\": [...]} alone");
        return;
    }
    // Every adapter is checked before the first edit, so the loop below can read both members
    // without testing them again.
    for (size_t i = 0; i < it->size(); ++i) {
        const Json& a = (*it)[i];
        if (!a.is_object() || a.size() != 2 || !a.contains("BattleMode") || !a["BattleMode"].is_number_integer() ||
            !a.contains("Container") || !a["Container"].is_object()) {
            in.Refuse(tab, row, column, "ContainerSettingsAdapters[" + std::to_string(i) + "]: expected {\"BattleMode\": <integer>, \"Container\": {...}}");
            return;
        }
    }
    // An asset whose mode has no adapter in the cell keeps its Container. With adapters for modes
    // 1 and 2, an asset of mode 3 is left alone.
    for (Target t : in.OfClass(cls)) {
        if (!t.Data().contains("BattleMode") || !t.Data().contains("Container")) continue;
        for (const Json& a : *it) {
            if (a["BattleMode"] == t.Data()["BattleMode"]) {
                in.SetMember(t, "Container", a["Container"]);
                break;
            }
        }
    }
}

// The cell names its one member, such as {"Cards": ...}, and nothing else may stand beside it.
// MetaCards and MetaPerks both write to the same MetaSettings asset this way, each to a member of
// its own, so a cell pasted into the wrong tab is refused.
void SingleMemberCell(Importer& in, const Table& table, const std::string& tab, std::string_view cls,
                      const std::string& member) {
    const auto cell = ObjectCell(in, table, tab, 1, 1);
    if (!cell) return;
    if (cell->size() != 1 || !cell->contains(member)) {
        in.Refuse(tab, 1, 1, "expected {\"" + member + "\": ...} alone");
        return;
    }
    if (auto t = Single(in, cls, tab)) in.SetMember(*t, member, (*cell)[member]);
}

// Unlike SingleMemberCell, the cell is the Container itself, without a wrapping member.
void ContainerCell(Importer& in, const Table& table, const std::string& tab, std::string_view cls) {
    const auto cell = ObjectCell(in, table, tab, 1, 1);
    if (!cell) return;
    if (auto t = Single(in, cls, tab)) {
        if (!t->Data().contains("Container")) in.Refuse(tab, 1, 1, t->Label() + " has no Container");
        else in.SetMember(*t, "Container", *cell);
    }
}

// The cell replaces one member of a client resource found by path. The member has to be there
// already, so a wrong path and a renamed member are both refused.
void ResourceCell(Importer& in, const Table& table, const std::string& tab, int row, int column,
                  std::string_view path, const std::string& member, bool keepSpaces) {
    const auto cell = ObjectCell(in, table, tab, row, column, keepSpaces);
    if (!cell) return;
    const auto t = in.Resource(path);
    if (!t || !t->Data().contains(member)) {
        in.Refuse(tab, row, column, "the client resources have no " + std::string(path) + " with " + member);
        return;
    }
    in.SetMember(*t, member, *cell);
}

// A counter cell: exactly "x" or "X" (spaces aside) marks a counter not to use; otherwise the
// integers among its ";" pieces are the levels. A cell such as "x;3" is levels, not a mark.
bool ReadCounterCell(std::string_view cell, bool& dontUse, Json& levels) {
    // For "3; 5" the pieces are "3" and " 5", trimmed to give the levels [3, 5]. Pieces that are
    // not integers are passed over.
    levels = Json::array();
    std::string_view whole = cell;
    while (!whole.empty() && whole.front() == ' ') whole.remove_prefix(1);
    while (!whole.empty() && whole.back() == ' ') whole.remove_suffix(1);
    dontUse = SheetTables::IsCellDisabled(whole);
    size_t start = 0;
    // The comparison includes the end, so a last piece is read even when it is empty. That piece
    // sets start to size + 1, which ends the loop.
    while (start <= cell.size()) {
        size_t end = cell.find(';', start);
        if (end == std::string_view::npos) end = cell.size();
        std::string_view piece = cell.substr(start, end - start);
        while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
        while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
        int32_t value = 0;
        if (SheetTables::TryParseInt(piece, value)) levels.push_back(value);
        start = end + 1;
    }
    // False means that the cell says nothing about the pair of cards, and the caller adds no
    // counter for it.
    return dontUse || !levels.empty();
}

// Reads a matrix: the first column names the card, the first row names the counter cards, and each
// cell tells how that counter is used. The result replaces the whole Cards list of the settings,
// so a card without a usable cell drops out of it.
void BotCards(Importer& in, const Table& table, const std::string& tab) {
    if (table.empty()) return;
    const auto& header = table[0];
    Json cards = Json::array();
    bool refusedRows = false;
    // The header row goes through the loop too. Its first cell is blank in the sheets that Export
    // writes, so the test for an empty code passes over it.
    for (size_t r = 0; r < table.size(); ++r) {
        const auto& row = table[r];
        const int rowNo = static_cast<int>(r + 1);
        const auto code = Cell(table, rowNo, 1);
        if (row.size() < 2 || !code || code->empty()) continue;
        // Such a row has a cell with no counter card to belong to. It is refused as a whole, at
        // the first column after the header's last one.
        if (row.size() > header.size()) {
            in.Refuse(tab, rowNo, static_cast<int>(header.size() + 1), "a cell beyond the header row's last code");
            refusedRows = true;
            continue;
        }
        Json counters = Json::array();
        for (size_t c = 1; c < row.size(); ++c) {
            const auto text = Cell(table, rowNo, static_cast<int>(c + 1));
            bool dontUse = false;
            Json levels;
            if (!text || !ReadCounterCell(*text, dontUse, levels)) continue;
            // Looked up only after the cell was found to hold something, so a blank column without
            // a header code is no error.
            const auto counterCode = Cell(table, 1, static_cast<int>(c + 1));
            if (!counterCode || counterCode->empty()) {
                in.Refuse(tab, rowNo, static_cast<int>(c + 1), "the header names no card above this cell");
                refusedRows = true;
                continue;
            }
            counters.push_back(Json{{"Code", *counterCode}, {"DontUse", dontUse}, {"VisibleOnLevels", levels}});
        }
        if (!counters.empty()) cards.push_back(Json{{"Code", *code}, {"EffectiveAgainstCards", counters}});
    }
    // A matrix that gives no card at all is more likely a broken export than a wish to clear the list.
    if (cards.empty()) {
        // When rows were refused already, they explain the empty result and a second message would
        // only hide them.
        if (!refusedRows) in.Refuse(tab, 0, 0, "no row gives a card");
    }
    else if (auto t = Single(in, "BotCardsSettings", tab)) in.SetMember(*t, "Cards", cards);
}

// Import refuses these members in a card cell and Export leaves them out of it. Both use this one
// set; if they differed, an exported sheet would not read back.
const std::set<std::string>& CardReferences() {
    static const std::set<std::string> names{"Code", "Attacks", "MeleeAttack", "RangeAttack", "Attack", "Projectile"};
    return names;
}

// Goes by the ending, so each kind of card class is covered. BotCardsSettings ends in
// "CardsSettings" and does not match.
bool IsCard(const Json& e) {
    const std::string cls = e.value("class", "");
    return cls.ends_with("CardSettings") && e.contains("data") && e["data"].is_object() && e["data"].contains("Code");
}

// The card's attacks by column: 4 (D) the melee ones, 5 (E) the ranged ones.
std::vector<std::pair<int, Target>> CardAttacks(Importer& in, Target card, const SimKit::AssetDatabase& db) {
    // The column comes from the loaded attack's IsRanged, not from the member that refers to it: a
    // plain Attack may land in either column. The database answers that question, while the
    // returned Target is the JSON entry to edit.
    std::vector<std::pair<int, Target>> found;
    for (const char* ref : {"MeleeAttack", "RangeAttack", "Attack"}) {
        if (!card.Data().contains(ref) || !card.Data()[ref].is_number_integer()) continue;
        const int64_t id = card.Data()[ref].get<int64_t>();
        const auto* attack = dynamic_cast<const Systems::AttackSettings*>(db.FindAny(SimKit::SimAssetId(id)));
        auto target = in.ById(id);
        // A reference to a missing asset, or to one that is not an AttackSettings, gives no
        // attack. Cards then refuses a filled cell that finds none for its column.
        if (!attack || !target) continue;
        found.push_back({attack->IsRanged() ? 5 : 4, *target});
    }
    return found;
}

// One row a card after the header: code, view, card members, melee container, ranged container. A
// blank cell leaves its part of the content as it is.
void Cards(Importer& in, const Table& table, const std::string& tab, const SimKit::AssetDatabase& db) {
    std::set<std::string> seen;
    for (int r = 2; r <= static_cast<int>(table.size()); ++r) {
        const auto code = Cell(table, r, 1);
        if (!code || code->empty()) continue;
        auto cards = in.All([&](const Json& e) { return IsCard(e) && e["data"]["Code"] == *code; });
        if (cards.empty()) {
            in.Refuse(tab, r, 1, "no card has the code '" + *code + "'");
            continue;
        }
        // The second row is refused even if it repeats the first, and only after the code was
        // found, so an unknown code gets the other message.
        if (!seen.insert(*code).second) {
            in.Refuse(tab, r, 1, "a second row for the card '" + *code + "'");
            continue;
        }
        const Target card = cards[0];
        // Tested for blank here because ObjectCell would refuse an empty cell. The cell is parsed
        // before the view is checked, so a bad cell and a missing view are both reported.
        if (const auto view = Cell(table, r, 2); view && !view->empty()) {
            const auto t = in.Resource("Cards/" + *code);
            const auto cell = ObjectCell(in, table, tab, r, 2);
            if (!t) in.Refuse(tab, r, 2, "the client resources have no card view Cards/" + *code);
            else if (cell) in.SetMembers(*t, *cell, {}, tab, r, 2);
        }
        if (const auto settings = Cell(table, r, 3); settings && !settings->empty()) {
            if (const auto cell = ObjectCell(in, table, tab, r, 3)) in.SetMembers(card, *cell, CardReferences(), tab, r, 3);
        }
        const auto attacks = CardAttacks(in, card, db);
        for (int column : {4, 5}) {
            const auto text = Cell(table, r, column);
            if (!text || text->empty()) continue;
            const auto cell = ObjectCell(in, table, tab, r, column);
            if (!cell) continue;
            bool any = false;
            // Each attack of that kind takes the same Container. An attack shared with another
            // card's row is settled in Diff, which accepts equal values and refuses different
            // ones.
            for (const auto& [c, attack] : attacks) {
                if (c != column) continue;
                any = true;
                if (!attack.Data().contains("Container")) in.Refuse(tab, r, column, attack.Label() + " has no Container");
                else in.SetMember(attack, "Container", *cell);
            }
            if (!any)
                in.Refuse(tab, r, column, "the card '" + *code + "' has no " + (column == 4 ? "melee" : "ranged") + " attack");
        }
    }
}

// Collects all rows first and writes afterwards. Writing row by row would give the same pointer
// several different values, which Diff refuses.
void Variants(Importer& in, const Table& table, const std::string& tab, std::string_view classSuffix) {
    std::vector<std::string> order;
    std::map<std::string, Json> byCode;
    for (int r = 2; r <= static_cast<int>(table.size()); ++r) {
        const auto first = Cell(table, r, 1);
        if (!first || first->empty()) continue;
        const size_t cut = first->find('_');
        if (cut == std::string::npos) {
            in.Refuse(tab, r, 1, "'" + *first + "' is not <code>_<variant>");
            continue;
        }
        // The first underscore ends the code and a second one ends the variant; the rest is
        // ignored. "Rage_2_old" has cut 4 and next 6, which gives the code "Rage" and a variant of
        // 6 - 4 - 1 = 1 character, "2".
        const std::string code = first->substr(0, cut);
        const size_t next = first->find('_', cut + 1);
        const std::string variant = first->substr(cut + 1, next == std::string::npos ? std::string::npos : next - cut - 1);
        const auto data = ObjectCell(in, table, tab, r, 2);
        if (!data) continue;
        // Only the first row of a code checks that it exists, so an unknown code is reported once
        // however many rows it has. Rows of one code need not stand together.
        if (!byCode.count(code)) {
            order.push_back(code);
            byCode[code] = Json::array();
            auto found = in.All([&](const Json& e) {
                return e.value("class", "").ends_with(classSuffix) && e["data"].value("Code", "") == code;
            });
            if (found.empty()) in.Refuse(tab, r, 1, "no " + std::string(classSuffix) + " has the code '" + code + "'");
        }
        byCode[code].push_back(Json{{"Key", variant}, {"Data", *data}});
    }
    // The list is replaced as a whole, so a variant without a row in the sheet is gone from the
    // asset. Every asset with the code gets the same list.
    for (const auto& code : order) {
        for (Target t : in.All([&](const Json& e) {
                 return e.value("class", "").ends_with(classSuffix) && e["data"].value("Code", "") == code;
             })) {
            if (!t.Data().contains("Variants")) in.Refuse(tab, 0, 0, t.Label() + " has no Variants");
            else in.SetMember(t, "Variants", byCode[code]);
        }
    }
}

// The new text of a file with its edits spliced in; an edit inside another one is dropped.
std::string Apply(const Doc& d) {
    std::vector<std::pair<std::pair<size_t, size_t>, const std::string*>> edits;
    for (const auto& [pointer, text] : d.Edits)
        if (const auto* span = d.Where->Find(pointer)) edits.push_back({*span, &text});
    // Edits go in from the end of the text to its start. A replacement of another length shifts
    // only what follows it, so the spans still to come, measured in the old text, stay right.
    std::sort(edits.begin(), edits.end(), [](const auto& a, const auto& b) { return a.first.first > b.first.first; });
    std::string out = d.Text;
    size_t limit = std::string::npos;
    for (const auto& [span, text] : edits) {
        if (span.second > limit) continue;
        out.replace(span.first, span.second - span.first, *text);
        limit = span.first;
    }
    return out;
}

bool IsGameSettingsFile(const std::string& path) { return path.starts_with("settings/") && path.ends_with(".csv"); }

// Loads the battle content and then registers the client resources against it, so both kinds of
// file are checked. The game settings' CSV files are held back, as they are not part of the battle
// content. On failure error tells why and db may already be set.
bool LoadAll(const std::vector<Systems::ContentFile>& all, std::shared_ptr<const SimKit::AssetDatabase>& db,
             std::string& error) {
    std::vector<Systems::ContentFile> files;
    for (const auto& f : all)
        if (!IsGameSettingsFile(f.Path)) files.push_back(f);
    db = Systems::BattleContent(&Systems::BattleAiNodes::Registry()).Load(files, error);
    if (!db) return false;
    Engine::Resources resources;
    return Client::RegisterBuiltInResources(resources, db, files, error);
}

// ---- the game settings' card tabs, written from the battle content ----------------------------

constexpr std::array<std::string_view, 5> RarityNames{"Common", "Rare", "Epic", "Legendary", "Hero"};
constexpr std::array<std::string_view, 12> CardTypeNames{"Swordsman",  "Spearman", "Archer", "HorseSwordsman",
                                                         "HorseSpearman", "HorseArcher", "WarMachine", "Special",
                                                         "Spell",      "Commander", "Portal", "Tower"};
constexpr std::array<std::string_view, 6> NationNames{"Rome", "Celt", "Africa", "China", "Hun", "Greek"};

// A number without a name is written as the number itself, so no value is lost: rarity 4 gives
// "Hero", rarity 7 gives 7.
template <size_t N>
Json Named(const std::array<std::string_view, N>& names, int value) {
    if (value < 0 || static_cast<size_t>(value) >= N) return Json(value);
    return Json(std::string(names[static_cast<size_t>(value)]));
}

// The game settings' own text form: one JSON cell, ", " and ": " between members.
void WriteSpaced(const Json& v, std::string& out) {
    if (v.is_object()) {
        out += '{';
        bool first = true;
        for (auto it = v.begin(); it != v.end(); ++it) {
            out += first ? "" : ", ";
            first = false;
            out += Json(it.key()).dump() + ": ";
            WriteSpaced(*it, out);
        }
        out += '}';
    } else if (v.is_array()) {
        out += '[';
        for (size_t i = 0; i < v.size(); ++i) {
            out += i == 0 ? "" : ", ";
            WriteSpaced(v[i], out);
        }
        out += ']';
    } else {
        out += v.dump();
    }
}

// A whole file made of one quoted CSV cell: quotes inside are doubled, and a line end closes it.
// {"A": 1} becomes "{""A"": 1}". GameSettingsCell is the way back.
std::string GameSettingsText(const Json& cell) {
    std::string json;
    WriteSpaced(cell, json);
    std::string text = "\"";
    for (const char c : json) text += c == '"' ? std::string("\"\"") : std::string(1, c);
    return text + "\"\n";
}

// The JSON cell of a game-settings tab; none when the text holds no such cell.
std::optional<Json> GameSettingsCell(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    // The text must be one quoted cell from end to end; at least two characters are needed so that
    // the opening and the closing quote are not the same one.
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') return std::nullopt;
    std::string json;
    for (size_t i = 1; i + 1 < text.size(); ++i) {
        json += text[i];
        // Inside the cell a quote stands for itself only when doubled. A single one would end the
        // cell early and leave more text after it, so the text is not taken as one cell.
        if (text[i] == '"') {
            if (text[i + 1] != '"') return std::nullopt;
            ++i;
        }
    }
    Json cell = Json::parse(json, nullptr, false);
    if (cell.is_discarded() || !cell.is_object()) return std::nullopt;
    return cell;
}

Json Ints(const std::vector<int32_t>& values) { return Json(values); }

// Cards: every card of the battle's cards group with its rarity, its mana as the cost and its type;
// the nation is the game settings' own (a new card takes its view's, else the first).
Json CardsCell(const Json& old, const SimKit::AssetDatabase& db, Importer& in) {
    // Starts from the old list, so its order stays, and so do entries whose card is not in the
    // group. Without a cards group the old list goes back unchanged.
    Json cards = old.contains("Cards") && old["Cards"].is_array() ? old["Cards"] : Json::array();
    const auto* group = db.Find<Systems::CardsGroupAsset>(Systems::DefaultContent::Cards);
    if (group == nullptr) return Json{{"Cards", cards}};
    for (const auto& ref : group->Cards) {
        const auto* card = db.Find<Systems::CardSettings>(ref.Id);
        if (card == nullptr) continue;
        Json* entry = nullptr;
        for (auto& e : cards)
            if (e.is_object() && e.value("Code", "") == card->Code) entry = &e;
        if (entry == nullptr) {
            int nation = 0;
            if (const auto view = in.Resource("Cards/" + card->Code)) {
                const Json& container = view->Data().value("_container", Json::object());
                nation = container.value("_nation", 0);
            }
            // The nulls and the 0 are filled in below. They are set here because the object keeps
            // its members in the order of insertion, and this gives a new entry its fixed order.
            cards.push_back(Json{{"Code", card->Code}, {"Rarity", nullptr}, {"Cost", 0}, {"Nation", Named(NationNames, nation)}, {"Type", nullptr}});
            entry = &cards.back();
        }
        (*entry)["Rarity"] = Named(RarityNames, static_cast<int>(card->Rarity));
        (*entry)["Cost"] = card->Mana;
        (*entry)["Type"] = Named(CardTypeNames, static_cast<int>(card->CardType));
    }
    return Json{{"Cards", cards}};
}

// Built anew from the meta settings, so a member of the old cell survives only if it is copied
// here by name.
Json CardsMetaCell(const Json& old, const Systems::MetaSettings& meta) {
    Json rarities = Json::array();
    for (const auto& r : meta.Cards.CardRarities)
        rarities.push_back(Json{{"Rarity", Named(RarityNames, static_cast<int>(r.Rarity))}, {"CopiesForUpgrade", Ints(r.CopiesForUpgrade)},
                                {"GoldForUpgrade", Ints(r.GoldForUpgrade)}, {"StartGrade", r.StartGrade}, {"MaxGrade", r.MaxGrade}});
    Json cell{{"CardRarities", rarities}, {"BaseCardExperience", Ints(meta.Cards.BaseCardExperience)}};
    // The battle result's multipliers belong to the meta game alone.
    if (old.contains("BattleResultExperienceMultipliers")) cell["BattleResultExperienceMultipliers"] = old["BattleResultExperienceMultipliers"];
    return cell;
}

// Needs nothing from the old cell: all of its values come from the meta settings.
Json PerksMetaCell(const Systems::MetaSettings& meta) {
    Json rarities = Json::array();
    for (const auto& r : meta.Perks.PerkRarities)
        rarities.push_back(Json{{"Rarity", Named(RarityNames, static_cast<int>(r.Rarity))}, {"RunesForUpgrade", Ints(r.RunesForUpgrade)},
                                {"ExperienceForUpgrade", Ints(r.ExperienceForUpgrade)},
                                {"UnlockSlotAtCardGrade", Ints(r.UnlockSlotAtCardGrade)}});
    return Json{{"PerkRarities", rarities}};
}

// Rewrites the game settings' card tabs present in the content from the battle content, so the
// battle's cards and meta settings and the game settings hold one set of values.
void GameSettingsTabs(const std::vector<Systems::ContentFile>& content, const SimKit::AssetDatabase& db, Importer& in,
                      SheetImport& out) {
    // May be null. The two meta tabs are then left as they are, while Cards can still be written.
    const auto* meta = db.Find<Systems::MetaSettings>(Systems::DefaultContent::Meta);
    for (const auto& f : content) {
        if (!IsGameSettingsFile(f.Path)) continue;
        const std::string tab = f.Path.substr(std::string("settings/").size());
        const std::optional<Json> old = GameSettingsCell(f.Text);
        // Read before the tab's name is looked at, so each settings file in the content must hold
        // a readable cell, even one that is not rewritten below.
        if (!old) {
            out.Refused.push_back({f.Path, 1, 1, "the game settings' cell does not read as a JSON object"});
            continue;
        }
        Json now;
        if (tab == "Cards.csv") now = CardsCell(*old, db, in);
        else if (tab == "CardsMeta.csv" && meta != nullptr) now = CardsMetaCell(*old, *meta);
        else if (tab == "PerksMeta.csv" && meta != nullptr) now = PerksMetaCell(*meta);
        else continue;
        std::string text = GameSettingsText(now);
        // Compares bytes, not values. A file that differs only in spacing is rewritten and reports
        // no change of a value.
        if (text == f.Text) continue;
        // One change a differing entry (a card, a rarity's row), for the report.
        for (auto it = now.begin(); it != now.end(); ++it) {
            const Json before = old->contains(it.key()) ? (*old)[it.key()] : Json();
            if (before == *it) continue;
            // A member that is not a list of objects, or was no list before, is reported as one
            // change.
            if (!before.is_array() || !it->is_array() || !it->front().is_object()) {
                out.Changes.push_back({f.Path, it.key(), Short(before), Short(*it)});
                continue;
            }
            for (size_t i = 0; i < it->size(); ++i) {
                const Json was = i < before.size() ? before[i] : Json();
                if (was == (*it)[i]) continue;
                // An entry is named by its code, else by its rarity, else by its index, so a
                // report reads like Cards[code]. Old and new entries are paired by position.
                const Json& name = (*it)[i].contains("Code") ? (*it)[i]["Code"] : (*it)[i].value("Rarity", Json(i));
                out.Changes.push_back({f.Path, it.key() + "[" + (name.is_string() ? name.get<std::string>() : name.dump()) + "]",
                                       Short(was), Short((*it)[i])});
            }
        }
        out.Changed.push_back({f.Path, std::move(text)});
    }
}

}  // namespace

// Leaves out a row or column of 0. Row 3 and column 2 of the tab Cards give "Cards row 3, column
// B: " and the reason.
std::string SheetRefusal::ToString() const {
    std::string s = Table;
    if (Row > 0) s += " row " + std::to_string(Row);
    if (Column > 0) s += ", column " + ColumnName(Column);
    return s + ": " + Why;
}

std::string ValueChange::ToString() const { return File + ": " + Where + ": " + Old + " -> " + New; }

// Import goes through the tabs in this order and looks at no other name, so a text under an
// unknown name is ignored.
const std::vector<std::string>& ContentSheets::TabNames() {
    static const std::vector<std::string> names{"Main", "MetaCards", "MetaPerks", "BotBattleSettings", "BotCards",
                                                "BotStaticDecks", "BotEmojis", "Cards", "Auras", "Perks",
                                                "GraphicsQuality"};
    return names;
}

// All or nothing: with any refusal, Changes and Changed come back empty. The input is not
// modified; Changed holds the full new text of each file that differs.
SheetImport ContentSheets::Import(const std::vector<Systems::ContentFile>& content, const SheetTexts& tabs) {
    SheetImport out;
    std::shared_ptr<const SimKit::AssetDatabase> db;
    std::string error;
    // The content must load before anything is edited. Otherwise an old fault would look like one
    // brought in by the sheets.
    if (!LoadAll(content, db, error)) {
        out.Refused.push_back({"content", 0, 0, "the content does not load as it is: " + error});
        return out;
    }
    Importer in(content, out);
    // A refusal does not end the loop, so one run lists the refusals of all tabs given. A tab that
    // was not given leaves its part of the content alone.
    for (const auto& tab : TabNames()) {
        const auto it = tabs.find(tab);
        if (it == tabs.end()) continue;
        const Table table = ReadTable(it->second);
        if (table.empty()) {
            in.Refuse(tab, 0, 0, "the tab gives no table");
        } else if (tab == "Main") {
            ResourceCell(in, table, tab, 1, 3, "Settings/ClientSettings", "_container", false);
            if (const auto cell = ObjectCell(in, table, tab, 2, 3)) ModeAdapters(in, *cell, "BattleSettings", tab, 2, 3);
        } else if (tab == "MetaCards") {
            SingleMemberCell(in, table, tab, "MetaSettings", "Cards");
        } else if (tab == "MetaPerks") {
            SingleMemberCell(in, table, tab, "MetaSettings", "Perks");
        } else if (tab == "BotBattleSettings") {
            if (const auto cell = ObjectCell(in, table, tab, 1, 1)) ModeAdapters(in, *cell, "BotBattleSettings", tab, 1, 1);
        } else if (tab == "BotCards") {
            BotCards(in, table, tab);
        } else if (tab == "BotStaticDecks") {
            ContainerCell(in, table, tab, "BotStaticDecksSettings");
        } else if (tab == "BotEmojis") {
            ContainerCell(in, table, tab, "BotEmojisSettings");
        } else if (tab == "Cards") {
            Cards(in, table, tab, *db);
        } else if (tab == "Auras") {
            Variants(in, table, tab, "AuraSettings");
        } else if (tab == "Perks") {
            Variants(in, table, tab, "PerkSettings");
        } else if (tab == "GraphicsQuality") {
            ResourceCell(in, table, tab, 1, 1, "Settings/Android_GraphicsQualitySettings", "_defaultLevelSettings", true);
        }
    }
    if (!out.Refused.empty()) {
        // Changes were recorded along the way, before a later refusal was known.
        out.Changes.clear();
        return out;
    }
    // The edited texts go into a copy of the content, which is then loaded as a whole. Values that
    // are valid JSON but not valid content are caught there, before anything is handed out.
    std::vector<Systems::ContentFile> result = content;
    for (const Doc& d : in.Docs()) {
        if (d.Edits.empty()) continue;
        std::string text = Apply(d);
        for (auto& f : result)
            if (f.Path == d.Path) f.Text = text;
        out.Changed.push_back({d.Path, std::move(text)});
    }
    // Loading also replaces db, so the game settings below are written from the new values.
    // Without a changed file the first database still fits.
    if (!out.Changed.empty() && !LoadAll(result, db, error)) {
        out.Refused.push_back({"content", 0, 0, "the changed content does not load: " + error});
        out.Changes.clear();
        out.Changed.clear();
        return out;
    }
    // Runs even when the tabs changed nothing, so a settings file that had drifted from the battle
    // content is brought back in line.
    GameSettingsTabs(result, *db, in, out);
    if (!out.Refused.empty()) {
        out.Changes.clear();
        out.Changed.clear();
    }
    return out;
}

namespace {

// Only a text with a comma, a quote or a line break needs quoting, and quotes inside are doubled:
// a"b becomes "a""b".
std::string CsvCell(const std::string& s) {
    if (s.find_first_of(",\"\n\r") == std::string::npos) return s;
    std::string out = "\"";
    for (char c : s) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

std::string CsvRow(const std::vector<std::string>& cells) {
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i) line += (i ? "," : "") + CsvCell(cells[i]);
    return line + "\n";
}

// The counterpart of ModeAdapters. If two assets share a mode, reading back gives both the first
// one's Container, so differing ones make Export fail at its final check.
Json ModeList(Importer& in, std::string_view cls) {
    Json list = Json::array();
    for (Target t : in.OfClass(cls))
        if (t.Data().contains("BattleMode") && t.Data().contains("Container"))
            list.push_back(Json{{"BattleMode", t.Data()["BattleMode"]}, {"Container", t.Data()["Container"]}});
    return Json{{"ContainerSettingsAdapters", list}};
}

}  // namespace

// Fills tabs only on success; on failure they stay as they were and error tells why.
bool ContentSheets::Export(const std::vector<Systems::ContentFile>& content, SheetTexts& tabs, std::string& error) {
    std::shared_ptr<const SimKit::AssetDatabase> db;
    if (!LoadAll(content, db, error)) return false;
    // The Importer serves only to look entries up here, but it needs somewhere to put its
    // refusals.
    SheetImport scratch;
    Importer in(content, scratch);
    const auto single = [&](std::string_view cls) -> std::optional<Target> {
        auto found = in.OfClass(cls);
        if (found.size() != 1) {
            error = "the content holds " + std::to_string(found.size()) + " " + std::string(cls) + " assets, one is expected";
            return std::nullopt;
        }
        return found[0];
    };
    const auto resource = [&](std::string_view path, const std::string& member) -> std::optional<Json> {
        const auto t = in.Resource(path);
        if (!t || !t->Data().contains(member)) {
            error = "the client resources have no " + std::string(path) + " with " + member;
            return std::nullopt;
        }
        return t->Data()[member];
    };
    SheetTexts out;

    const auto client = resource("Settings/ClientSettings", "_container");
    if (!client) return false;
    out["Main"] = CsvRow({"Client settings", "", client->dump()}) + CsvRow({"Battle settings", "", ModeList(in, "BattleSettings").dump()});
    const auto meta = single("MetaSettings");
    if (!meta) return false;
    out["MetaCards"] = CsvRow({Json{{"Cards", meta->Data()["Cards"]}}.dump()});
    out["MetaPerks"] = CsvRow({Json{{"Perks", meta->Data()["Perks"]}}.dump()});
    out["BotBattleSettings"] = CsvRow({ModeList(in, "BotBattleSettings").dump()});

    const auto botCards = single("BotCardsSettings");
    if (!botCards) return false;
    // The counter columns in order of first appearance, each code once. They must all be known
    // before the header and the first row can be written.
    std::vector<std::string> counterCodes;
    for (const Json& card : botCards->Data()["Cards"])
        for (const Json& counter : card["EffectiveAgainstCards"]) {
            const std::string code = counter.value("Code", "");
            if (std::find(counterCodes.begin(), counterCodes.end(), code) == counterCodes.end()) counterCodes.push_back(code);
        }
    std::vector<std::string> header{""};
    header.insert(header.end(), counterCodes.begin(), counterCodes.end());
    std::string matrix = CsvRow(header);
    for (const Json& card : botCards->Data()["Cards"]) {
        std::vector<std::string> row(header.size());
        row[0] = card.value("Code", "");
        for (const Json& counter : card["EffectiveAgainstCards"]) {
            // The index in counterCodes plus 1, because column 0 holds the card's own code.
            const size_t column = static_cast<size_t>(
                std::find(counterCodes.begin(), counterCodes.end(), counter.value("Code", "")) - counterCodes.begin() + 1);
            // A counter that is both unused and has levels becomes "x;3", which reads back as
            // levels alone. The check at the end of Export then reports it.
            std::string cell = counter.value("DontUse", false) ? "x" : "";
            for (const Json& level : counter["VisibleOnLevels"]) cell += (cell.empty() ? "" : ";") + level.dump();
            row[column] = cell;
        }
        matrix += CsvRow(row);
    }
    out["BotCards"] = matrix;

    const auto decks = single("BotStaticDecksSettings");
    // Looked up only if the decks were found, so that a second message does not replace the first
    // in error.
    const auto emojis = decks ? single("BotEmojisSettings") : std::nullopt;
    if (!decks || !emojis) return false;
    out["BotStaticDecks"] = CsvRow({decks->Data()["Container"].dump()});
    out["BotEmojis"] = CsvRow({emojis->Data()["Container"].dump()});

    std::string cards = CsvRow({"Code", "View", "Card", "Melee attack", "Range attack"});
    for (Target card : in.All(IsCard)) {
        const std::string code = card.Data()["Code"].get<std::string>();
        std::vector<std::string> row{code, "", "", "", ""};
        if (const auto view = in.Resource("Cards/" + code)) row[1] = view->Data().dump();
        // References are left out, since Import refuses them in this cell.
        Json members = Json::object();
        for (auto it = card.Data().begin(); it != card.Data().end(); ++it)
            if (!CardReferences().count(it.key())) members[it.key()] = *it;
        if (!members.empty()) row[2] = members.dump();
        for (const auto& [column, attack] : CardAttacks(in, card, *db)) {
            const std::string text = attack.Data().value("Container", Json::object()).dump();
            auto& cell = row[static_cast<size_t>(column - 1)];
            // Two attacks of one kind fit into the cell when their containers are equal, because
            // Import writes the cell to each of them.
            if (!cell.empty() && cell != text) {
                error = "the card '" + code + "' has two " + (column == 4 ? "melee" : "ranged") +
                        " attacks that differ, and a row has one cell for them";
                return false;
            }
            cell = text;
        }
        cards += CsvRow(row);
    }
    out["Cards"] = cards;

    for (const auto& [tab, classSuffix] : {std::pair{"Auras", "AuraSettings"}, std::pair{"Perks", "PerkSettings"}}) {
        const std::string suffix = classSuffix;  // a lambda cannot capture a structured binding in C++20
        std::string rows = CsvRow({"Variant", "Data"});
        std::set<std::string> codes;
        for (Target t : in.All([&](const Json& e) { return e.value("class", "").ends_with(suffix); })) {
            const std::string code = t.Data().value("Code", "");
            // Assets sharing a code are written once, from the first one, since the import gives
            // the same list to all of them.
            if (code.empty() || !t.Data().contains("Variants") || !codes.insert(code).second) continue;
            for (const Json& v : t.Data()["Variants"])
                rows += CsvRow({code + "_" + v.value("Key", ""), v.value("Data", Json::object()).dump()});
        }
        out[tab] = rows;
    }
    const auto graphics = resource("Settings/Android_GraphicsQualitySettings", "_defaultLevelSettings");
    if (!graphics) return false;
    out["GraphicsQuality"] = CsvRow({graphics->dump()});

    // A value the sheets cannot carry (a space in a text, a counter without levels...) shows here.
    const SheetImport back = Import(content, out);
    if (!back.Refused.empty()) {
        error = "the sheets do not read back: " + back.Refused[0].ToString();
        return false;
    }
    // (The game settings' card tabs follow the content; they are not the sheets' to read back.)
    for (const ValueChange& c : back.Changes) {
        if (IsGameSettingsFile(c.File)) continue;
        error = "the sheets do not read back to the content: " + c.ToString();
        return false;
    }
    tabs = std::move(out);
    return true;
}

namespace {

// One stage of the loading: the progress to show and the tabs to import. Each step is an import of
// its own, so a refused MetaCards does not hold back MetaPerks.
struct ScheduleEntry {
    float Fraction;
    const char* Text;
    std::vector<std::vector<std::string>> Steps;  // each step's tabs
};

const std::vector<ScheduleEntry>& Schedule() {
    static const std::vector<ScheduleEntry> entries{
        {0.0F, "Loading main data", {{"Main"}}},
        {0.1F, "Loading meta data", {{"MetaCards"}, {"MetaPerks"}}},
        {0.2F, "Loading bot data", {{"BotBattleSettings"}, {"BotCards"}, {"BotStaticDecks"}, {"BotEmojis"}}},
        {0.4F, "Loading cards data", {{"Cards"}}},
        {0.6F, "Loading auras data", {{"Auras"}}},
        {0.7F, "Loading perks data", {{"Perks"}}},
        {0.8F, "Graphics quality data", {{"GraphicsQuality"}}},
        {1.0F, "Completed", {}},
    };
    return entries;
}

}  // namespace

// The first member copies the content before the second moves it away. Members are set up in the
// order of their declaration, so start_ has to be declared ahead of content_.
SheetsLoader::SheetsLoader(std::vector<Systems::ContentFile> content, SheetTexts tabs, std::map<std::string, std::string> unfetched)
    : start_(content), content_(std::move(content)), tabs_(std::move(tabs)), unfetched_(std::move(unfetched)) {}

// Runs all stages in one go, ignoring the progress; the work is done in the loop's condition.
SheetImport SheetsLoader::LoadAllDataFromEditor(const std::vector<Systems::ContentFile>& content, const SheetTexts& tabs) {
    SheetsLoader loader(content, tabs);
    while (loader.LoadAllDataAsync([](float, const std::string&) {})) {
    }
    return loader.Result();
}

// Does one stage for each call, on the caller's thread, and tells whether another is left.
// Progress is reported before the stage's work begins. The call that reports "Completed" returns
// false, and later calls do nothing.
bool SheetsLoader::LoadAllDataAsync(const std::function<void(float, const std::string&)>& progress) {
    if (next_ >= Schedule().size()) return false;
    const ScheduleEntry& entry = Schedule()[next_++];
    progress(entry.Fraction, entry.Text);
    for (const auto& step : entry.Steps) {
        // A tab that could not be fetched becomes a refusal, even if a text for it was given too.
        // A tab that is in neither map is passed over silently.
        SheetTexts given;
        for (const auto& tab : step) {
            if (const auto it = unfetched_.find(tab); it != unfetched_.end())
                refused_.push_back({tab, 0, 0, "cannot be fetched: " + it->second});
            else if (const auto text = tabs_.find(tab); text != tabs_.end())
                given[tab] = text->second;
        }
        // Spares a full load of the content when the step has nothing to import.
        if (given.empty()) continue;
        SheetImport one = ContentSheets::Import(content_, given);
        // Only this step is lost: content_ stays as the earlier steps left it, and the next steps
        // go on from there.
        if (!one.Refused.empty()) {
            refused_.insert(refused_.end(), one.Refused.begin(), one.Refused.end());
            continue;
        }
        changes_.insert(changes_.end(), one.Changes.begin(), one.Changes.end());
        // The new texts go back into content_, so the next step's Import compares with these
        // values and loads them.
        for (auto& changed : one.Changed)
            for (auto& f : content_)
                if (f.Path == changed.Path) f.Text = changed.Text;
    }
    return next_ < Schedule().size();
}

// Unlike the result of a single Import, this one can hold changes and refusals side by side,
// because steps fail on their own.
SheetImport SheetsLoader::Result() const {
    SheetImport out;
    out.Changes = changes_;
    out.Refused = refused_;
    // Files are neither added nor moved after the start, so the same index is the same file in
    // both lists. One changed by several steps appears once, with its last text.
    for (size_t i = 0; i < content_.size(); ++i)
        if (content_[i].Text != start_[i].Text) out.Changed.push_back(content_[i]);
    return out;
}

// Adds the three game settings tabs to the files of the folder. One that does not exist is no
// error: Import rewrites only the tabs present in the content.
bool ContentSheets::ReadContent(const std::string& folder, std::vector<Systems::ContentFile>& files, std::string& error) {
    if (!Systems::BattleContent::ReadDirectory(folder, files, error)) return false;
    for (const char* tab : {"Cards.csv", "CardsMeta.csv", "PerksMeta.csv"}) {
        const std::filesystem::path path = std::filesystem::path(folder) / "settings" / tab;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        // Binary, so that the bytes stay as they are on disk; GameSettingsTabs compares the whole
        // text to decide whether to rewrite it.
        std::ifstream in(path, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A file that did not open has its fail bit set without the end of file being reached.
        if (!in && !in.eof()) {
            error = path.string() + ": cannot be read";
            return false;
        }
        files.push_back({std::string("settings/") + tab, std::move(text)});
    }
    return true;
}

// Works in two passes: each text goes to a temporary file beside its target, and only when all are
// written are they renamed into place. A full disk or a folder without write access thus shows up
// before any content file is replaced.
bool ContentSheets::WriteFiles(const std::string& folder, const std::vector<Systems::ContentFile>& files,
                               std::string& error) {
    namespace fs = std::filesystem;
    // The process id keeps two runs on the same folder from writing to each other's temporary
    // files.
    const std::string suffix = ".sheets-" + std::to_string(::getpid()) + ".tmp";
    std::vector<std::pair<fs::path, fs::path>> written;
    // Clears away the temporary files after a failure. Those already renamed no longer exist, and
    // removing a missing file is no error.
    const auto drop = [&] {
        std::error_code ec;
        for (const auto& [tmp, final] : written) fs::remove(tmp, ec);
    };
    for (const auto& f : files) {
        const fs::path final = fs::path(folder) / f.Path;
        fs::path tmp = final;
        tmp += suffix;
        std::error_code ec;
        // Its error code is not looked at: if the folder cannot be made, opening the file fails
        // and is reported below.
        fs::create_directories(final.parent_path(), ec);
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << f.Text;
        // Closed before the test because the last buffered bytes are written at this point, and a
        // failure to write them shows in the stream's state only afterwards.
        out.close();
        if (!out) {
            error = tmp.string() + ": cannot be written";
            fs::remove(tmp, ec);
            drop();
            return false;
        }
        written.push_back({tmp, final});
    }
    // Source and target lie in the same folder, so each rename replaces its file in one step and a
    // reader sees either the old text or the new one. That holds for each file alone: files
    // renamed before a failure keep their new text.
    for (const auto& [tmp, final] : written) {
        std::error_code ec;
        fs::rename(tmp, final, ec);
        if (ec) {
            error = final.string() + ": " + ec.message();
            drop();
            return false;
        }
    }
    return true;
}

}  // namespace Halvrek::App::Sheets
