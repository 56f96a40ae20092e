#pragma once
// Shared pieces of the quest wire tests: the default options as the start-up makes them (quest
// states, chest kinds and quest kinds registered), byte helpers and the independent decoder.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "meta/model/quests/QuestStateTypes.h"
#include "meta/model/serialization/MessagePackInit.h"
#include "meta/rules/quests/QuestSettingsTypes.h"
#include "meta/rules/settings/chests/ChestSettingsTypes.h"
#include "tests/platform/msgpack/Hex.h"
#include "tests/wire/meta_model/Wire.h"
#include "platform/msgpack/MessagePackSerializationException.h"
#include "platform/msgpack/MessagePackSerializer.h"

namespace Halvrek::QuestWireTesting {

using Bytes = std::vector<uint8_t>;
using Wire::Testing::Concat;
using Wire::Testing::Hex;
using Wire::Testing::ToHex;
using Wire::Testing::W;

inline void SetUpSerializer() {
    SharedLogic::Quests::QuestStateTypes::AddToSerializerSetUp();
    SharedLogic::GameSettingsModels::ChestSettingsTypes::AddToSerializerSetUp();
    SharedLogic::GameSettingsModels::Quest::QuestSettingsTypes::AddToSerializerSetUp();
    SharedLogic::MessagePackInit::Initialize();
}

template <class T>
Bytes Write(const T& value) {
    SetUpSerializer();
    return Wire::MessagePackSerializer::Serialize(value);
}
template <class T>
T Read(const Bytes& bytes) {
    SetUpSerializer();
    return Wire::MessagePackSerializer::Deserialize<T>(bytes);
}
template <class T>
std::string ReadError(const Bytes& bytes) {
    try {
        (void)Read<T>(bytes);
    } catch (const Wire::MessagePackSerializationException& e) {
        return e.InnerMessage();
    }
    return "no error";
}

// n nil bytes, as hex.
inline std::string Nils(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += " C0";
    return s;
}

// What msgpack-cxx, a decoder independent of ours, sees in the bytes (which it must consume whole).
// Compiled once in QuestWireSupport.cpp, so that the quest tests do not parse msgpack-cxx.
std::string Decoded(const Bytes& bytes);

}  // namespace Halvrek::QuestWireTesting
