#pragma once
// The persistent key-value preferences store: per text key one value, a text, a 32-bit integer or a
// 32-bit float. Values are read from memory; changes reach the file (SQLite, one transaction per
// flush, durable once Save returns) at Save() or when the store is closed. A crash loses only what was
// set after the last Save. Keys and values travel as bound statement parameters, never as SQL text.
// Main thread only.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace Halvrek::Prefs {

class PrefsStoreException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class PrefKind : int32_t { Text = 0, Int = 1, Float = 2 };

class PrefsStore {
public:
    // Opens or creates the store at path (its folder must exist), readable by the user alone (0600). A
    // file that is not a store (no database, another program's tables or another layout) or is damaged
    // is renamed to "<path>.damaged-<n>" (with its -wal and -shm files), an error line names
    // both, and the store starts empty. Throws PrefsStoreException otherwise.
    explicit PrefsStore(std::filesystem::path path);
    // Saves what is pending; a failure then is written to the log.
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }
    // Where a damaged file found at the start was kept; none when the file opened.
    [[nodiscard]] const std::optional<std::filesystem::path>& KeptDamagedCopy() const { return keptDamagedCopy_; }
    // Whether the store held no value when it opened (a new or set-aside file).
    [[nodiscard]] bool StartedEmpty() const { return startedEmpty_; }

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    // The stored value of that kind; the default when the key is missing or holds another kind.
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    [[nodiscard]] int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0) const;
    [[nodiscard]] bool HasKey(std::string_view key) const;
    [[nodiscard]] std::optional<PrefKind> KindOf(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes every change since the last Save in one transaction. Throws PrefsStoreException.
    void Save();
    // The same without waiting for the disk: what it wrote survives the program being killed, and is
    // on the disk for good with the next Save. For records kept only to explain a crash.
    void SaveUnsynced();
    [[nodiscard]] bool HasUnsavedChanges() const { return deleteAll_ || !pending_.empty(); }

private:
    using Value = std::variant<std::string, int32_t, float>;
    void Set(std::string_view key, Value value);
    void Exec(const char* sql);
    void Open();
    void CheckOwnLayout();

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    bool damaged_ = false;
    bool startedEmpty_ = true;
    std::optional<std::filesystem::path> keptDamagedCopy_;
    std::map<std::string, Value, std::less<>> values_;
    std::map<std::string, std::optional<Value>, std::less<>> pending_; // none: delete
    bool deleteAll_ = false;
};

} // namespace Halvrek::Prefs
