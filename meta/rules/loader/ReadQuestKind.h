#pragma once
// The reader of one quest kind and the entries of a group of kinds. Heavy: for the files that
// compile the quest kinds' readers.
#include <array>
#include <string_view>
#include <utility>

#include "meta/rules/loader/JsonBinder.h"
#include "meta/rules/loader/QuestKindEntry.h"
#include "meta/rules/loader/SettingsJsonNames.h"
#include "meta/rules/quests/QuestSettingsKinds.h"

namespace Halvrek::SharedLogic::Utils::Sheets {

template <class Kind>
GameSettingsModels::Quest::QuestSettingsRef ReadQuestKind(std::string_view json) {
    auto value = Json::ReadRecord<Kind>(json);
    if (!value) throw Json::JsonBindError("a quest entry is empty");
    return GameSettingsModels::Quest::QuestSettingsRef(std::move(*value));
}

template <class... Kinds>
constexpr std::array<QuestKindEntry, sizeof...(Kinds)> QuestKindEntries() {
    return {QuestKindEntry{Kinds::Kind, &ReadQuestKind<Kinds>}...};
}

}  // namespace Halvrek::SharedLogic::Utils::Sheets
