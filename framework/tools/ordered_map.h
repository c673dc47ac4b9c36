/*
 * Stores the pairs in a vector for ordered iteration, with a hash index from key to vector
 * position for look-ups. Both change together: an insertion appends a pair and records its
 * position, and a removal closes the gap and renumbers the pairs behind it. TryGetValue, at and
 * operator[] all build on Find.
 */
#pragma once
// A map that walks its entries in insertion order (the order tables and weights were written in).
// Look-ups are hashed; removal keeps the order of the others.
#include <cstddef>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace NorraModules {

template <typename K, typename V>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    // A repeated key keeps its first place and takes the last value: {a,1}, {b,2}, {a,3} gives
    // a=3, b=2.
    OrderedMap(std::initializer_list<value_type> init) {
        for (auto& kv : init) Set(kv.first, kv.second);
    }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // Only the value may be changed through an iterator; a changed key would leave the index on
    // the old one.
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    bool ContainsKey(const K& key) const { return index_.count(key) != 0; }
    // The pointer leads into the vector, so a later insertion or removal can invalidate it. Null
    // means the key is absent.
    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    bool TryGetValue(const K& key, V& out) const {
        if (const V* v = Find(key)) {
            out = *v;
            return true;
        }
        return false;
    }
    const V& at(const K& key) const {
        if (const V* v = Find(key)) return *v;
        throw std::out_of_range("key not found");
    }
    // Adds at the end when new; replaces in place otherwise.
    V& operator[](const K& key) {
        if (V* v = Find(key)) return *v;
        // The size before the append is the new pair's position, so this must come before the
        // emplace_back.
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, V{});
        return entries_.back().second;
    }
    void Set(const K& key, V value) { (*this)[key] = std::move(value); }
    // False when the key is already there (nothing changes).
    bool Add(const K& key, V value) {
        if (ContainsKey(key)) return false;
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
        return true;
    }
    bool Remove(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        size_t at = it->second;
        index_.erase(it);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
        // With a, b, c, d at 0 to 3, removing b moves c to 1 and d to 2, so their positions are
        // rewritten; the cost grows with the number of pairs behind the removed one.
        for (size_t i = at; i < entries_.size(); ++i) index_[entries_[i].first] = i;
        return true;
    }
    void clear() {
        entries_.clear();
        index_.clear();
    }
    const value_type& EntryAt(size_t i) const { return entries_.at(i); }

private:
    std::vector<value_type> entries_;
    std::unordered_map<K, size_t> index_;
};

}  // namespace NorraModules
