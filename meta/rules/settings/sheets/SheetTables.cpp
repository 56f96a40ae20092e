/*
 * Turns CSV text into rows of cells and reads typed values, JSON fragments and integer lists from
 * them. ProtectLineBreaks first escapes line breaks inside quoted fields; the text is then cut
 * into lines, and SplitLine cuts those into cells that keep their quotes. SheetTables addresses
 * such a raw table by row and column number, while TableWithHeaders packs a data row into one
 * string and finds cells by header name. Duplicate headers and rows shorter than the header raise
 * SheetTableError.
 */
#include "meta/rules/settings/sheets/SheetTables.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

namespace Halvrek::SharedLogic::Utils::Sheets {

namespace {
// Left to right, each match replaced once, the text after a replacement searched afresh; built in one
// pass (replacing in place moves the rest of the text at every match).
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    // An empty pattern would match at `done` again and again without moving it, and the loop below
    // would not end.
    if (from.empty()) return;
    size_t at = s.find(from);
    if (at == std::string::npos) return;
    std::string out;
    out.reserve(s.size());
    size_t done = 0;
    // The search resumes behind the match in the source text, so inserted text is not matched
    // again: halving doubled quotes turns four quotes into two, not one.
    for (; at != std::string::npos; at = s.find(from, done)) {
        out.append(s, done, at - done);
        out.append(to);
        done = at + from.size();
    }
    out.append(s, done, std::string::npos);
    s = std::move(out);
}

// The range from tab to carriage return also covers line feed, vertical tab and form feed, and
// unlike std::isspace it does not depend on the locale.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Quoted fields: a quote, then characters other than quotes and doubled quotes, then a quote. A
// quote followed by another is a doubled quote; the first single quote closes the field. When the
// text ends before a closing quote, the last doubled quote's first half closes it; with none, the
// opening quote stands alone. Line feeds inside a field become backslash-n (carriage returns too, in a
// text without line feeds).
std::string ProtectLineBreaks(std::string_view s) {
    // Where carriage returns end the lines, one inside quotes would split the row, so it has to be
    // escaped as well.
    const bool returnsEndLines = s.find('\n') == std::string_view::npos;
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] != '"') {
            out += s[i++];
            continue;
        }
        size_t j = i + 1;
        std::optional<size_t> lastPair;
        while (j < s.size()) {
            if (s[j] != '"') {
                ++j;
            } else if (j + 1 < s.size() && s[j + 1] == '"') {
                lastPair = j;
                j += 2;
            } else {
                break;
            }
        }
        // `end` is the index of the closing quote. For the unclosed text "a""b the doubled quote
        // starts at 2, so the field is "a" and the scan goes on at index 3, where the remaining
        // quote has no partner and is copied alone.
        size_t end = 0;
        if (j < s.size()) {
            end = j;
        } else if (lastPair) {
            end = *lastPair;
        } else {
            out += s[i++];
            continue;
        }
        for (size_t k = i; k <= end; ++k) {
            if (s[k] == '\n' || (returnsEndLines && s[k] == '\r')) out += "\\n";
            else out += s[k];
        }
        i = end + 1;
    }
    return out;
}

// Splits at every comma followed, up to the end of the line, by an even number of quotes.
Row SplitLine(std::string_view line) {
    // quotesAfter[k] is the number of quotes from k to the end, filled backwards in one pass. In
    // a,"b,c",d the commas have 2, 1 and 0 quotes after them, so the middle one is kept as text
    // and the cells are a, "b,c" and d. An empty line gives one empty cell.
    std::vector<size_t> quotesAfter(line.size() + 1, 0);
    for (size_t k = line.size(); k-- > 0;) quotesAfter[k] = quotesAfter[k + 1] + (line[k] == '"' ? 1 : 0);
    Row cells;
    size_t start = 0;
    for (size_t k = 0; k < line.size(); ++k) {
        if (line[k] == ',' && quotesAfter[k + 1] % 2 == 0) {
            cells.emplace_back(line.substr(start, k - start));
            start = k + 1;
        }
    }
    cells.emplace_back(line.substr(start));
    return cells;
}
}  // namespace

// Turns "/edit#gid=5" into "/export?format=csv&gid=5"; a URL without "/edit#" comes back
// unchanged.
std::string SheetTables::CsvExportUrl(std::string_view url) {
    std::string s(url);
    ReplaceAll(s, "/edit#", "/export?format=csv&");
    return s;
}

Table SheetTables::GetTableFromCsv(std::string_view csv) {
    const std::string text = ProtectLineBreaks(csv);
    Table table;
    // A text without a line feed ends its lines with carriage returns (old Mac line ends): read as
    // one line, its rows would silently be none.
    const char lineEnd = text.find('\n') == std::string::npos ? '\r' : '\n';
    size_t start = 0;
    // Running one step past the last character flushes the final line. A text that ends in a line
    // end therefore has a last row with a single empty cell.
    for (size_t k = 0; k <= text.size(); ++k) {
        if (k == text.size() || text[k] == lineEnd) {
            table.push_back(SplitLine(std::string_view(text).substr(start, k - start)));
            start = k + 1;
        }
    }
    return table;
}

bool SheetTables::TryGetDataTable(std::string_view csv, Table& table) {
    table = GetTableFromCsv(csv);
    return !table.empty();
}

std::string SheetTables::GetCleanJSON(std::string_view json) { return GetCleanJSON(json, false); }

std::string SheetTables::GetCleanJSON(std::string_view json, bool keepSpaces) {
    std::string s(json);
    // Doubled quotes must be halved first, so that the brace rules see single quotes. The cell
    // "{""a"":1}" becomes "{"a":1}" and then {"a":1}, without the quotes that enclosed it.
    ReplaceAll(s, "\"\"", "\"");
    ReplaceAll(s, "\"{", "{");
    ReplaceAll(s, "}\"", "}");
    // Drops the backslash-n pairs that ProtectLineBreaks puts in place of line breaks inside
    // quoted cells.
    ReplaceAll(s, "\\n", "");
    if (!keepSpaces) std::erase(s, ' ');
    std::erase(s, '\r');
    ReplaceAll(s, "FALSE", "false");
    ReplaceAll(s, "TRUE", "true");
    return s;
}

std::optional<std::string> SheetTables::GetJsonFromTable(const Table& table, size_t row, size_t column) {
    // Rows can differ in length, so the column is checked against its own row. A cell outside the
    // table gives nullopt here, while LoadIntArrayFromTable throws.
    if (row >= table.size() || column >= table[row].size()) return std::nullopt;
    return GetCleanJSON(table[row][column]);
}

bool SheetTables::TryLoadDataVariants(const Table& settingsTable, std::string_view code, std::string_view jsonDataKey,
                                      std::vector<std::string>& dataArray) {
    dataArray.clear();
    for (size_t r = 0; r < settingsTable.size(); ++r) {
        const Row& row = settingsTable[r];
        const std::string_view first = row.empty() ? std::string_view{} : std::string_view(row[0]);
        const size_t cut = first.find('_');
        // The whole part before the first underscore must equal `code`: "ab" takes "ab_x" but not
        // "abc_x". Without an underscore the full cell is compared, and a match then throws below.
        if (first.substr(0, cut) != code) continue;
        if (cut == std::string_view::npos)
            throw SheetTableError("row " + std::to_string(r) + ": '" + std::string(first) + "' has no variant after '_'");
        if (row.size() < 2) throw SheetTableError("row " + std::to_string(r) + " has no data cell");
        const std::string_view rest = first.substr(cut + 1);
        // The variant ends at the next underscore, so "ab_x_1" yields the key x and the rest is
        // ignored. Rows that share a variant each add their own object.
        const std::string_view variant = rest.substr(0, rest.find('_'));
        dataArray.push_back("{\"Key\":\"" + std::string(variant) + "\",\"" + std::string(jsonDataKey) +
                            "\":" + GetCleanJSON(row[1]) + "}");
    }
    return !dataArray.empty();
}

std::vector<int32_t> SheetTables::LoadIntArrayFromTable(const Table& table, size_t row, size_t column) {
    if (row >= table.size() || column >= table[row].size())
        throw SheetTableError("no cell at row " + std::to_string(row) + ", column " + std::to_string(column));
    std::string cell = table[row][column];
    // SplitLine leaves the enclosing quotes on the cell, and they would make the first and last
    // numbers unreadable: "1,2,3" with its quotes must become 1,2,3 first.
    std::erase(cell, '"');
    return SplitInt(cell, ',');
}

std::vector<int32_t> SheetTables::SplitInt(std::string_view s, char separator) {
    std::vector<int32_t> out;
    size_t start = 0;
    for (size_t k = 0; k <= s.size(); ++k) {
        if (k == s.size() || s[k] == separator) {
            const std::string_view piece = s.substr(start, k - start);
            int32_t v = 0;
            // Pieces that are empty or not an int32 are skipped, so "1,,x,4" gives 1 and 4, and
            // positions in the result need not match those in the text.
            if (!piece.empty() && TryParseInt(piece, v)) out.push_back(v);
            start = k + 1;
        }
    }
    return out;
}

bool SheetTables::TryParseInt(std::string_view s, int32_t& value) {
    s = Trim(s);
    // std::from_chars takes a minus but no plus, so a leading plus is removed by hand; a second
    // sign after it is refused, or "+-5" would pass as -5.
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && (s.front() == '-' || s.front() == '+')) return false;
    }
    if (s.empty()) return false;
    int64_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The number must use up the whole trimmed text, so "12a" fails. `value` is written only on
    // success.
    if (ec != std::errc{} || end != s.data() + s.size()) return false;
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
    value = static_cast<int32_t>(v);
    return true;
}

// Maps each header text to its column number. Throwing on a repeat also keeps the index size equal
// to the number of headers, which the constructor relies on.
std::shared_ptr<const TableWithHeaders::Index> TableWithHeaders::IndexOf(const Row& headers) {
    auto index = std::make_shared<Index>();
    for (size_t k = 0; k < headers.size(); ++k)
        if (!index->emplace(headers[k], static_cast<uint32_t>(k)).second)
            throw SheetTableError("header given twice: " + headers[k]);
    return index;
}

TableWithHeaders::TableWithHeaders(const Row& headers, const Row& columns) : TableWithHeaders(IndexOf(headers), columns) {}

TableWithHeaders::TableWithHeaders(std::shared_ptr<const Index> index, const Row& columns) : index_(std::move(index)) {
    // Reads `index_`, since the parameter `index` has been moved from. Cells beyond the last
    // header are ignored.
    const size_t n = index_->size();
    if (columns.size() < n)
        throw SheetTableError("row has " + std::to_string(columns.size()) + " cells for " + std::to_string(n) +
                              " headers");
    size_t length = 0;
    for (size_t k = 0; k < n; ++k) length += columns[k].size();
    // Checked before filling, because the end offsets are stored as 32-bit numbers.
    if (length > UINT32_MAX) throw SheetTableError("row too long");
    cells_.reserve(length);
    ends_.reserve(n);
    // The cells are joined without separators and ends_ keeps where each one stops: ab, an empty
    // cell and c give the text abc with ends 2, 2 and 3.
    for (size_t k = 0; k < n; ++k) {
        cells_ += columns[k];
        ends_.push_back(static_cast<uint32_t>(cells_.size()));
    }
}

std::vector<TableWithHeaders> TableWithHeaders::ConvertDataToTables(const Table& rawTable) {
    std::vector<TableWithHeaders> out;
    // A table with a header only, or nothing, returns before the headers are indexed, so
    // duplicates in it do not throw.
    if (rawTable.size() < 2) return out;
    const auto index = IndexOf(rawTable[0]);
    out.reserve(rawTable.size() - 1);
    for (size_t r = 1; r < rawTable.size(); ++r) out.push_back(TableWithHeaders(index, rawTable[r]));
    return out;
}

std::vector<TableWithHeaders> TableWithHeaders::FromCsv(std::string_view csv) {
    const std::string text = ProtectLineBreaks(csv);
    const char lineEnd = text.find('\n') == std::string::npos ? '\r' : '\n';
    // Closing line ends are cut off; otherwise the empty last line would become a one-cell row,
    // too short for two or more headers.
    std::string_view rest(text);
    while (!rest.empty() && rest.back() == lineEnd) rest.remove_suffix(1);
    std::vector<TableWithHeaders> out;
    std::shared_ptr<const Index> index;
    size_t start = 0;
    for (size_t k = 0; k <= rest.size(); ++k) {
        if (k != rest.size() && rest[k] != lineEnd) continue;
        const Row row = SplitLine(rest.substr(start, k - start));
        start = k + 1;
        // The first line becomes the shared index; every later line becomes a row that holds a
        // pointer to it.
        if (!index) {
            // Duplicate headers matter only once a row is read, as in ConvertDataToTables.
            if (k == rest.size()) break;
            index = IndexOf(row);
            continue;
        }
        out.push_back(TableWithHeaders(index, row));
    }
    return out;
}

// A cell starts where the one before it ends. An unknown header gives the same empty view as an
// empty cell. The view points into cells_, so it must not outlive this object.
std::string_view TableWithHeaders::Cell(std::string_view key) const {
    const auto it = index_->find(key);
    if (it == index_->end()) return {};
    const uint32_t begin = it->second == 0 ? 0 : ends_[it->second - 1];
    return std::string_view(cells_).substr(begin, ends_[it->second] - begin);
}

// The cell is not trimmed: one holding only spaces counts as text and is returned instead of the
// fallback.
std::string TableWithHeaders::GetText(std::string_view key, std::string fallback) const {
    const std::string_view c = Cell(key);
    return c.empty() ? fallback : std::string(c);
}

// Empty, malformed and out-of-range cells, like an unknown header, all lead to the fallback.
int32_t TableWithHeaders::GetInt(std::string_view key, int32_t fallback) const {
    int32_t v = 0;
    return SheetTables::TryParseInt(Cell(key), v) ? v : fallback;
}

float TableWithHeaders::GetFloat(std::string_view key, float fallback) const {
    std::string_view s = Trim(Cell(key));
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    float v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Text left over after the number, as in "1.5x", gives the fallback rather than 1.5.
    return s.empty() || ec != std::errc{} || end != s.data() + s.size() ? fallback : v;
}

Wire::DateTime TableWithHeaders::GetDate(std::string_view key, Wire::DateTime fallback) const {
    const auto parsed = Wire::DateTime::TryParse(Trim(Cell(key)));
    return parsed ? *parsed : fallback;
}

// A numeric cell is returned as it stands, without a look at `names`. Otherwise the position of
// the matching name is the value, so `names` must list the members in value order from 0. There is
// no fallback: an empty cell throws unless `names` holds an empty entry.
int32_t TableWithHeaders::EnumValue(std::string_view key, std::span<const std::string_view> names) const {
    const std::string_view cell = Trim(Cell(key));
    int32_t number = 0;
    if (SheetTables::TryParseInt(cell, number)) return number;
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string_view n = names[i];
        if (n.size() == cell.size() &&
            std::equal(n.begin(), n.end(), cell.begin(), [](char a, char b) {
                // std::tolower is undefined for negative values other than EOF, which a plain char
                // can hold, hence the casts.
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            return static_cast<int32_t>(i);
    }
    throw SheetTableError("'" + std::string(cell) + "' names no member under header " + std::string(key));
}

}  // namespace Halvrek::SharedLogic::Utils::Sheets
