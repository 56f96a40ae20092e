/*
 * Checks the typed helpers over the preference store, and the Base64 codec behind stored
 * transaction lists. Each fixture test works on a database file in its own temporary directory,
 * writes through the helper and reads the raw entry from the store, or the reverse, so the stored
 * format is pinned as well as the round trip. The helper reaches the store through one static
 * pointer, which is set before a test body runs and cleared before the store dies.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <unistd.h>

#include "client/shell/util/Base64.h"
#include "client/shell/util/PlayerPrefsGeneric.h"
#include "platform/log/EngineLog.h"

namespace Halvrek::Client {

// A small struct with its own JSON conversions, used to send a user-defined type through the
// generic calls; the defaulted comparison lets the tests match it whole.
struct SoftTip {
    std::string id;
    int32_t shown = 0;
    friend bool operator==(const SoftTip&, const SoftTip&) = default;
};
inline void to_json(nlohmann::json& j, const SoftTip& t) { j = nlohmann::json{{"id", t.id}, {"shown", t.shown}}; }
// Both fields are required: at() throws on a missing key and get_to() on a wrong type, which the
// parse-failure test relies on for its second error.
inline void from_json(const nlohmann::json& j, SoftTip& t) {
    j.at("id").get_to(t.id);
    j.at("shown").get_to(t.shown);
}

namespace {

namespace fs = std::filesystem;
using Wire::DateTime;
using Wire::DateTimeKind;

struct PrefsHelperTest : ::testing::Test {
    fs::path dir;
    std::unique_ptr<Prefs::PrefsStore> store;
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so the pattern has to be a writable
        // array.
        char pattern[] = "/tmp/halvrek-prefs-helper-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        store = std::make_unique<Prefs::PrefsStore>(dir / "prefs.db");
        PlayerPrefsHelper::SetStore(store.get());
    }
    void TearDown() override {
        // The helper holds a raw pointer, so it is cleared before the store is destroyed; the
        // directory goes last, once the store is gone.
        PlayerPrefsHelper::SetStore(nullptr);
        store.reset();
        fs::remove_all(dir);
    }
    // Destroys the store before opening the same file again, so later reads depend on what reached
    // the disk, then gives the helper the new address.
    void Reopen() {
        store.reset();
        store = std::make_unique<Prefs::PrefsStore>(dir / "prefs.db");
        PlayerPrefsHelper::SetStore(store.get());
    }
};

TEST_F(PrefsHelperTest, MissingKeysGiveEmptyValuesAndFalse) {
    // The outputs start with non-default values, so the checks prove that a miss overwrites them.
    std::string text = "stale";
    int32_t number = 9;
    float real = 9;
    bool flag = true;
    EXPECT_FALSE(PlayerPrefsHelper::TryGetString("missing", text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(PlayerPrefsHelper::TryGetInt("missing", number));
    EXPECT_EQ(number, 0);
    EXPECT_FALSE(PlayerPrefsHelper::TryGetFloat("missing", real));
    EXPECT_EQ(real, 0.0f);
    EXPECT_FALSE(PlayerPrefsHelper::TryGetBool("missing", flag));
    EXPECT_FALSE(flag);
    EXPECT_TRUE(PlayerPrefsHelper::GetBool("missing", true));
    std::optional<std::vector<PlayerPrefsHelper::CommandTransaction>> list{std::vector<PlayerPrefsHelper::CommandTransaction>{}};
    EXPECT_FALSE(PlayerPrefsHelper::TryGetTransactionList("missing", list));
    EXPECT_FALSE(list.has_value());
}

TEST_F(PrefsHelperTest, BooleansAreOneAndZeroAndOnlyOneReadsTrue) {
    PlayerPrefsHelper::SetBool("music_status", false);
    EXPECT_FALSE(PlayerPrefsHelper::GetBool("music_status", true));
    // The default of -1 would come back if nothing had been stored, so 0 here is a real entry.
    EXPECT_EQ(store->GetInt("music_status", -1), 0);
    PlayerPrefsHelper::SetBool("music_status", true);
    EXPECT_EQ(store->GetInt("music_status"), 1);
    store->SetInt("odd", 2);
    bool value = true;
    // The result says that the key was found and the output carries the value: 2 is present, yet
    // reads as false.
    EXPECT_TRUE(PlayerPrefsHelper::TryGetBool("odd", value));
    EXPECT_FALSE(value);
    EXPECT_TRUE(store->HasUnsavedChanges()); // SetBool does not save
}

TEST_F(PrefsHelperTest, GenericValuesAreJsonTextAndSavedAtOnce) {
    PlayerPrefsHelper::SetGeneric<std::string>("last_user", "Ana \"the\" Bold");
    EXPECT_EQ(store->GetString("last_user"), "\"Ana \\\"the\\\" Bold\"");
    EXPECT_FALSE(store->HasUnsavedChanges());
    PlayerPrefsHelper::SetGeneric("tip", SoftTip{"collection", 3});
    // At ten million ticks a second, 1,234,500 ticks are 0.12345 s; the text drops the fraction's
    // trailing zeros.
    PlayerPrefsHelper::SetGeneric("saved_at", DateTime(2026, 5, 4, 3, 2, 1, DateTimeKind::Utc).AddTicks(1'234'500));
    PlayerPrefsHelper::SetGeneric("plain_at", DateTime(2026, 5, 4, 3, 2, 1));
    EXPECT_EQ(store->GetString("saved_at"), "\"2026-05-04T03:02:01.12345Z\"");
    EXPECT_EQ(store->GetString("plain_at"), "\"2026-05-04T03:02:01\"");
    Reopen();
    std::string user;
    EXPECT_TRUE(PlayerPrefsHelper::TryGetGeneric("last_user", user));
    EXPECT_EQ(user, "Ana \"the\" Bold");
    SoftTip tip;
    EXPECT_TRUE(PlayerPrefsHelper::TryGetGeneric("tip", tip));
    EXPECT_EQ(tip, (SoftTip{"collection", 3}));
    DateTime at;
    EXPECT_TRUE(PlayerPrefsHelper::TryGetGeneric("saved_at", at));
    EXPECT_EQ(at, DateTime(2026, 5, 4, 3, 2, 1, DateTimeKind::Utc).AddTicks(1'234'500));
    EXPECT_EQ(at.Kind(), DateTimeKind::Utc);
}

TEST_F(PrefsHelperTest, TextThatDoesNotParseIsLoggedOnceAndGivesTheEmptyValue) {
    store->SetString("when", "abc");
    Log::ScopedLogCapture log;
    DateTime at(2020, 1, 1);
    EXPECT_FALSE(PlayerPrefsHelper::TryGetGeneric("when", at));
    EXPECT_EQ(at, DateTime::MinValue);
    EXPECT_EQ(log.Count(Log::LogLevel::Exception), 1u);
    EXPECT_EQ(store->GetString("when"), "abc"); // left as it was
    SoftTip tip{"x", 1};
    // This is valid JSON, but id is a number where a string is required, so the conversion fails
    // rather than the parsing.
    store->SetString("tip", "{\"id\": 5}");
    EXPECT_FALSE(PlayerPrefsHelper::TryGetGeneric("tip", tip));
    EXPECT_EQ(tip, SoftTip{});
    EXPECT_EQ(log.Count(Log::LogLevel::Exception), 2u);
}

TEST_F(PrefsHelperTest, TransactionListsAreBase64MessagePackInAJsonString) {
    PlayerPrefsHelper::SetTransactionList("not_approved", {});
    // 0x90 is MessagePack's empty array. Its bits split into 100100 and 00 padded to 000000, the
    // Base64 digits 36 and 0, so k and A, and two padding signs fill the group.
    EXPECT_EQ(store->GetString("not_approved"), "\"kA==\""); // the single byte 0x90
    std::optional<std::vector<PlayerPrefsHelper::CommandTransaction>> list;
    EXPECT_TRUE(PlayerPrefsHelper::TryGetTransactionList("not_approved", list));
    ASSERT_TRUE(list.has_value());
    EXPECT_TRUE(list->empty());

    std::vector<PlayerPrefsHelper::CommandTransaction> two(2);
    two[0].resultHash = "abcdefghijklmnopqrstuvwxyz01";
    PlayerPrefsHelper::SetTransactionList("not_approved", two);
    EXPECT_TRUE(PlayerPrefsHelper::TryGetTransactionList("not_approved", list));
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0], two[0]);

    // Unlike the generic getter, this one throws on bad content: first a JSON string with
    // characters outside the Base64 alphabet, then a JSON number in place of the string.
    store->SetString("broken", "\"@@@@\"");
    EXPECT_ANY_THROW(PlayerPrefsHelper::TryGetTransactionList("broken", list));
    store->SetString("broken", "12");
    EXPECT_ANY_THROW(PlayerPrefsHelper::TryGetTransactionList("broken", list));
}

TEST(Base64Test, EncodesAndDecodesWithPadding) {
    EXPECT_EQ(Base64::Encode({0x90}), "kA==");
    EXPECT_EQ(Base64::Encode({'f', 'o', 'o', 'b'}), "Zm9vYg==");
    EXPECT_EQ(Base64::Encode({'f', 'o', 'o', 'b', 'a'}), "Zm9vYmE=");
    EXPECT_EQ(Base64::Encode({'f', 'o', 'o'}), "Zm9v");
    EXPECT_EQ(Base64::Decode("Zm9vYmE="), (std::vector<uint8_t>{'f', 'o', 'o', 'b', 'a'}));
    // Empty text is valid input and gives an empty vector, not an empty optional.
    EXPECT_EQ(Base64::Decode(""), std::vector<uint8_t>{});
    // Refused in turn: a length that is not a multiple of four, padding before a digit, padding
    // inside a group that is not the last, and a character outside the alphabet.
    EXPECT_FALSE(Base64::Decode("kA=").has_value());
    EXPECT_FALSE(Base64::Decode("k=A=").has_value());
    EXPECT_FALSE(Base64::Decode("kA==kA==").has_value());
    EXPECT_FALSE(Base64::Decode("k!==").has_value());
}

} // namespace
} // namespace Halvrek::Client
