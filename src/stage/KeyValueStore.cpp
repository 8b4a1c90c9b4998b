#include "stage/KeyValueStore.h"

#include <nlohmann/json.hpp>

namespace rudi {

Json KeyValueStore::read() const {
    const auto text = storage_.read(name_);
    if (!text) return Json::object();

    // A store holds values and lists of values. Anything nested much deeper would overflow the stack when copied.
    constexpr int kDeepest = 16;
    bool tooDeep = false;
    const auto shallow = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        tooDeep = tooDeep || depth > kDeepest;
        return !tooDeep;
    };
    Json values = Json::parse(*text, shallow, /*allow_exceptions=*/false);
    return values.is_object() && !tooDeep ? std::move(values) : Json();
}

bool KeyValueStore::flush(const Json& values) {
    return storage_.replace(name_, values.dump(1) + '\n');
}

}  // namespace rudi
