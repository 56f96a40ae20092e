#pragma once
// The definition of ReadSettingsJson. Heavy: for the few files that compile the readers.
#include "meta/rules/loader/JsonBinder.h"
#include "meta/rules/loader/SettingsJsonNames.h"
#include "meta/rules/loader/SheetRecords.h"

namespace Halvrek::SharedLogic::Utils::Sheets {

template <class T>
std::optional<T> ReadSettingsJson(std::string_view json) {
    return Json::ReadRecord<T>(json);
}

}  // namespace Halvrek::SharedLogic::Utils::Sheets
