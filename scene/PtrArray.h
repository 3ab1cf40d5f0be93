// SPDX-License-Identifier: MIT
// A growable array of pointers that may own what it points to.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// Appends, counts and iterates in order. When constructed owning, Clear() and the destructor
// delete the elements; the flag cannot change later, so an element never changes hands silently.
template <class T>
class PtrArray {
 public:
  using const_iterator = typename std::vector<T*>::const_iterator;

  explicit PtrArray(bool ownsElements = true) : FOwnsElements(ownsElements) {}
  PtrArray(const PtrArray&) = delete;
  PtrArray& operator=(const PtrArray&) = delete;

  // Clears (deleting owned elements) and releases the storage.
  virtual ~PtrArray() { Clear(); }

  // Appends `item`. An owning array that cannot grow deletes `item` before rethrowing, so the
  // pointer handed over is never lost.
  void Add(T* item) {
    try {
      FItems.push_back(item);
    } catch (...) {
      if (FOwnsElements) delete item;
      throw;
    }
  }

  // Appends an element whose ownership passes to this (owning) array.
  void Add(std::unique_ptr<T> item) { Add(item.release()); }

  // Deletes every non-null element, first to last, when owning; then empties the array and
  // keeps its storage for the next fill.
  void Clear() {
    if (FOwnsElements) {
      for (T* item : FItems) delete item;
    }
    FItems.clear();
  }

  std::size_t Count() const { return FItems.size(); }
  bool OwnsElements() const { return FOwnsElements; }
  T* operator[](std::size_t index) const { return FItems[index]; }
  const_iterator begin() const { return FItems.begin(); }
  const_iterator end() const { return FItems.end(); }

 private:
  const bool FOwnsElements;
  std::vector<T*> FItems;
};
