#pragma once
// Copy-on-write lists of callbacks: a change stores a new list, and a run walks the list it found
// when it began. So an item added during a run first runs next time, one removed during a run still
// runs if it comes later, and a run allocates nothing. An empty list is null.
#include <memory>
#include <vector>

namespace NorraModules {

template <typename T>
using SnapshotList = std::shared_ptr<const std::vector<T>>;

template <typename T>
void SnapshotAdd(SnapshotList<T>& list, const T& item) {
    auto next = list ? std::make_shared<std::vector<T>>(*list) : std::make_shared<std::vector<T>>();
    next->push_back(item);
    list = std::move(next);
}

// Removes the last equal item; false when there is none. The list turns null with its last item.
template <typename T>
bool SnapshotRemoveLast(SnapshotList<T>& list, const T& item) {
    if (!list) return false;
    for (size_t i = list->size(); i-- > 0;) {
        if (!((*list)[i] == item)) continue;
        if (list->size() == 1) {
            list.reset();
            return true;
        }
        auto next = std::make_shared<std::vector<T>>();
        next->reserve(list->size() - 1);
        for (size_t j = 0; j < list->size(); ++j)
            if (j != i) next->push_back((*list)[j]);
        list = std::move(next);
        return true;
    }
    return false;
}

}  // namespace NorraModules
