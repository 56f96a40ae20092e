#pragma once
// The design tables: one tab of the design spreadsheet arrives as comma-separated text and is split
// into rows of raw cells (quoted cells keep their quotes), then cells are read as JSON text, integer
// lists or typed values. A small scanner does the splitting, no regular expressions.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/msgpack/DateTime.h"

namespace Halvrek::SharedLogic::Utils::Sheets {

using Row = std::vector<std::string>;
using Table = std::vector<Row>;

// A table that breaks the header rules (a header given twice, a row shorter than the header row) or
// a cell that names no member of an enumeration.
class SheetTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SheetTables {
public:
    SheetTables() = delete;

    // An editor link of a tab ("/edit#gid=...") as its CSV export link ("/export?format=csv&gid=...").
    [[nodiscard]] static std::string CsvExportUrl(std::string_view url);

    // Line feeds inside quoted cells become the two characters backslash and n; lines split at line
    // feeds (empty lines kept, carriage returns kept); cells split at commas outside quoted cells.
    [[nodiscard]] static Table GetTableFromCsv(std::string_view csv);
    // False when the text gives no row.
    [[nodiscard]] static bool TryGetDataTable(std::string_view csv, Table& table);

    // Undoes the CSV quoting of a JSON cell and the spreadsheet's booleans: "" to ", "{ to {, }" to },
    // backslash-n, spaces and carriage returns removed, FALSE/TRUE to false/true, in that order.
    [[nodiscard]] static std::string GetCleanJSON(std::string_view json);
    // The same, keeping spaces (for JSON whose texts hold names with blanks).
    [[nodiscard]] static std::string GetCleanJSON(std::string_view json, bool keepSpaces);
    // The cleaned cell; none when the row or column does not exist.
    [[nodiscard]] static std::optional<std::string> GetJsonFromTable(const Table& table, size_t row, size_t column);

    // The cell without double quotes, split at commas, keeping the pieces that are integers.
    [[nodiscard]] static std::vector<int32_t> LoadIntArrayFromTable(const Table& table, size_t row, size_t column);
    [[nodiscard]] static std::vector<int32_t> SplitInt(std::string_view s, char separator);
    // A decimal 32-bit integer with an optional sign and surrounding white space.
    [[nodiscard]] static bool TryParseInt(std::string_view s, int32_t& value);
    // The rows whose first cell, cut at its first "_", starts with `code`, each as the JSON text
    // {"Key":"<text between the first and second _>","<jsonDataKey>":<cleaned cell 1>}, in row order.
    // False and an empty list when no row is selected. Errors: a selected first cell without "_",
    // a selected row without a cell 1.
    [[nodiscard]] static bool TryLoadDataVariants(const Table& settingsTable, std::string_view code,
                                                  std::string_view jsonDataKey, std::vector<std::string>& dataArray);
    // "x" or "X" exactly.
    [[nodiscard]] static bool IsCellDisabled(std::string_view s) { return s == "x" || s == "X"; }
};

// One data row keyed by the header row.
class TableWithHeaders {
public:
    // Errors: a header given twice, a row with fewer cells than headers. Extra cells are ignored.
    TableWithHeaders(const Row& headers, const Row& columns);

    // Row 0 is the header row; one record per later row.
    [[nodiscard]] static std::vector<TableWithHeaders> ConvertDataToTables(const Table& rawTable);
    // The same records straight from the tab's text, split as GetTableFromCsv splits it and without its
    // last empty lines, one line at a time: the whole split table is never held.
    [[nodiscard]] static std::vector<TableWithHeaders> FromCsv(std::string_view csv);

    // The cell under the header, or empty text when there is no such header.
    [[nodiscard]] std::string_view Cell(std::string_view key) const;
    // Empty text gives the fallback; any other text as it is.
    [[nodiscard]] std::string GetText(std::string_view key, std::string fallback) const;
    [[nodiscard]] int32_t GetInt(std::string_view key, int32_t fallback) const;
    [[nodiscard]] float GetFloat(std::string_view key, float fallback) const;
    [[nodiscard]] Wire::DateTime GetDate(std::string_view key, Wire::DateTime fallback) const;
    // A member name (any letter case; names[i] is value i) or a number; anything else, empty text
    // included, is an error.
    template <class E>
    [[nodiscard]] E GetEnum(std::string_view key, std::span<const std::string_view> names) const {
        return static_cast<E>(EnumValue(key, names));
    }

private:
    // Header to column, shared by the rows of a table: a map per row of header copies to cell copies
    // took about 55 times the tab's text.
    using Index = std::map<std::string, uint32_t, std::less<>>;
    TableWithHeaders(std::shared_ptr<const Index> index, const Row& columns);
    [[nodiscard]] static std::shared_ptr<const Index> IndexOf(const Row& headers);
    [[nodiscard]] int32_t EnumValue(std::string_view key, std::span<const std::string_view> names) const;

    std::shared_ptr<const Index> index_;
    std::string cells_;           // the cells under the headers, one after another
    std::vector<uint32_t> ends_;  // where each column's cell ends in cells_
};

}  // namespace Halvrek::SharedLogic::Utils::Sheets
