#pragma once
// The saved unapproved transactions in the preferences store:
//   "notApprovedTransactionsSavekey":        a JSON string, Base64 of the MessagePack bytes of the
//                                            list (an array of transaction maps)
//   "notApprovedTransactionsTimeSavekey":    a JSON string, the UTC save time (yyyy-MM-ddTHH:mm:ss.fffffffZ)
//   "notApprovedTransactionsVersionSaveKey": a JSON string, the application version
//   "notApprovedTransactionsModelTimeSaveKey": a JSON string, "<ticks> <kind>" of the load time of the
//                                            model the list's result hashes were made on
// plus, to stop a batch rejected twice from being replayed again:
//   "notApprovedTransactionsRejectedSaveKey": a JSON string, the hash of the last rejected batch
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/meta/IKeyValueStore.h"
#include "meta/model/serialization/CommandTransaction.h"
#include "platform/msgpack/DateTime.h"
#include "platform/msgpack/SerializerOptions.h"

namespace Halvrek::Meta::NotApprovedTransactionStore {

inline constexpr std::string_view NotApprovedTransactionsSaveKey = "notApprovedTransactionsSavekey";
inline constexpr std::string_view NotApprovedTransactionsTimeSaveKey = "notApprovedTransactionsTimeSavekey";
inline constexpr std::string_view NotApprovedTransactionsVersionSaveKey =
    "notApprovedTransactionsVersionSaveKey";
inline constexpr std::string_view RejectedBatchSaveKey = "notApprovedTransactionsRejectedSaveKey";
inline constexpr std::string_view ModelTimeSaveKey = "notApprovedTransactionsModelTimeSaveKey";

// The model's hash covers its load time, which each delivery sets anew: to tell whether a delivered
// model already holds saved transactions, its hash is taken with the load time they were made under.
void SaveModelTime(IKeyValueStore& store, Wire::DateTime loadTime);  // written, not saved
[[nodiscard]] std::optional<Wire::DateTime> LoadModelTime(const IKeyValueStore& store);

// Writes list, time and version, in that order, then saves the store.
void Save(IKeyValueStore& store, const std::vector<SharedLogic::MetaModels::CommandTransaction>& list,
          Wire::DateTime saveTime, std::string_view version);

// None when the key is missing or its text does not read.
[[nodiscard]] std::optional<std::string> LoadVersion(const IKeyValueStore& store);
[[nodiscard]] std::optional<Wire::DateTime> LoadTime(const IKeyValueStore& store);
// Empty when the key is missing; throws (std::exception) when its text does not read as a list of
// transactions under `options` (which must know the command type names).
[[nodiscard]] std::vector<SharedLogic::MetaModels::CommandTransaction> LoadList(
    const IKeyValueStore& store, const Wire::SerializerOptions& options);

[[nodiscard]] std::optional<std::string> LoadText(const IKeyValueStore& store, std::string_view key);
void SaveText(IKeyValueStore& store, std::string_view key, std::string_view text);

}  // namespace Halvrek::Meta::NotApprovedTransactionStore
