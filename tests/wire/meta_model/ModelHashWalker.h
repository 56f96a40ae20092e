#pragma once
// The model hash test's walk over the model. The walks of the model's members are compiled in
// ModelHashWalk*.cpp, a group of members per file, so no one file compiles the whole recursion.
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "meta/model/MetaModel.h"
#include "platform/msgpack/TypeName.h"

namespace Halvrek::SharedLogic::MetaModels::HashWalkTesting {

using Wire::DateTime;

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsOrderedMap : std::false_type {};
template <class K, class V>
struct IsOrderedMap<Wire::OrderedMap<K, V>> : std::true_type {};

// Walks a model in key-table order and numbers every place where one change can be made. With no
// target it only lists the places; with a target it makes that one change and stops. The same walk
// over an equal model reaches the same places in the same order, so no path to a member is stored.
struct Walker {
    static constexpr size_t kList = static_cast<size_t>(-1);
    size_t target = kList;
    size_t next = 0;
    bool applied = false;
    std::vector<std::string> places;
    std::set<std::string> records;
    std::set<std::string> notWalked;

    // One more place: true when it is the one to change.
    bool Take(std::string name) {
        if (target == kList) {
            places.push_back(std::move(name));
            ++next;
            return false;
        }
        if (next++ != target) return false;
        applied = true;
        return true;
    }

    // Not inlined: inlining the whole recursion into one function costs the optimiser most of a file.
    template <class M>
    [[gnu::noinline]] void Walk(M& now, const std::string& name);

    template <class C, class F>
    [[gnu::noinline]] void WalkField(C& now, const std::string& name, const F& f);
};

template <class M>
void Walker::Walk(M& now, const std::string& name) {
    if (applied) return;
    if constexpr (std::is_same_v<M, bool>) {
        if (Take(name)) now = !now;
    } else if constexpr (std::is_integral_v<M>) {
        if (Take(name)) now = static_cast<M>(static_cast<std::make_unsigned_t<M>>(now) + 1u);
    } else if constexpr (std::is_floating_point_v<M>) {
        if (Take(name)) now += 1;
    } else if constexpr (std::is_enum_v<M>) {
        using U = std::underlying_type_t<M>;
        if (Take(name)) now = static_cast<M>(static_cast<U>(static_cast<U>(now) + 1));
    } else if constexpr (std::is_same_v<M, DateTime>) {
        if (Take(name)) now = now.AddTicks(1);  // 100 ns
    } else if constexpr (std::is_same_v<M, std::string>) {
        if (Take(name)) now += "x";
    } else if constexpr (std::is_same_v<M, std::vector<uint8_t>>) {
        if (Take(name)) now.push_back(1);
    } else if constexpr (Wire::IsStdOptional<M>::value) {
        using T = typename M::value_type;
        if (now) {
            if (Take(name + " = null")) return now.reset();
            Walk<T>(*now, name);
        } else if constexpr (std::is_default_constructible_v<T>) {
            if (Take(name + " = value")) now.emplace();
        }
    } else if constexpr (Wire::BoxLike<M>) {
        using T = std::remove_cvref_t<decltype(*now)>;
        if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
            notWalked.insert(Wire::TypeNameOf<M>());
        } else if (now.HasValue()) {
            if (Take(name + " = null")) return now.Reset();
            Walk<T>(*now, name);
        } else {
            if (Take(name + " = record")) now.Emplace(T{});
        }
    } else if constexpr (IsVector<M>::value) {
        using T = typename M::value_type;
        if constexpr (std::is_default_constructible_v<T>) {
            if (Take(name + " + element")) return now.push_back(T{});
        }
        for (size_t i = 0; i < now.size(); ++i) Walk<T>(now[i], name + "[" + std::to_string(i) + "]");
    } else if constexpr (IsOrderedMap<M>::value) {
        using K = std::remove_cvref_t<decltype(now.begin()->first)>;
        using V = std::remove_cvref_t<decltype(now.begin()->second)>;
        std::vector<K> keys;
        for (const auto& entry : now) keys.push_back(entry.first);
        for (size_t i = 0; i < keys.size(); ++i) Walk<V>(*now.TryGet(keys[i]), name + "{" + std::to_string(i) + "}");
        if (now.size() >= 2 && Take(name + " reordered")) {
            M moved;
            auto it = now.begin();
            const auto first = *it;
            for (++it; it != now.end(); ++it) moved.InsertOrAssign(it->first, it->second);
            moved.InsertOrAssign(first.first, first.second);
            now = std::move(moved);
        }
    } else if constexpr (Wire::Record<M>) {
        records.insert(Wire::TypeNameOf<M>());
        static constexpr auto table = Wire::KeyTableOf<M>();
        Wire::ApplyFields([&](const auto&... f) { (WalkField(now, name, f), ...); }, table.fields);
    } else if constexpr (std::is_class_v<M> && requires { M::MessagePackTypeName; }) {
        records.insert(Wire::TypeNameOf<M>());  // a record with nothing stored
    } else {
        notWalked.insert(Wire::TypeNameOf<M>());
    }
}

template <class C, class F>
void Walker::WalkField(C& now, const std::string& name, const F& f) {
    using Field = std::remove_cvref_t<F>;
    const std::string key(Field::KeyType::Text.value, Field::KeyType::Length);
    Walk<typename Field::Member>(now.*(f.member), name + "." + key);
}

// The model's members, in groups; each group's walks are compiled in one ModelHashWalk*.cpp.
#define HALVREK_WALK_GROUP_1(X) X(gameResources) X(gameProgression) X(collection) X(nations) X(deckSets) \
    X(battleLocations) X(battleVariants) X(gameStatistics)
#define HALVREK_WALK_GROUP_2(X) X(tutorials) X(emojiCollection) X(emojiDeckSet) X(shop) X(metaGameTriggers) \
    X(rewardsModel) X(chestsModel) X(changeLogModel)
#define HALVREK_WALK_GROUP_3(X) X(questsModel) X(questPlannerModel) X(adsModel) X(autoBattle) X(dailyLogin)

#define HALVREK_WALK_EXTERN(member) \
    extern template void Walker::Walk<decltype(MetaModel::member)>(decltype(MetaModel::member)&, const std::string&);
#define HALVREK_WALK_INSTANTIATE(member) \
    template void Walker::Walk<decltype(MetaModel::member)>(decltype(MetaModel::member)&, const std::string&);

HALVREK_WALK_GROUP_1(HALVREK_WALK_EXTERN)
HALVREK_WALK_GROUP_2(HALVREK_WALK_EXTERN)
HALVREK_WALK_GROUP_3(HALVREK_WALK_EXTERN)

}  // namespace Halvrek::SharedLogic::MetaModels::HashWalkTesting
