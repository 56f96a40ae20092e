#pragma once
// One entry of a table of meta signals fired by name: the signal rebuilt from the command arguments it
// carries and fired on the hub. Wrong arity, an argument of another kind, or arguments the signal would
// not hand out again are the caller's fault (std::invalid_argument), and nothing is fired.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "meta/model/commands/CommandArguments.h"
#include "platform/signals/SignalHub.h"

namespace Halvrek::Client::MetaSignalTable {

using CommandArgs = SharedLogic::MetaModels::CommandArgs;
using Fire = std::function<void(Signals::SignalHub&, const CommandArgs&)>;

template <class T>
T ArgAs(const CommandArgs& args, size_t index, std::string_view name) {
    auto value = SharedLogic::MetaModels::CommandArguments::FromArg<T>(args[index]);
    if (!value) throw std::invalid_argument(std::string(name) + ": argument " + std::to_string(index) + " is of another kind");
    return std::move(*value);
}

template <class Signal, class... Params, size_t... I>
Signal Build([[maybe_unused]] const CommandArgs& args, [[maybe_unused]] std::string_view name, std::index_sequence<I...>) {
    return Signal(ArgAs<Params>(args, I, name)...);
}

// Builds the signal from the arguments and fires it; the arguments must be what the signal carries,
// so a signal that converts its values is never rebuilt from values it would not hand out itself.
template <class Signal, class... Params>
std::pair<std::string_view, Fire> Entry(std::string_view name) {
    return {name, [name](Signals::SignalHub& hub, const CommandArgs& args) {
                if (args.size() != sizeof...(Params))
                    throw std::invalid_argument(std::string(name) + ": " + std::to_string(args.size()) + " arguments, expected " +
                                                std::to_string(sizeof...(Params)));
                const Signal signal = Build<Signal, Params...>(args, name, std::index_sequence_for<Params...>{});
                if (signal.GetArgs() != args) throw std::invalid_argument(std::string(name) + ": the arguments do not round-trip");
                hub.Fire(signal);
            }};
}

} // namespace Halvrek::Client::MetaSignalTable
