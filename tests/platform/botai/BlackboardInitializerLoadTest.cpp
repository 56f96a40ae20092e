// Loading blackboard initializers: typed values in file order, defaults, and refused faults.
#include <gtest/gtest.h>

#include "platform/botai/BlackboardInitializer.h"

namespace Halvrek::BotAI {
namespace {

using nlohmann::json;

TEST(BlackboardInitializerLoad, ReadsTypedValuesInOrder) {
    std::string error;
    // The last two entries have no value: an Entity may not have one, and other types then start
    // at zero. The rest cover a plain number, a raw fixed-point number and vectors written as
    // arrays.
    auto init = BlackboardInitializer::Load(json::parse(R"({"entries":[
        {"key":"IdOrder","type":"Integer","value":-4},
        {"key":"HasSoftOrder","type":"Boolean","value":true},
        {"key":"Rate","type":"FixedPoint","value":0.1},
        {"key":"Exact","type":"FixedPoint","value":{"Raw":-5}},
        {"key":"Flat","type":"Vector2","value":[1.5,-1]},
        {"key":"OrderTargetPosition","type":"Vector3","value":[1,2,3]},
        {"key":"TargetAttack","type":"Entity"},
        {"key":"Unset","type":"FixedPoint"}]})"),
                                            error);
    ASSERT_NE(init, nullptr) << error;
    const auto& e = init->Entries();
    ASSERT_EQ(e.size(), 8u);
    EXPECT_EQ(e[0].Key.Text(), "IdOrder");
    // The entry keeps both forms of its key: the text in Key and the id made from it in Value.Key.
    EXPECT_EQ(e[0].Value.Key, BlackboardKeyId("IdOrder"));
    EXPECT_EQ(e[0].Value.Type, BlackboardValueType::Integer);
    EXPECT_EQ(e[0].Value.As<int32_t>(), -4);
    EXPECT_TRUE(e[1].Value.As<bool>());
    // 0.1 * 65536 = 6553.6, and the fraction is cut off, not rounded up to 6554.
    EXPECT_EQ(e[2].Value.As<SimKit::FixedPoint>().RawValue, 6553);
    // A number given as Raw is taken as it stands, without scaling by 65536.
    EXPECT_EQ(e[3].Value.As<SimKit::FixedPoint>().RawValue, -5);
    EXPECT_EQ(e[4].Value.Type, BlackboardValueType::Vector2);
    // 1.5 * 65536 = 98304.
    EXPECT_EQ(e[4].Value.As<SimKit::FixedVector2>().X.RawValue, 98304);
    EXPECT_EQ(e[4].Value.As<SimKit::FixedVector2>().Y.RawValue, -65536);
    EXPECT_EQ(e[5].Value.As<SimKit::FixedVector3>().Z.RawValue, 3 * 65536);
    EXPECT_EQ(e[6].Value.Type, BlackboardValueType::Entity);
    EXPECT_TRUE(e[6].Value.As<SimKit::EntityHandle>().IsNone());
    EXPECT_EQ(e[7].Value.Type, BlackboardValueType::FixedPoint);
    // Without a value the entry still exists with its type, so later typed reads of the key find a
    // match.
    EXPECT_EQ(e[7].Value.As<SimKit::FixedPoint>().RawValue, 0);
}

TEST(BlackboardInitializerLoad, RefusesFaults) {
    // Each pair holds a text and a part of the message it must produce. All the texts are valid
    // JSON, so the refusal comes from Load and not from the parser. Misspelt members such as
    // 'vlaue' are faults too, not silently ignored.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"entries":[{"key":"A","type":"Float","value":1}]})", "key 'A': unknown type 'Float'"},
        {R"({"entries":[{"key":"A","type":"Entity","value":3}]})", "an Entity entry starts as none"},
        {R"({"entries":[{"key":"A","type":"Integer"},{"key":"A","type":"Boolean"}]})", "key 'A': the key is listed twice"},
        {R"({"entries":[{"key":"A","type":"Integer","value":"7"}]})", "key 'A' value: expects a 32-bit integer"},
        {R"({"entries":[{"key":"A","type":"Vector3","value":[1,2]}]})", "expects an array of 3 numbers"},
        {R"({"entries":[{"type":"Integer"}]})", "an entry needs a 'key'"},
        {R"({"entries":[{"key":"","type":"Integer"}]})", "the key must not be empty"},
        {R"({"entries":[{"key":"A","type":"Integer","vlaue":1}]})", "unknown member 'vlaue'"},
        {R"({"entrys":[]})", "unknown member 'entrys'"},
    };
    for (const auto& [text, expected] : cases) {
        // Declared inside the loop, so a message left from one case cannot satisfy the next.
        std::string error;
        EXPECT_EQ(BlackboardInitializer::Load(json::parse(text), error), nullptr) << text;
        EXPECT_NE(error.find(expected), std::string::npos) << text << " gave: " << error;
    }
}

}  // namespace
}  // namespace Halvrek::BotAI
