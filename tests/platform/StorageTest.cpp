/*
 * Tests KeyValueStore on top of FileStorage in a scratch folder. Values must survive a round trip,
 * a failed write must leave the old ones readable, and damaged text must read as null, unlike a
 * missing file, which reads as an empty object.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <nlohmann/json.hpp>

#include "harness/ScratchFolder.h"
#include "platform/FileStorage.h"
#include "stage/KeyValueStore.h"

namespace rudi {
namespace {

class Store : public testing::Test {
protected:
    ScratchFolder folder;
    FileStorage storage{folder.path};
    KeyValueStore store{storage, "slot"};
};

TEST_F(Store, ValuesComeBackWithTheirKinds) {
    EXPECT_EQ(store.read(), Json::object());
    const Json values = {{"whole", 3}, {"real", 3.0}, {"flag", true}, {"none", nullptr}, {"list", {"a", 0.1}}};
    ASSERT_TRUE(store.flush(values));
    EXPECT_TRUE(std::filesystem::exists(folder.path / "slot.json"));
    // Compared as text because the JSON library holds 3 and 3.0 equal, while their dumps differ.
    EXPECT_EQ(store.read().dump(), values.dump());
}

TEST_F(Store, AWriteThatRunsOutOfRoomSaysSoAndKeepsTheOldValues) {
    ASSERT_TRUE(store.flush({{"money", 1}}));
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit tight{100, before.rlim_max};
    // Exceeding the file size limit raises this signal, which by default ends the process;
    // ignored, the write fails with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool flushed = store.flush({{"money", std::string(1000, '9')}});
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(flushed);
    EXPECT_EQ(store.read(), (Json{{"money", 1}}));
    // A single entry means that the failed write left no partial file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 1);
    EXPECT_FALSE(FileStorage(folder.path / "missing").replace("slot", "{}"));
}

TEST_F(Store, WhatIsNoFlatObjectReadsAsDamaged) {
    // Well-formed but nested 100000 deep, which could exhaust the stack of a recursive reader.
    const std::string deep = "{\"money\":" + std::string(100000, '[') + std::string(100000, ']') + ",\"a\":1}";
    for (const std::string& text : {std::string(), std::string("{\"money\": 1"), std::string("[1]"), deep}) {
        folder.write("slot.json", text);
        EXPECT_TRUE(store.read().is_null()) << text.substr(0, 20);
    }
}

}  // namespace
}  // namespace rudi
