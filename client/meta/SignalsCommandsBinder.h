#pragma once
// The table from a meta signal's exact type to the command it runs.
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "client/meta/IMetaSignal.h"

namespace Halvrek::Meta {

class SignalsCommandsBinder {
public:
    // Binding one signal type twice is an error (std::logic_error).
    template <class TSignal, class TCommand>
    void Bind() {
        static_assert(std::is_base_of_v<IMetaSignal, TSignal>);
        const std::type_index key(typeid(TSignal));
        if (SignalToCommand.contains(key)) throw std::logic_error("signal bound twice to a command");
        SignalToCommand.emplace(key, std::string(TCommand::CommandTypeName));
        order.push_back(key);
    }
    // The command's full class name; none when the type is not bound.
    [[nodiscard]] const std::string* Find(const IMetaSignal& signal) const {
        const auto it = SignalToCommand.find(std::type_index(typeid(signal)));
        return it == SignalToCommand.end() ? nullptr : &it->second;
    }

    std::map<std::type_index, std::string> SignalToCommand;
    std::vector<std::type_index> order;  // binding order, for subscribing
};

}  // namespace Halvrek::Meta
