/*
 * Checks reading and writing of JSON that may be broken: Parse gives an empty optional instead of
 * throwing, and GetOr falls back to its default when a member is missing, of another kind or out
 * of range for the asked type.
 */
#include <gtest/gtest.h>

#include "platform/Json.h"

namespace {

using platform::Json;

TEST(Json, ParseRefusesInvalidTextWithoutThrowing) {
    for (const char* text : {"", "{", "{\"a\":}", "nul", "[1,2", "{\"a\":1}}"}) {
        EXPECT_FALSE(Json::Parse(text).has_value()) << text;
    }
    ASSERT_TRUE(Json::Parse(R"({"time_zone":{"gmt_offset":3600}})").has_value());
    // A JSON null is valid text, so the optional holds a value, unlike after a failed parse.
    EXPECT_TRUE(Json::Parse("null").has_value());
}

TEST(Json, OptionalMembersReadTheirDefaultWhenMissingOrMistyped) {
    const auto reply = *Json::Parse(
        R"({"time_zone":{"gmt_offset":-18000},"location":{"is_eu":true,"geoname_id":"x"},"big":9999999999,"ratio":0.5,"name":"Oslo","neg":-3})");
    const nlohmann::json* zone = Json::Find(reply, "time_zone");
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(Json::GetOr(*zone, "gmt_offset", 0), -18000);
    EXPECT_EQ(Json::GetOr(*Json::Find(reply, "location"), "is_eu", false), true);
    EXPECT_EQ(Json::Get<int>(*Json::Find(reply, "location"), "geoname_id"), std::nullopt);  // text, not a number
    EXPECT_EQ(Json::GetOr(reply, "big", 7), 7);                                           // does not fit an int
    EXPECT_EQ(Json::GetOr<std::int64_t>(reply, "big", 0), 9999999999);
    // -3 is a whole number but has no unsigned form, so the default 1 comes back rather than a
    // wrapped value.
    EXPECT_EQ(Json::GetOr<unsigned>(reply, "neg", 1u), 1u);
    EXPECT_EQ(Json::GetOr(reply, "ratio", 0), 0);  // a fraction is no whole number
    EXPECT_DOUBLE_EQ(Json::GetOr(reply, "ratio", 0.0), 0.5);
    EXPECT_DOUBLE_EQ(Json::GetOr(reply, "neg", 0.0), -3.0);
    EXPECT_EQ(Json::GetOr<std::string>(reply, "name", ""), "Oslo");
    EXPECT_EQ(Json::GetOr<std::string>(reply, "ratio", "none"), "none");
    EXPECT_EQ(Json::GetOr(reply, "missing", 42), 42);
    EXPECT_EQ(Json::Find(reply, "missing"), nullptr);
    const nlohmann::json notAnObject = nlohmann::json::array({1, 2});
    EXPECT_EQ(Json::GetOr(notAnObject, "a", 5), 5);
}

TEST(Json, DumpReplacesInvalidUtf8) {
    // The byte 0xff occurs in no valid UTF-8 text, and nlohmann's own dump() throws on it by
    // default.
    const nlohmann::json value = {{"name", std::string("bad\xff")}};
    EXPECT_NO_THROW(Json::Dump(value));
    EXPECT_EQ(Json::Dump(nlohmann::json{{"a", 1}}), R"({"a":1})");
}

}  // namespace
