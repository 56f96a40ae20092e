// The store keeps a model as one row per member: approvals write the members a command changed, and what is
// read back is the model the client holds; an older database's models become pieces; a damaged row fails.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "meta/model/MetaModel.h"
#include "meta/model/commands/CommandArguments.h"
#include "meta/model/commands/CommandsFactory.h"
#include "meta/model/random/MetaRandom.h"
#include "meta/model/random/RandomExtensions.h"
#include "meta/model/serialization/CommandTransaction.h"
#include "meta/model/serialization/MessagePackInit.h"
#include "meta/rules/commands/MetaCommandTable.h"
#include "meta/rules/commands/dailylogin/CheckDailyLoginRewardsCommand.h"
#include "meta/rules/commands/emoji/SetEmojiCurrentDeckIdCommand.h"
#include "meta/rules/commands/nations/AddRatingNationMetaCommand.h"
#include "meta/rules/commands/resources/AddBooksMetaCommand.h"
#include "meta/rules/commands/resources/AddExperienceCommand.h"
#include "meta/rules/commands/resources/AddGemsCommand.h"
#include "meta/rules/commands/resources/AddGoldCommand.h"
#include "meta/rules/commands/shop/UpdateShopStateCommand.h"
#include "meta/rules/commands/triggers/AddGameTriggerCommand.h"
#include "meta/rules/commands/triggers/NoticeChangeNameViewedCommand.h"
#include "meta/rules/loader/BuiltInGameSettings.h"
#include "meta/rules/quests/QuestSettingsTypes.h"
#include "meta/rules/settings/chests/ChestSettingsTypes.h"
#include "meta/model/quests/QuestStateTypes.h"
#include "platform/msgpack/DateTime.h"
#include "platform/msgpack/MessagePackSerializer.h"
#include "server/MetaService.h"
#include "server/ServerStore.h"

namespace Halvrek::Server {
namespace {

using SharedLogic::GameSettingsModels::GameSettings;
using SharedLogic::MetaModels::CommandArgs;
using SharedLogic::MetaModels::CommandTransaction;
using SharedLogic::MetaModels::MetaModel;
namespace Args = SharedLogic::MetaModels::CommandArguments;
namespace Commands = SharedLogic::MetaModels::Commands;

// Loads the settings on the first call and shares that one object with later callers, who get a
// const reference and copy it if they need their own. If loading throws, the static stays unset
// and the next call tries again.
const GameSettings& BuiltInSettings() {
    static const GameSettings settings = [] {
        // Another test in the same program may have initialised the serializer already, so this is
        // done once. The three type sets are registered before Initialize, and all of it comes
        // before the settings are loaded.
        if (!SharedLogic::MessagePackInit::IsInitialized()) {
            SharedLogic::Quests::QuestStateTypes::AddToSerializerSetUp();
            SharedLogic::GameSettingsModels::ChestSettingsTypes::AddToSerializerSetUp();
            SharedLogic::GameSettingsModels::Quest::QuestSettingsTypes::AddToSerializerSetUp();
            SharedLogic::MessagePackInit::Initialize();
        }
        auto loaded = SharedLogic::Settings::BuiltInGameSettings::Load();
        if (!loaded.Settings) throw std::runtime_error("no built-in settings");
        return std::move(*loaded.Settings);
    }();
    return settings;
}

// The database file as another program sees it, for what the store's interface does not show.
class RawDatabase {
public:
    // SQLite creates the file if there is none, which the older database's test relies on: it
    // writes its table before any store has opened the path.
    explicit RawDatabase(const std::filesystem::path& path) {
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) throw std::runtime_error("cannot open the database");
        // A store usually has the same file open, so a locked database is waited for, up to 5
        // seconds, before a statement fails.
        sqlite3_busy_timeout(db_, 5000);
    }
    ~RawDatabase() { sqlite3_close(db_); }
    // A copy would hold the same handle, and both destructors would close it.
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    // Runs each statement in the string, one after the other; the case that swaps two pieces needs
    // two. A failure throws with SQLite's message and the SQL, so a mistyped statement cannot pass
    // for a damaged model.
    void Exec(const std::string& sql) {
        char* error = nullptr;
        const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error);
        // Copied before the buffer is freed. On success the pointer is still null, which
        // sqlite3_free accepts.
        const std::string message = error ? error : "";
        sqlite3_free(error);
        if (rc != SQLITE_OK) throw std::runtime_error(message + " in " + sql);
    }
    // The first column of every row, as integers.
    std::vector<int64_t> Ints(const std::string& sql) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string(sqlite3_errmsg(db_)) + " in " + sql);
        std::vector<int64_t> out;
        while (sqlite3_step(stmt) == SQLITE_ROW) out.push_back(sqlite3_column_int64(stmt, 0));
        sqlite3_finalize(stmt);
        return out;
    }
    // Writes a row in the older layout, with the whole model in one blob. The table must exist
    // already.
    void PutOldModel(const std::string& userId, const std::vector<uint8_t>& bytes, int64_t version, int64_t approved) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db_, "INSERT INTO models (user_id, bytes, version, approved) VALUES (?, ?, ?, ?)", -1, &stmt, nullptr);
        // SQLITE_TRANSIENT makes SQLite take its own copy of the data while binding.
        sqlite3_bind_text(stmt, 1, userId.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_blob(stmt, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(stmt, 3, version);
        sqlite3_bind_int64(stmt, 4, approved);
        const int rc = sqlite3_step(stmt);
        sqlite3_finalize(stmt);
        // An insert returns no rows, so a successful step ends with SQLITE_DONE at once.
        if (rc != SQLITE_DONE) throw std::runtime_error("cannot write an old model row");
    }

private:
    sqlite3* db_ = nullptr;
};

// A player's client: its copy of the model, whose factory runs each command as the client's rules do.
struct Client {
    // A copy of its own, whose address goes to the factory; the client therefore has to stay where
    // it was built.
    GameSettings settings = BuiltInSettings();
    ModelSession session;
    MetaModel model;
    // Declared last so that it is destroyed first, while the model and settings it was built on
    // still exist.
    std::unique_ptr<SharedLogic::MetaModels::CommandsFactory> factory;

    // Loading through the service also leaves a model in the store: a new player has one to read
    // straight afterwards, and a migrated player's version goes up by one.
    Client(MetaService& service, std::string userId) : session(std::move(userId)) {
        model = Wire::MessagePackSerializer::Deserialize<MetaModel>(service.LoadMetaModel(session));
        factory = std::make_unique<SharedLogic::MetaModels::CommandsFactory>(model, &settings,
                                                                              SharedLogic::MetaModels::MetaCommandTable());
    }
    // The command run on the client's model, as the transaction it sends.
    CommandTransaction Run(std::string_view type, CommandArgs args) {
        // The transaction starts without a result hash and gets the one from the client's own run.
        // Running it changes the client's model, so commands must be run in the order in which
        // they are sent.
        CommandTransaction t(std::string(type), std::move(args), std::nullopt);
        t.resultHash = factory->ExecuteCommand(t, false);
        return t;
    }
};

class ModelPiecesTest : public ::testing::Test {
protected:
    ModelPiecesTest() {
        // A random name keeps test programs that run at the same time out of each other's
        // databases.
        std::random_device seed;
        folder = std::filesystem::temp_directory_path() / ("halvrek-pieces-test-" + std::to_string(seed()));
        std::filesystem::create_directories(folder);
    }
    ~ModelPiecesTest() override {
        // The service was built on a reference to the store, so it goes first; the store follows,
        // and then the folder with the database. The error code overload keeps a failed removal
        // from throwing out of the destructor.
        service.reset();
        store.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    // Opens the database, or opens it again to show what the file itself holds. The service is
    // dropped first because it refers to the store being replaced. The new store is built before
    // the assignment destroys the old one, so for a moment both have the file open.
    void Open() {
        service.reset();
        store = std::make_unique<ServerStore>(Path());
        service = std::make_unique<MetaService>(*store, BuiltInSettings(), MetaServiceOptions{}, nullptr);
    }
    [[nodiscard]] std::filesystem::path Path() const { return folder / "server.db"; }
    // The pieces the save of `version` wrote.
    std::vector<int64_t> WrittenAt(const std::string& userId, int64_t version) {
        // Pieces are numbered from 0, and the row with piece -1 is the model's head. The head is
        // left out because the tests compare this list with the members that changed.
        RawDatabase raw(Path());
        return raw.Ints("SELECT piece FROM model_rows WHERE piece >= 0 AND user_id = '" + userId +
                        "' AND written = " + std::to_string(version) + " ORDER BY piece");
    }
    // Sends the batch as serialized bytes, as a client would, and shows the service's reason if it
    // is refused. The result is returned too, so that a test can stop there instead of comparing
    // models that have already parted.
    bool Approve(Client& c, const std::vector<CommandTransaction>& batch) {
        std::string reason;
        const auto argument = Wire::MessagePackSerializer::Serialize(batch);
        const bool approved = service->ApproveCommands(c.session, argument, false, reason) == MetaService::Approval::Approved;
        EXPECT_TRUE(approved) << reason;
        return approved;
    }

    std::filesystem::path folder;
    std::unique_ptr<ServerStore> store;
    std::unique_ptr<MetaService> service;
};

std::vector<uint8_t> NewPlayersModel() {
    MetaModel model(BuiltInSettings());
    // A fixed seed, with the random state a new generator of that seed has, so that this part of
    // the model is the same on each call.
    model.randomSeed = 4242;
    model.lastRandomState = SharedLogic::RandomExtensions::GetState(SharedLogic::MetaRandom(model.randomSeed));
    return Wire::MessagePackSerializer::Serialize(model);
}

// Which pieces differ between two models' bytes, split as the store splits them.
std::vector<int64_t> ChangedPieces(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after) {
    // Pieces are compared by index, which means the same member on both sides as long as the
    // counts agree. That expectation does not end the test, so the loop stops at the shorter list.
    const ModelWrite a = WholeModelWrite(before), b = WholeModelWrite(after);
    EXPECT_EQ(a.pieceCount, b.pieceCount);
    std::vector<int64_t> changed;
    for (size_t i = 0; i < a.pieces.size() && i < b.pieces.size(); ++i)
        if (a.pieces[i].bytes != b.pieces[i].bytes) changed.push_back(static_cast<int64_t>(i));
    return changed;
}

TEST_F(ModelPiecesTest, ASaveAfterEachKindOfCommandWritesTheChangedMembersAndReadsBackTheClientsModel) {
    Open();
    Client c(*service, "u-pieces");
    // Taken once, so the commands that carry a time all carry the same one.
    const auto now = Wire::DateTime::UtcNow();
    struct Case {
        const char* name;
        // A function and not a finished batch: running a command changes the client's model and
        // yields a hash of the result, so each batch has to be made when its turn comes, after the
        // earlier ones.
        std::function<std::vector<CommandTransaction>(Client&)> batch;
        bool changes = true;
    };
    const std::vector<Case> cases = {
        {"gold", [](Client& k) { return std::vector{k.Run(Commands::AddGoldCommand::CommandTypeName, Args::Args(Commands::RewardSource::Shop, int32_t{120}))}; }},
        {"gems", [](Client& k) { return std::vector{k.Run(Commands::AddGemsCommand::CommandTypeName, Args::Args(Commands::RewardSource::Shop, int32_t{7}))}; }},
        {"experience", [](Client& k) { return std::vector{k.Run(Commands::AddExperienceCommand::CommandTypeName, Args::Args(int32_t{40}))}; }},
        {"books", [](Client& k) { return std::vector{k.Run(Commands::Books::AddBooksMetaCommand::CommandTypeName, Args::Args(int32_t{1}, int32_t{3}))}; }},
        {"nation rating without a nation (no change)", [](Client& k) { return std::vector{k.Run(Commands::Nations::AddRatingNationMetaCommand::CommandTypeName, Args::Args(int32_t{15}))}; }, false},
        {"the daily login rewards", [now](Client& k) { return std::vector{k.Run(Commands::DailyLogins::CheckDailyLoginRewardsCommand::CommandTypeName, Args::Args(now, int32_t{1}))}; }},
        {"a notice viewed", [](Client& k) { return std::vector{k.Run(Commands::NoticeChangeNameViewedCommand::CommandTypeName, Args::Args())}; }},
        {"a game trigger", [now](Client& k) { return std::vector{k.Run(SharedLogic::Common::AddGameTriggerCommand::CommandTypeName, Args::Args(std::string("pieces-test"), now))}; }},
        {"the shop's state", [now](Client& k) { return std::vector{k.Run(Commands::Shop::UpdateShopStateCommand::CommandTypeName, Args::Args(now))}; }},
        {"a notice viewed again (no change)", [](Client& k) { return std::vector{k.Run(Commands::NoticeChangeNameViewedCommand::CommandTypeName, Args::Args())}; }, false},
        {"a batch over several members",
         [](Client& k) {
             // A braced list is evaluated from left to right, so the client runs the gold, the
             // experience and the deck in the order in which the batch holds them.
             return std::vector{k.Run(Commands::AddGoldCommand::CommandTypeName, Args::Args(Commands::RewardSource::Shop, int32_t{5})),
                                k.Run(Commands::AddExperienceCommand::CommandTypeName, Args::Args(int32_t{3})),
                                k.Run(Commands::Emoji::SetEmojiCurrentDeckIdCommand::CommandTypeName, Args::Args(int32_t{1}))};
         }},
    };
    // Building the client has already stored a model, which is what the first case is compared
    // with.
    std::vector<uint8_t> before = store->LoadModel(c.session.UserId())->bytes;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ASSERT_TRUE(Approve(c, k.batch(c)));
        const auto stored = store->LoadModel(c.session.UserId());
        ASSERT_TRUE(stored);
        const std::vector<uint8_t> client = Wire::MessagePackSerializer::Serialize(c.model);
        // Equal bytes mean that the service, running the commands itself, arrived at the client's
        // model, and that the pieces join up to exactly that.
        EXPECT_EQ(stored->bytes, client);
        // Only the members whose bytes changed were written with the version.
        const auto changed = ChangedPieces(before, stored->bytes);
        // A command without effect must leave this list empty, as no piece's bytes differ. The
        // next line checks that the case is of the kind it claims to be, so an unexpected no-op
        // cannot pass with two empty lists.
        EXPECT_EQ(WrittenAt(c.session.UserId(), stored->version), changed);
        EXPECT_EQ(!changed.empty(), k.changes);
        before = stored->bytes;
    }
    // The file holds it: a store opened afterwards reads the same model, and the client goes on from it.
    const auto last = store->LoadModel(c.session.UserId());
    // The client and its session live on; the store and the service are new and know just what the
    // file holds.
    Open();
    EXPECT_EQ(store->LoadModel(c.session.UserId())->bytes, last->bytes);
    EXPECT_EQ(store->LoadModel(c.session.UserId())->version, last->version);
    ASSERT_TRUE(Approve(c, {c.Run(Commands::AddGoldCommand::CommandTypeName, Args::Args(Commands::RewardSource::Shop, int32_t{1}))}));
    EXPECT_EQ(store->LoadModel(c.session.UserId())->bytes, Wire::MessagePackSerializer::Serialize(c.model));
}

TEST_F(ModelPiecesTest, AnOlderDatabasesModelsBecomePiecesThatReadBackTheSame) {
    const std::vector<uint8_t> bytes = NewPlayersModel();
    const std::vector<uint8_t> odd{1, 2, 3};  // not a map: kept as one piece
    {
        // The raw connection is closed at the end of this block, before the store opens the file
        // and converts it.
        RawDatabase raw(Path());
        raw.Exec("CREATE TABLE models (user_id TEXT PRIMARY KEY, bytes BLOB NOT NULL, version INTEGER NOT NULL, "
                 "approved INTEGER NOT NULL)");
        raw.PutOldModel("u-old", bytes, 7, 12);
        raw.PutOldModel("u-odd", odd, 2, 0);
    }
    Open();
    // The first round looks at the database just converted; the second, after the Open at the end
    // of the first, at one with nothing left to convert. Both must read the same bytes, versions
    // and approval counts.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening == 0 ? "migrated" : "opened again");
        const auto old = store->LoadModel("u-old");
        ASSERT_TRUE(old);
        EXPECT_EQ(old->bytes, bytes);
        EXPECT_EQ(old->version, 7);
        EXPECT_EQ(old->approvedTransactions, 12);
        EXPECT_EQ(store->ModelVersion("u-old"), 7);
        EXPECT_EQ(store->LoadModel("u-odd")->bytes, odd);
        EXPECT_EQ(store->LoadModel("u-odd")->version, 2);
        RawDatabase raw(Path());
        // The old table is gone after the conversion, so a later opening cannot convert it again
        // over newer pieces.
        EXPECT_TRUE(raw.Ints("SELECT 1 FROM sqlite_master WHERE name = 'models'").empty());
        EXPECT_EQ(raw.Ints("SELECT count(*) FROM model_rows WHERE piece >= 0 AND user_id = 'u-old'"),
                  std::vector<int64_t>{int64_t{WholeModelWrite(bytes).pieceCount}});
        // Guards the check above: a model kept as one large piece would also match its own count,
        // but would not show that it was split.
        EXPECT_GT(WholeModelWrite(bytes).pieceCount, 20u);
        EXPECT_EQ(raw.Ints("SELECT count(*) FROM model_rows WHERE piece >= 0 AND user_id = 'u-odd'"), std::vector<int64_t>{1});
        Open();
    }
    // The migrated player plays on: the model is delivered and approvals are stored on it.
    Client c(*service, "u-old");
    // Delivering the model to the client saved it once, on top of the version 7 that was carried
    // over.
    EXPECT_EQ(store->ModelVersion("u-old"), 8);
    ASSERT_TRUE(Approve(c, {c.Run(Commands::AddGoldCommand::CommandTypeName, Args::Args(Commands::RewardSource::Shop, int32_t{9}))}));
    EXPECT_EQ(store->LoadModel("u-old")->bytes, Wire::MessagePackSerializer::Serialize(c.model));
    // The approval count also carries on from the old row: 12 and the one just made.
    EXPECT_EQ(store->LoadModel("u-old")->approvedTransactions, 13);
}

TEST_F(ModelPiecesTest, ADamagedOrMissingPieceFailsTheLoadWithoutGivingAnotherModel) {
    const std::vector<uint8_t> bytes = NewPlayersModel();
    const uint32_t count = WholeModelWrite(bytes).pieceCount;
    const std::string last = std::to_string(count - 1);
    struct Case {
        const char* name;
        std::string damage;  // SQL, with USER for the player's id
        std::string says;
    };
    // Each text names the check expected to refuse the load. For the swap, 3 - piece exchanges 1
    // and 2, and the detour over 1000 keeps a row from taking a number still in use: 1 goes to
    // 1002 and then 2. Both rows keep their bytes and checksums and must still be refused in the
    // wrong place. The last case alters the head row alone, which is checked as well.
    const std::vector<Case> cases = {
        {"a piece deleted", "DELETE FROM model_rows WHERE user_id = USER AND piece = 3", "piece 3 of " + std::to_string(count) + " is missing"},
        {"the last piece deleted", "DELETE FROM model_rows WHERE user_id = USER AND piece = " + last, "piece " + last + " of"},
        {"every piece deleted", "DELETE FROM model_rows WHERE user_id = USER AND piece >= 0", "piece 0 of"},
        {"a piece's bytes altered", "UPDATE model_rows SET bytes = bytes || x'c0' WHERE user_id = USER AND piece = 5", "piece 5 is not what was written"},
        {"two pieces swapped", "UPDATE model_rows SET piece = 3 - piece + 1000 WHERE user_id = USER AND piece IN (1, 2); "
                                "UPDATE model_rows SET piece = piece - 1000 WHERE piece >= 1000", "is not what was written"},
        {"a piece past the count", "INSERT INTO model_rows SELECT user_id, piece + 1, bytes, written, checksum, 0, 0 FROM model_rows WHERE user_id = USER AND piece = " + last, "past its"},
        {"the count raised", "UPDATE model_rows SET pieces = pieces + 1 WHERE user_id = USER AND piece = -1", "of " + std::to_string(count + 1) + " is missing"},
        {"the head deleted", "DELETE FROM model_rows WHERE user_id = USER AND piece = -1", "it has no head row"},
        {"the version set back", "UPDATE model_rows SET written = written - 1 WHERE user_id = USER AND piece = -1", "is not what was written"},
    };
    Open();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        // Each case has its own player, so the damage done by one cannot cause another's error.
        const std::string user = "u-damaged-" + std::to_string(i);
        ASSERT_TRUE(store->SaveModel(user, bytes, 0, 0));
        // Shows that the model loads before it is damaged, so the failure below comes from the
        // damage.
        ASSERT_EQ(store->LoadModel(user)->bytes, bytes);
        std::string sql = cases[i].damage;
        // Replaces the first USER only, so a script may name the player once. The swap's second
        // statement does without it, as no other rows have piece numbers from 1000 up.
        sql.replace(sql.find("USER"), 4, "'" + user + "'");
        // The temporary closes its connection at the end of this statement. The store stays open
        // throughout, so its next load has to notice a change made behind its back.
        RawDatabase(Path()).Exec(sql);
        try {
            (void)store->LoadModel(user);
            ADD_FAILURE() << "the damaged model loaded";
        } catch (const StoreError& e) {
            // Two checks on the message: that it speaks of damage, and that it gives this case's
            // reason and not another one's. An exception of another type is not caught here and
            // fails the test.
            EXPECT_NE(std::string(e.what()).find("damaged"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(cases[i].says), std::string::npos) << e.what();
        }
    }
}

TEST_F(ModelPiecesTest, ASaveOfSomePiecesMustFitTheStoredModel) {
    Open();
    const std::vector<uint8_t> bytes = NewPlayersModel();
    const ModelWrite whole = WholeModelWrite(bytes);
    // A partial write: the full piece count, piece 4 alone, and false for not being a whole save.
    ModelWrite some{whole.pieceCount, {whole.pieces[4]}, false};
    // No model to change yet.
    EXPECT_THROW((void)store->SaveModelPieces("u-some", some, 0, 1), StoreError);
    // Version 0 stands for no model, so the refused write left nothing behind. The whole save
    // after it is the first to be stored and returns version 1.
    EXPECT_EQ(store->ModelVersion("u-some"), 0);
    ASSERT_EQ(store->SaveModelPieces("u-some", whole, 0, 0), std::optional<int64_t>(1));
    struct Case {
        const char* name;
        ModelWrite write;
    };
    // Pieces are numbered from 0, so the piece count itself is the first number out of range. The
    // third write carries the same lone piece as the fitting one further down, but claims to be
    // whole.
    const Case refused[] = {
        {"another piece count", ModelWrite{whole.pieceCount + 1, {whole.pieces[4]}, false}},
        {"a piece past the count", ModelWrite{whole.pieceCount, {ModelPiece{whole.pieceCount, {0xc0}}}, false}},
        {"a whole save lacking pieces", ModelWrite{whole.pieceCount, {whole.pieces[4]}, true}},
    };
    for (const Case& k : refused) {
        SCOPED_TRACE(k.name);
        // The numbers 1, 1 are the ones the fitting write succeeds with below, so the refusal must
        // come from the write's shape. Afterwards both the bytes and the version are as before,
        // with nothing half written.
        EXPECT_THROW((void)store->SaveModelPieces("u-some", k.write, 1, 1), StoreError);
        EXPECT_EQ(store->LoadModel("u-some")->bytes, bytes);
        EXPECT_EQ(store->ModelVersion("u-some"), 1);
    }
    // A fitting one changes that piece alone.
    ModelWrite fits = some;
    // Piece 4 keeps its number and takes the bytes of piece 5, which makes the change easy to find
    // in the result.
    fits.pieces[0].bytes = whole.pieces[5].bytes;
    ASSERT_EQ(store->SaveModelPieces("u-some", fits, 1, 1), std::optional<int64_t>(2));
    std::vector<uint8_t> expected;
    // A model's bytes are its pieces joined in order, so the expected model is the old one with
    // piece 5's bytes in place 4 as well as in place 5.
    for (uint32_t i = 0; i < whole.pieceCount; ++i) {
        const auto& piece = whole.pieces[i == 4 ? 5 : i].bytes;
        expected.insert(expected.end(), piece.begin(), piece.end());
    }
    EXPECT_EQ(store->LoadModel("u-some")->bytes, expected);
    // Version 2 is on piece 4 alone; the other pieces keep the version that wrote them.
    EXPECT_EQ(WrittenAt("u-some", 2), std::vector<int64_t>{4});
}

}  // namespace
}  // namespace Halvrek::Server
