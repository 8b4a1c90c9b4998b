#pragma once

#include <functional>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <utility>
#include <vector>

namespace rudi {

/// The members of a JSON object in the order written, looked up one by one, as objects here are small.
///
/// Its members are pairs whose key may change, so that growing the object moves the values already in it. An object
/// whose keys are constant must copy them whole each time it grows, and the forms build large objects a key at a
/// time: a floor's compiling spent a third of its time copying what it had built.
template <class Key, class T, class IgnoredLess = std::less<Key>, class Allocator = void>
struct OrderedObject : std::vector<std::pair<Key, T>> {
    using Members = std::vector<std::pair<Key, T>>;
    using key_type = Key;
    using mapped_type = T;
    using value_type = typename Members::value_type;
    using iterator = typename Members::iterator;
    using const_iterator = typename Members::const_iterator;
    using size_type = typename Members::size_type;
    using key_compare = std::equal_to<>;

    OrderedObject() = default;
    template <class Other>
    explicit OrderedObject(const Other& /*allocator*/) {}
    template <class It>
    OrderedObject(It first, It last) {
        insert(first, last);
    }
    template <class It, class Other>
    OrderedObject(It first, It last, const Other& /*allocator*/) {
        insert(first, last);
    }
    OrderedObject(std::initializer_list<value_type> members) { insert(members.begin(), members.end()); }

    template <class K>
    iterator find(const K& key) {
        for (auto it = this->begin(); it != this->end(); ++it) {
            if (it->first == key) return it;
        }
        return this->end();
    }
    template <class K>
    const_iterator find(const K& key) const {
        for (auto it = this->begin(); it != this->end(); ++it) {
            if (it->first == key) return it;
        }
        return this->end();
    }
    template <class K>
    size_type count(const K& key) const {
        return find(key) == this->end() ? 0 : 1;
    }

    template <class K, class V>
    std::pair<iterator, bool> emplace(K&& key, V&& value) {
        if (const auto found = find(key); found != this->end()) return {found, false};
        this->emplace_back(Key(std::forward<K>(key)), T(std::forward<V>(value)));
        return {std::prev(this->end()), true};
    }
    std::pair<iterator, bool> insert(value_type&& member) {
        return emplace(std::move(member.first), std::move(member.second));
    }
    std::pair<iterator, bool> insert(const value_type& member) { return emplace(member.first, member.second); }
    template <class It>
    void insert(It first, It last) {
        for (; first != last; ++first) emplace(first->first, first->second);
    }

    template <class K>
    T& operator[](K&& key) {
        return emplace(std::forward<K>(key), T()).first->second;
    }
    template <class K>
    T& at(const K& key) {
        const auto found = find(key);
        if (found == this->end()) throw std::out_of_range("key not found");
        return found->second;
    }
    template <class K>
    const T& at(const K& key) const {
        const auto found = find(key);
        if (found == this->end()) throw std::out_of_range("key not found");
        return found->second;
    }

    iterator erase(iterator position) { return Members::erase(position); }
    iterator erase(const_iterator position) { return Members::erase(position); }
    iterator erase(iterator first, iterator last) { return Members::erase(first, last); }
    iterator erase(const_iterator first, const_iterator last) { return Members::erase(first, last); }
    template <class K>
    requires(!std::is_convertible_v<K, const_iterator>) size_type erase(const K& key) {
        const auto found = find(key);
        if (found == this->end()) return 0;
        Members::erase(found);
        return 1;
    }
};

/// Keeps the keys of an object in the order written. A source that looks inside includes <nlohmann/json.hpp>.
using Json = nlohmann::basic_json<OrderedObject>;

}  // namespace rudi
