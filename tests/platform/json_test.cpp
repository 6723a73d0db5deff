/*
 * Checks what Json returns for values that are missing or of the wrong type, where it reports
 * errors, and how it writes text.
 */
#include "platform/json.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

TEST(Json, GivesTheFallbackForWhatIsMissingOrOfAnotherType) {
    const Json json = Json::Parse(R"({"size": [3, 4.5], "name": "Phỏm", "huge": 1e300})").value();
    EXPECT_EQ(json["size"][0].AsInt(), 3);
    EXPECT_EQ(json["size"][1].AsFloat(), 4.5f);
    EXPECT_EQ(json["name"].AsString(), "Phỏm");

    EXPECT_EQ(json["size"][2].AsInt(7), 7);
    EXPECT_EQ(json["name"].AsInt(7), 7);
    // A number, but too large for an int, so the fallback is returned here too.
    EXPECT_EQ(json["huge"].AsInt(7), 7);
    EXPECT_EQ(json["none"]["deeper"][0].AsString("x"), "x");
    EXPECT_TRUE(json["name"].Items().empty());
    EXPECT_TRUE(json["size"].Members().empty());
}

TEST(Json, SaysWhereATextIsBroken) {
    std::string error;
    // The stray comma follows the line break, so lines are counted from 1.
    EXPECT_FALSE(Json::Parse("{\n\"a\": ,}", &error));
    EXPECT_THAT(error, testing::StartsWith("line 2"));
    EXPECT_FALSE(Json::ParseFile("/no/such.json", &error));
    EXPECT_THAT(error, testing::HasSubstr("/no/such.json"));
}

TEST(Json, DumpsInOrderAndMendsCutText) {
    const Json json =
        Json::Object({{"ok", true}, {"at", Json::Array({1, 2.5, {}})}, {"text", "Sâm \xE1\xBB"}});
    // The text ends with two bytes of an unfinished UTF-8 character, and each becomes a question
    // mark.
    EXPECT_EQ(json.Dump(), R"({"ok":true,"at":[1,2.5,null],"text":"Sâm ??"})");
}

}  // namespace
}  // namespace platform
