#pragma once

#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rudi {

/// The first row of `table` whose member `key` equals `wanted`, or null.
template <typename Table, typename Key>
auto findRow(Table&& table, Key key, std::string_view wanted) -> decltype(&*std::begin(table)) {
    for (auto& row : table) {
        if (row.*key == wanted) return &row;
    }
    return nullptr;
}

template <typename Names>
bool isListed(const Names& names, std::string_view wanted) {
    for (const auto& name : names) {
        if (name == wanted) return true;
    }
    return false;
}

/// The row that a look-up found. For keys written in the code, where a miss is a typing error: it throws.
template <typename Row>
Row& required(Row* row, std::string_view key) {
    if (!row) throw std::out_of_range("no record is named \"" + std::string(key) + '"');
    return *row;
}

}  // namespace rudi
