// The asset database, lookups by id and class, and the JSON loader.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <memory>
#include <string>

#include "ToySchema.h"
#include "platform/simkit/AssetLoader.h"

namespace Toy {
namespace {

// The JSON holds the number, not the name: "Kind": 1 loads as Spell.
enum class CardKind : int32_t { Troop = 0, Spell = 1 };

// Holds only the id; the asset is found when the reference is resolved against a database. The
// alias also declares CardSettings ahead of its definition, so the reference type can come first.
struct AssetRefCard {
    using AssetType = struct CardSettings;
    SimAssetId Id;
};

// Fields ties each JSON key to a member, and ClassName is the text that an entry's "class" must
// match.
struct CardSettings : AssetBase<CardSettings> {
    static constexpr std::string_view ClassName = "CardSettings";
    std::string Code;
    int32_t Mana = 0;
    CardKind Kind = CardKind::Troop;
    FixedPoint Weight;
    static constexpr auto Fields = FieldTable{Field{"Code", &CardSettings::Code}, Field{"Mana", &CardSettings::Mana},
                                              Field{"Kind", &CardSettings::Kind}, Field{"Weight", &CardSettings::Weight}};
};
// The table lists only what this class adds. Code, Mana and Weight of a squad card are filled
// through the table of its base.
struct SquadCardSettings : AssetBase<SquadCardSettings, CardSettings> {
    static constexpr std::string_view ClassName = "SquadCardSettings";
    FixedVector3 Offset;
    std::vector<int32_t> Grades;
    std::optional<std::string> Note;
    FrameBool Ranged;
    AssetRefCard Parent;
    static constexpr auto Fields =
        FieldTable{Field{"Offset", &SquadCardSettings::Offset}, Field{"Grades", &SquadCardSettings::Grades},
                   Field{"Note", &SquadCardSettings::Note}, Field{"Ranged", &SquadCardSettings::Ranged},
                   Field{"Parent", &SquadCardSettings::Parent}};
};
// An empty table is still a valid class: its entry below has neither "path" nor "data" and loads
// all the same.
struct AttackSettings : AssetBase<AttackSettings> {
    static constexpr std::string_view ClassName = "AttackSettings";
    static constexpr auto Fields = FieldTable{};
};

// Covers the accepted spellings: a key that no field claims is skipped, Weight is given once as a
// decimal and once as a raw value (98304 / 65536 = 1.5), a vector is an array of three numbers,
// and an id may be negative and wider than 32 bits.
constexpr std::string_view Content = R"({
  "assets": [
    { "id": 10, "class": "CardSettings", "path": "cards/fireball",
      "data": { "Code": "fireball", "Mana": 4, "Kind": 1, "Weight": 0.1, "Unknown": [1, 2] } },
    { "id": 11, "class": "SquadCardSettings", "path": "cards/knight",
      "data": { "Code": "knight", "Mana": 3, "Weight": { "Raw": 98304 }, "Offset": [1, -2.5, 0.5],
                "Grades": [1, 2, 3], "Note": null, "Ranged": true, "Parent": 10 } },
    { "id": -9000000000000, "class": "AttackSettings" }
  ]
})";

class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this fixture and is set globally, so TearDown has to remove it before
        // the fixture is destroyed. Only errors are kept, which lets the tests read an empty log
        // as "no error".
        SimLog::SetSink([this](LogLevel level, std::string_view, std::string_view m) {
            if (level == LogLevel::Error) log.emplace_back(m);
        });
        // The loader finds a class by its registered name; an entry of a class not registered is
        // refused as unknown.
        loader.RegisterClass<CardSettings>();
        loader.RegisterClass<SquadCardSettings>();
        loader.RegisterClass<AttackSettings>();
    }
    void TearDown() override { SimLog::SetSink(nullptr); }

    std::shared_ptr<const AssetDatabase> Load() {
        auto db = std::make_shared<AssetDatabase>();
        std::string error;
        // EXPECT rather than ASSERT, since ASSERT needs a function returning void. After a failed
        // load the caller therefore still gets a database, one without the assets.
        EXPECT_TRUE(loader.LoadText(Content, *db, error)) << error;
        return db;
    }
    std::vector<std::string> log;
    AssetLoader loader;
};

TEST_F(AssetsTest, LoadsFieldsOfTheClassAndItsBases) {
    auto db = Load();
    ASSERT_EQ(db->Count(), 3u);
    const auto* fireball = db->Find<CardSettings>(SimAssetId{10});
    ASSERT_NE(fireball, nullptr);
    EXPECT_EQ(fireball->Code, "fireball");
    EXPECT_EQ(fireball->Path, "cards/fireball");
    EXPECT_EQ(fireball->Kind, CardKind::Spell);
    EXPECT_EQ(fireball->Weight.RawValue, 6553);  // 0.1 * 65536 in single precision, truncated
    const auto* knight = db->Find<SquadCardSettings>(SimAssetId{11});
    ASSERT_NE(knight, nullptr);
    EXPECT_EQ(knight->Code, "knight");
    EXPECT_EQ(knight->Mana, 3);
    EXPECT_EQ(knight->Weight.RawValue, 98304);
    EXPECT_EQ(knight->Offset.X, FixedPoint::One);
    // -2.5 * 65536 = -163840, and 0.5 * 65536 = 32768 for Z.
    EXPECT_EQ(knight->Offset.Y.RawValue, -163840);
    EXPECT_EQ(knight->Offset.Z.RawValue, 32768);
    EXPECT_EQ(knight->Grades, (std::vector<int32_t>{1, 2, 3}));
    // A JSON null leaves the optional without a value.
    EXPECT_FALSE(knight->Note.has_value());
    EXPECT_TRUE(knight->Ranged);
    EXPECT_EQ(knight->Parent.Id, SimAssetId{10});
    EXPECT_NE(db->Find<AttackSettings>(SimAssetId{-9000000000000}), nullptr);
    EXPECT_TRUE(log.empty());
}

TEST_F(AssetsTest, FrameLookupsByIdAndClass) {
    auto ctx = MakeContext();
    ctx->SetAssets(Load());
    Frame f(ctx);
    // Derived classes count.
    const CardSettings* asCard = f.FindAsset<CardSettings>(SimAssetId{11});
    ASSERT_NE(asCard, nullptr);
    EXPECT_EQ(asCard->Class().Name, "SquadCardSettings");
    // The cast relies on the class name checked just above. Parent holds id 10, which resolves to
    // the fireball card.
    EXPECT_EQ(f.Assets().Resolve(static_cast<const SquadCardSettings*>(asCard)->Parent)->Code, "fireball");
    // The same object for every frame.
    Frame g = f;
    // Copying a frame shares the assets, so both frames return the same address.
    EXPECT_EQ(g.FindAsset<CardSettings>(SimAssetId{11}), asCard);
    EXPECT_TRUE(log.empty());

    // None: silent.
    EXPECT_EQ(f.FindAsset<CardSettings>(SimAssetId{}), nullptr);
    EXPECT_TRUE(log.empty());
    // Unknown id: logged with the id and the class asked for.
    EXPECT_EQ(f.FindAsset<CardSettings>(SimAssetId{999}), nullptr);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("999"), std::string::npos);
    EXPECT_NE(log[0].find("CardSettings"), std::string::npos);
    // Wrong class (a base looked up as a derived class, or an unrelated class): id, asked and actual class.
    log.clear();
    // Id 10 is exactly a CardSettings, so asking for the derived class must fail although the
    // reverse lookup succeeds.
    EXPECT_EQ(f.FindAsset<SquadCardSettings>(SimAssetId{10}), nullptr);
    EXPECT_EQ(f.FindAsset<AttackSettings>(SimAssetId{11}), nullptr);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find("10"), std::string::npos);
    EXPECT_NE(log[0].find("is a CardSettings, not a SquadCardSettings"), std::string::npos) << log[0];
    EXPECT_NE(log[1].find("is a SquadCardSettings, not a AttackSettings"), std::string::npos) << log[1];
}

// Small ids are looked up by index, others by search: both find exactly the ids added, the first of
// a repeated id stays, and ids next to the ones added find nothing.
TEST(AssetDatabaseTest, FindsEveryIdAddedAndNoOther) {
    AssetDatabase db;
    // 65535 and 65536 lie on either side of 2^16, 2^40 does not fit in 32 bits, and two ids are
    // negative.
    const int64_t ids[] = {1, 7, 65535, 65536, int64_t{1} << 40, -5, -9000000000000};
    for (const int64_t id : ids) {
        auto a = std::make_unique<AttackSettings>();
        a->Id = SimAssetId{id};
        // The path is made from the id, so a lookup that returns the wrong asset is noticed below.
        a->Path = "a" + std::to_string(id);
        EXPECT_TRUE(db.Add(std::move(a))) << id;
    }
    auto again = std::make_unique<AttackSettings>();
    again->Id = SimAssetId{7};
    again->Path = "again";
    // Id 7 is taken. The loop below still expects the path "a7" for it, so the refused asset must
    // not replace the first.
    EXPECT_FALSE(db.Add(std::move(again)));
    EXPECT_FALSE(db.Add(std::make_unique<AttackSettings>()));  // id 0
    EXPECT_EQ(db.Count(), std::size(ids));
    for (const int64_t id : ids) {
        const SimAsset* found = db.FindAny(SimAssetId{id});
        ASSERT_NE(found, nullptr) << id;
        EXPECT_EQ(found->Path, "a" + std::to_string(id));
        EXPECT_EQ(db.Find<AttackSettings>(SimAssetId{id}), found);
    }
    // Probes the gaps and direct neighbours of the added ids and both ends of the 64-bit range.
    for (const int64_t id : {int64_t{0}, int64_t{2}, int64_t{6}, int64_t{8}, int64_t{65534}, int64_t{65537}, int64_t{1} << 20,
                             (int64_t{1} << 40) + 1, int64_t{-4}, INT64_MAX, INT64_MIN}) {
        EXPECT_EQ(db.FindAny(SimAssetId{id}), nullptr) << id;
    }
}

// Without a database a lookup acts like one that finds nothing: the empty id stays silent, while a
// real id logs an error.
TEST_F(AssetsTest, FrameWithoutDatabase) {
    Frame f(MakeContext());
    EXPECT_EQ(f.FindAsset<CardSettings>(SimAssetId{}), nullptr);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(f.FindAsset<CardSettings>(SimAssetId{5}), nullptr);
    EXPECT_EQ(log.size(), 1u);
}

// Loading is all or nothing. In the case with a repeated id the first entry is valid, yet the
// count must stay 0, so nothing may be added before the whole file has passed.
TEST_F(AssetsTest, BadFilesAddNothingAndNameTheAsset) {
    struct Case {
        const char* json;
        const char* expect;
    };
    // Each expected text is only a part of the message. 5000000000 is above the int32_t limit of
    // 2147483647. A 64-bit raw value with 16 fraction bits reaches about 1.4e14, so -2e14 is
    // refused, and 1e39 is beyond even the range of a float.
    const Case cases[] = {
        {"{ not json", "not valid JSON"},
        {R"({"things": []})", "\"assets\" array"},
        {R"({"assets": [{"class": "CardSettings"}]})", "needs \"id\""},
        {R"({"assets": [{"id": 0, "class": "CardSettings"}]})", "non-zero"},
        {R"({"assets": [{"id": 1.5, "class": "CardSettings"}]})", "non-zero"},
        {R"({"assets": [{"id": 1, "class": "Nope"}]})", "unknown class"},
        {R"({"assets": [{"id": 1, "class": "CardSettings"}, {"id": 1, "class": "CardSettings"}]})", "already taken"},
        {R"({"assets": [{"id": 2, "class": "CardSettings", "data": {"Mana": "three"}}]})", "Mana: expected an integer"},
        {R"({"assets": [{"id": 2, "class": "CardSettings", "data": {"Mana": 5000000000}}]})", "out of range"},
        {R"({"assets": [{"id": 2, "class": "SquadCardSettings", "data": {"Offset": [1, 2]}}]})", "Offset"},
        {R"({"assets": [{"id": 2, "class": "SquadCardSettings", "path": "x", "data": {"Code": 7}}]})", "(id 2, SquadCardSettings 'x'): Code"},
        // Too large for a fixed-point value: refused, not clamped to the largest one.
        {R"({"assets": [{"id": 2, "class": "CardSettings", "path": "w", "data": {"Weight": 1e39}}]})", "'w'): Weight: decimal outside"},
        {R"({"assets": [{"id": 2, "class": "CardSettings", "data": {"Weight": -2e14}}]})", "Weight: decimal outside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        AssetDatabase db;
        std::string error;
        EXPECT_FALSE(loader.LoadText(c.json, db, error));
        EXPECT_NE(error.find(c.expect), std::string::npos) << error;
        EXPECT_EQ(db.Count(), 0u);
    }
    // An id already in the database is refused too.
    AssetDatabase db;
    std::string error;
    ASSERT_TRUE(loader.LoadText(Content, db, error));
    // The earlier content must survive a refused load, so the count stays at 3.
    EXPECT_FALSE(loader.LoadText(R"({"assets": [{"id": 10, "class": "CardSettings"}]})", db, error));
    EXPECT_EQ(db.Count(), 3u);
    EXPECT_FALSE(loader.LoadFile("/nonexistent/file.json", db, error));
}

// The scaled value is cut towards zero: 0.1 * 65536 = 6553.6 gives 6553, and -0.1 gives -6553, not
// -6554. 1e-9 scales to far less than 1 and becomes 0, while 100000 gives a raw value that needs
// more than 32 bits.
TEST(FixedFromDecimal, SinglePrecisionRule) {
    struct Case {
        double in;
        int64_t raw;
    };
    const Case cases[] = {{0.1, 6553}, {-0.1, -6553}, {1.0, 65536}, {2.5, 163840}, {0.0, 0}, {1e-9, 0}, {100000.0, 6553600000}};
    for (const Case& c : cases) EXPECT_EQ(JsonRead::FixedFromDecimal(c.in).RawValue, c.raw) << c.in;
}

}  // namespace
}  // namespace Toy
