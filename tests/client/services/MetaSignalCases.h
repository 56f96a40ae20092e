#pragma once
// The meta signals' expected bindings, one row per signal in binding order: the command's name, the
// arguments the signal carries and an instance of the signal; in a file of their own so the rows'
// instantiations compile apart from the checks.
#include <memory>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "client/meta/IMetaSignal.h"
#include "meta/model/commands/CommandArguments.h"

namespace Halvrek::Testing::MetaSignalCases {

struct Case {
    std::string_view command;
    SharedLogic::MetaModels::CommandArgs expected;
    std::shared_ptr<const Meta::IMetaSignal> signal;
    std::type_index type;
};

// In binding order, area by area.
std::vector<Case> Table();

// The table's rows are made in two files, each a share of the signals' instantiations.
inline Wire::DateTime Date(int hour) { return Wire::DateTime(2024, 3, 1, hour, 30, 0, Wire::DateTimeKind::Utc); }

template <class Sig, class... A>
Case Row(std::string_view command, SharedLogic::MetaModels::CommandArgs expected, A&&... a) {
    return Case{command, std::move(expected), std::make_shared<const Sig>(std::forward<A>(a)...), typeid(Sig)};
}

// The later half of the table's rows.
std::vector<Case> LaterRows();

}  // namespace Halvrek::Testing::MetaSignalCases
