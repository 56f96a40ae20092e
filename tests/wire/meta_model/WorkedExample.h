#pragma once
// One worked example of a meta-model layout: its name, the bytes written, and the bytes the layout gives
// (in W() notation). The examples are built in two files (WorkedExamples*.cpp): writing every record
// made the tests' file one of the costliest to compile.
#include <functional>
#include <string>
#include <vector>

#include "meta/model/MetaModel.h"
#include "meta/model/progression/warpass/RepeatableReward.h"
#include "platform/msgpack/MessagePackSerializer.h"

namespace Halvrek::SharedLogic::MetaModels::WorkedExamples {

struct Example {
    std::string name;
    std::function<std::vector<uint8_t>()> written;
    std::string expected;  // in W() notation
};

template <class T>
Example Ex(std::string name, std::function<T()> make, std::string expected) {
    return {std::move(name), [make] { return Wire::MessagePackSerializer::Serialize(make()); }, std::move(expected)};
}

// In the order the test runs them: experience to battle variants; statistics, shop, chests, ads, daily
// login, emoji, tutorials, change log, triggers and auto battle.
std::vector<Example> ProgressionCardsAndBattleExamples();
std::vector<Example> StatisticsShopAndOtherExamples();

}  // namespace Halvrek::SharedLogic::MetaModels::WorkedExamples
