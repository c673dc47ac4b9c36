#pragma once
// A table view: rows by key, walked in the order in which the keys first appear in the text.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tolmek_HotFix {

struct ConfigKeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

template <typename V>
class ConfigMap {
public:
    using value_type = std::pair<std::string, V>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    // Null when the key is absent. Keys compare exactly.
    const V* Find(std::string_view key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    bool Contains(std::string_view key) const { return index_.find(key) != index_.end(); }

    // Adds a new key at the end; false (and nothing changes) when the key is already present.
    bool TryAdd(std::string key, V&& value) {
        if (!index_.try_emplace(key, static_cast<uint32_t>(entries_.size())).second) return false;
        entries_.emplace_back(std::move(key), std::move(value));
        return true;
    }
    // A fresh value at the end whose key comes once it is filled: CommitStaged or DropStaged it
    // before anything else changes the map (lookups do not see it until then).
    V& Stage() { return entries_.emplace_back().second; }
    void DropStaged() { entries_.pop_back(); }
    // Adds the staged value under `key`; false (and the staged value is dropped) when the key is
    // already present.
    bool CommitStaged(std::string_view key) {
        auto [it, added] = index_.try_emplace(std::string(key), static_cast<uint32_t>(entries_.size() - 1));
        if (!added) {
            entries_.pop_back();
            return false;
        }
        entries_.back().first = it->first;
        return true;
    }
    void Reserve(size_t n) {
        entries_.reserve(n);
        index_.reserve(n);
    }
    // The value of a key, made at the end when the key is new.
    V& FindOrAdd(std::string_view key) {
        auto it = index_.find(key);
        if (it != index_.end()) return entries_[it->second].second;
        index_.emplace(std::string(key), static_cast<uint32_t>(entries_.size()));
        entries_.emplace_back(std::string(key), V{});
        return entries_.back().second;
    }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    const value_type& front() const { return entries_.front(); }
    const value_type& back() const { return entries_.back(); }
    const value_type& at(size_t i) const { return entries_.at(i); }
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        keys.reserve(entries_.size());
        for (const auto& e : entries_) keys.push_back(e.first);
        return keys;
    }

private:
    std::vector<value_type> entries_;
    std::unordered_map<std::string, uint32_t, ConfigKeyHash, std::equal_to<>> index_;
};

}  // namespace Tolmek_HotFix
