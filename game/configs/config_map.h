#pragma once
// A table view: rows by key, walked in the order in which the keys first appear in the text.
#include <cstdint>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tolmek_HotFix {

template <typename V>
class ConfigMap {
public:
    using value_type = std::pair<std::string, V>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    // Null when the key is absent. Keys compare exactly.
    const V* Find(std::string_view key) const {
        const uint32_t at = Lookup(key, Hash(key)).index;
        return at == kNone ? nullptr : &entries_[at].second;
    }
    bool Contains(std::string_view key) const { return Lookup(key, Hash(key)).index != kNone; }

    // Adds a new key at the end; false (and nothing changes) when the key is already present.
    bool TryAdd(std::string key, V&& value) {
        const size_t h = Hash(key);
        const Slot found = Lookup(key, h);
        if (found.index != kNone) return false;
        entries_.emplace_back(std::move(key), std::move(value));
        Index(found, h);
        return true;
    }
    // A fresh value at the end whose key comes once it is filled: CommitStaged or DropStaged it
    // before anything else changes the map (lookups do not see it until then).
    V& Stage() { return entries_.emplace_back().second; }
    void DropStaged() { entries_.pop_back(); }
    // Adds the staged value under `key`; false (and the staged value is dropped) when the key is
    // already present.
    bool CommitStaged(std::string_view key) {
        const size_t h = Hash(key);
        const Slot found = Lookup(key, h);
        if (found.index != kNone) {
            entries_.pop_back();
            return false;
        }
        entries_.back().first.assign(key);
        Index(found, h);
        return true;
    }
    void Reserve(size_t n) {
        entries_.reserve(n);
        if (SlotsFor(n) > slots_.size()) Rehash(SlotsFor(n));
    }
    // The value of a key, made at the end when the key is new.
    V& FindOrAdd(std::string_view key) {
        const size_t h = Hash(key);
        const Slot found = Lookup(key, h);
        if (found.index != kNone) return entries_[found.index].second;
        entries_.emplace_back(std::string(key), V{});
        Index(found, h);
        return entries_.back().second;
    }

    // The texts the rows' text cells view: held with the rows, so a row (and every view taken from
    // it) stays good for as long as its map does, whatever happens to the table's raw text.
    void KeepTexts(const std::vector<std::shared_ptr<const std::string>>& texts) {
        for (const auto& t : texts)
            if (std::find(texts_.begin(), texts_.end(), t) == texts_.end()) texts_.push_back(t);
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
    // The index is open addressing over entry numbers: the keys live once, in the entries, and a
    // row costs no allocation of its own for being found. A slot holds the entry number in its low
    // half and the key's hash in its high half, so a probe rarely has to read an entry's key.
    static constexpr uint32_t kNone = UINT32_MAX;
    static constexpr uint64_t kEmpty = UINT64_MAX;
    struct Slot {
        size_t at;       // where the probe for the key ended
        uint32_t index;  // the entry, or kNone
    };

    static size_t Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }
    static uint64_t Tag(size_t h) { return static_cast<uint64_t>(h >> 32) << 32; }
    // At most half full.
    static size_t SlotsFor(size_t n) {
        size_t s = 8;
        while (s < 2 * n) s *= 2;
        return s;
    }

    Slot Lookup(std::string_view key, size_t h) const {
        if (slots_.empty()) return {0, kNone};
        const size_t mask = slots_.size() - 1;
        const uint64_t tag = Tag(h);
        for (size_t at = h & mask;; at = (at + 1) & mask) {
            const uint64_t s = slots_[at];
            if (s == kEmpty) return {at, kNone};
            const auto e = static_cast<uint32_t>(s);
            if ((s & ~uint64_t{UINT32_MAX}) == tag && entries_[e].first == key) return {at, e};
        }
    }

    // Files the last entry, whose key's probe ended at `found` (or anew after growing).
    void Index(Slot found, size_t h) {
        if (SlotsFor(entries_.size()) > slots_.size()) {
            Rehash(SlotsFor(entries_.size()));
            return;
        }
        slots_[found.at] = Tag(h) | static_cast<uint32_t>(entries_.size() - 1);
    }

    void Rehash(size_t count) {
        slots_.assign(count, kEmpty);
        const size_t mask = count - 1;
        for (size_t i = 0; i < entries_.size(); ++i) {
            const size_t h = Hash(entries_[i].first);
            size_t at = h & mask;
            while (slots_[at] != kEmpty) at = (at + 1) & mask;
            slots_[at] = Tag(h) | static_cast<uint32_t>(i);
        }
    }

    std::vector<std::shared_ptr<const std::string>> texts_;  // first: destroyed after the rows
    std::vector<value_type> entries_;
    std::vector<uint64_t> slots_;
};

}  // namespace Tolmek_HotFix
