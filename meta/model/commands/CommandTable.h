#pragma once
// The closed table from a command's full class name to the ways it can be built from argument
// values. It is the only road from a wire name to a command: a name not in the table is refused.
// The rules layer lists its commands, each with the signatures it accepts, tried in order:
//     MakeCommandEntry<AddGoldCommand, CommandConstructor<int32_t, RewardSource>,
//                      TransactionBinding<RewardSource, int32_t>>()
// CommandConstructor<P...> is a constructor, parameters in constructor order: nested commands
// built by name pass their arguments that way. A transaction lists the values in field
// declaration order; where that differs from every constructor (AddGoldCommand, the chest
// commands) the command lists a TransactionBinding<P...> in field order and provides
//     static std::unique_ptr<Command> FromTransaction(P...);
// A transaction is rebuilt through the bindings when the entry has any, else through the
// constructors. A signature accepts an argument array of its length whose values all convert
// (CommandArguments::FromArg); the first one that accepts builds the command.
#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "meta/model/commands/CommandArguments.h"
#include "meta/model/commands/IMetaCommand.h"
#include "meta/model/serialization/CommandTypeName.h"
#include "platform/msgpack/TypeNameRegistry.h"

namespace Halvrek::SharedLogic::MetaModels {

// The full name is not in the table.
class UnknownCommandTypeError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};
// No listed constructor accepts the arguments.
class CommandArgumentsError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

namespace CommandTableDetail {

// The converted arguments of one signature: one optional per parameter, kept apart by index.
// A plain aggregate of bases costs far less to instantiate than a std::tuple of optionals.
template <size_t I, class P>
struct ArgSlot {
    std::optional<P> value;
};

template <class Indices, class... Params>
struct ConvertedArgs;

template <size_t... I, class... Params>
struct ConvertedArgs<std::index_sequence<I...>, Params...> : ArgSlot<I, Params>... {
    explicit ConvertedArgs(const CommandArgs& args) : ArgSlot<I, Params>{CommandArguments::FromArg<Params>(args[I])}... {}
    [[nodiscard]] bool All() const { return (ArgSlot<I, Params>::value.has_value() && ...); }
};

template <size_t I, class P>
P&& Take(ArgSlot<I, P>& slot) {
    return std::move(*slot.value);
}

}  // namespace CommandTableDetail

template <class... Params>
struct CommandConstructor {
    static constexpr bool ForTransaction = false;

    template <class Command>
    static std::unique_ptr<IMetaCommand> TryCreate(const CommandArgs& args) {
        if (args.size() != sizeof...(Params)) return nullptr;
        return Build<Command>(args, std::index_sequence_for<Params...>{});
    }

private:
    template <class Command, size_t... I>
    static std::unique_ptr<IMetaCommand> Build(const CommandArgs& args, std::index_sequence<I...>) {
        CommandTableDetail::ConvertedArgs<std::index_sequence<I...>, Params...> converted(args);
        if (!converted.All()) return nullptr;
        // Built as the interface directly: a unique_ptr per command class would be one more
        // instantiation for every entry of the table.
        return std::unique_ptr<IMetaCommand>(new Command(CommandTableDetail::Take<I, Params>(converted)...));
    }
};

template <class... Params>
struct TransactionBinding {
    static constexpr bool ForTransaction = true;

    template <class Command>
    static std::unique_ptr<IMetaCommand> TryCreate(const CommandArgs& args) {
        if (args.size() != sizeof...(Params)) return nullptr;
        return Build<Command>(args, std::index_sequence_for<Params...>{});
    }

private:
    template <class Command, size_t... I>
    static std::unique_ptr<IMetaCommand> Build(const CommandArgs& args, std::index_sequence<I...>) {
        CommandTableDetail::ConvertedArgs<std::index_sequence<I...>, Params...> converted(args);
        if (!converted.All()) return nullptr;
        return std::unique_ptr<IMetaCommand>(Command::FromTransaction(CommandTableDetail::Take<I, Params>(converted)...));
    }
};

enum class ArgumentOrder {
    Constructor,  // a nested command built by name
    Transaction,  // a transaction read back
};

struct CommandFactoryEntry {
    std::string_view commandType;  // the full class name
    std::unique_ptr<IMetaCommand> (*create)(const CommandArgs& args, ArgumentOrder order);
};

template <class Command, class... Signatures>
constexpr CommandFactoryEntry MakeCommandEntry() {
    static_assert(((!Signatures::ForTransaction) || ...), "a command needs at least one constructor signature");
    return CommandFactoryEntry{
        Command::CommandTypeName, [](const CommandArgs& args, ArgumentOrder order) -> std::unique_ptr<IMetaCommand> {
            constexpr bool hasBindings = (Signatures::ForTransaction || ...);
            const bool useBindings = order == ArgumentOrder::Transaction && hasBindings;
            std::unique_ptr<IMetaCommand> made;
            ((made || Signatures::ForTransaction != useBindings
                  ? void()
                  : void(made = Signatures::template TryCreate<Command>(args))),
             ...);
            if (!made)
                throw CommandArgumentsError("no constructor of " + std::string(Command::CommandTypeName) +
                                            " accepts the arguments");
            return made;
        }};
}

class CommandTable {
public:
    CommandTable() = default;
    // Names must be unique; a repeated one is refused.
    explicit CommandTable(std::vector<CommandFactoryEntry> entries) : entries_(std::move(entries)) {
        for (size_t i = 0; i < entries_.size(); ++i)
            for (size_t j = i + 1; j < entries_.size(); ++j)
                if (entries_[i].commandType == entries_[j].commandType)
                    throw std::invalid_argument("command listed twice: " + std::string(entries_[i].commandType));
    }

    [[nodiscard]] const CommandFactoryEntry* Find(std::string_view commandType) const {
        const auto it = std::find_if(entries_.begin(), entries_.end(),
                                     [&](const CommandFactoryEntry& e) { return e.commandType == commandType; });
        return it == entries_.end() ? nullptr : &*it;
    }
    [[nodiscard]] bool Contains(std::string_view commandType) const { return Find(commandType) != nullptr; }

    // Builds the command of that class from the arguments; throws UnknownCommandTypeError or
    // CommandArgumentsError.
    [[nodiscard]] std::unique_ptr<IMetaCommand> Create(std::string_view commandType, const CommandArgs& args,
                                                       ArgumentOrder order = ArgumentOrder::Constructor) const {
        const CommandFactoryEntry* e = Find(commandType);
        if (!e) throw UnknownCommandTypeError("unknown command type: " + std::string(commandType));
        return e->create(args, order);
    }

    // The wire reader accepts exactly the command classes of this table.
    void RegisterTypeNames(Wire::TypeNameRegistry& registry) const {
        for (const auto& e : entries_) registry.Add(CommandTypeName::AssemblyQualified(e.commandType));
    }

    [[nodiscard]] std::span<const CommandFactoryEntry> Entries() const { return entries_; }

private:
    std::vector<CommandFactoryEntry> entries_;
};

}  // namespace Halvrek::SharedLogic::MetaModels
