#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "stage/Json.h"

namespace rudi {
namespace {

std::vector<std::string> keysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

// Objects keep their keys in the order written, through growing, replacing and erasing, and what they held before
// they grew is still whole after.
TEST(Json, ObjectsKeepTheOrderWrittenAndTheirValuesAsTheyGrow) {
    Json object = Json::parse(R"({"zebra": 1, "apple": {"children": [1, 2, 3]}, "mango": "m"})");
    for (int i = 0; i < 40; ++i) object["key" + std::to_string(i)] = i;
    EXPECT_EQ(object["apple"]["children"], Json::parse("[1, 2, 3]"));
    EXPECT_EQ(keysOf(object).front(), "zebra");
    EXPECT_EQ(keysOf(object).at(2), "mango");
    EXPECT_EQ(keysOf(object).back(), "key39");

    object["zebra"] = "striped";  // replacing keeps the place
    EXPECT_EQ(keysOf(object).front(), "zebra");
    EXPECT_FALSE(object.emplace("mango", "other").second);
    EXPECT_EQ(object["mango"], "m");

    EXPECT_EQ(object.erase("apple"), 1U);
    EXPECT_EQ(object.erase("absent"), 0U);
    EXPECT_EQ(keysOf(object).at(1), "mango");
    EXPECT_EQ(object.size(), 42U);
    EXPECT_EQ(Json::parse(object.dump()), object);
    EXPECT_THROW((void)std::as_const(object).at("absent"), nlohmann::json::out_of_range);
}

}  // namespace
}  // namespace rudi
