#pragma once
// Settings records read from the cells of a design table. ReadSettingsJson<T> is compiled once per
// settings record in the library (SettingsJson*.cpp); code that reads other types includes
// meta/rules/loader/ReadSettingsJson.h, which holds its definition.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "meta/rules/loader/JsonBindError.h"
#include "meta/rules/settings/sheets/SheetTables.h"

namespace Halvrek::SharedLogic::Utils::Sheets {

// The record filled from `json` (Json::ReadRecord); none for JSON null or an empty text; throws
// Json::JsonBindError.
template <class T>
[[nodiscard]] std::optional<T> ReadSettingsJson(std::string_view json);

// The cleaned cell read as a T; none when there is no such cell, the cell is empty or JSON null, or
// its text is not a T. `error` (when given) receives why.
template <class T>
[[nodiscard]] std::optional<T> DeserializeCell(const Table& table, size_t row, size_t column,
                                               std::string* error = nullptr) {
    if (row >= table.size() || column >= table[row].size()) {
        if (error) *error = "no such cell";
        return std::nullopt;
    }
    try {
        auto value = ReadSettingsJson<T>(SheetTables::GetCleanJSON(table[row][column]));
        if (!value && error) *error = "the cell is empty";
        return value;
    } catch (const Json::JsonBindError& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

// Enumeration names are accepted by every reader, so this is DeserializeCell.
template <class T>
[[nodiscard]] std::optional<T> DeserializeCellWithStringToEnum(const Table& table, size_t row, size_t column,
                                                               std::string* error = nullptr) {
    return DeserializeCell<T>(table, row, column, error);
}

// Column `column` of every row from `startRow` on, each cleaned and read as a T. Rows whose cell is
// empty or JSON null (the empty line after a last line feed) are left out. Any other unreadable row
// throws SheetTableError naming the row and column.
template <class T>
[[nodiscard]] std::vector<T> LoadArrayFromTable(const Table& table, size_t startRow, size_t column) {
    std::vector<T> out;
    for (size_t r = startRow; r < table.size(); ++r) {
        const auto where = [&] { return "row " + std::to_string(r) + ", column " + std::to_string(column); };
        if (column >= table[r].size()) {
            if (table[r].size() == 1 && table[r][0].empty()) continue;
            throw SheetTableError(where() + ": no such cell");
        }
        try {
            auto value = ReadSettingsJson<T>(SheetTables::GetCleanJSON(table[r][column]));
            if (value) out.push_back(std::move(*value));
        } catch (const Json::JsonBindError& e) {
            throw SheetTableError(where() + ": " + e.what());
        }
    }
    return out;
}

}  // namespace Halvrek::SharedLogic::Utils::Sheets
