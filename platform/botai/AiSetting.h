#pragma once
// One entry of a node's settings table (see AiNodeSettings.h, which binds the table to JSON). Apart
// so that the node headers need neither the binder nor the JSON library.
#include <string_view>

#include "platform/simkit/FieldTable.h"

namespace Halvrek::BotAI {

template <class TNode, class TField>
struct AiSetting {
    std::string_view Name;
    TField TNode::*Member;

    constexpr AiSetting(std::string_view name, TField TNode::*member) : Name(name), Member(member) {}
};

}  // namespace Halvrek::BotAI
