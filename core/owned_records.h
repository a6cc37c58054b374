// Owners of the model's records.  OwnedVector holds records by unique
// pointers and hands out plain pointers, so code that indexes or walks it
// reads as before while disposal is its destructor.  OwnedChain is the head of
// an intrusive chain that owns every record still linked on it when it is
// destroyed; it reads and writes like the raw head pointer it holds, so the
// code that walks and splices chains stays as it is.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace zol {

template <typename T>
class OwnedVector {
 public:
  class Iterator {
   public:
    explicit Iterator(typename std::vector<std::unique_ptr<T>>::const_iterator at) : at_(at) {}
    T* operator*() const { return at_->get(); }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    bool operator==(const Iterator& other) const = default;

   private:
    typename std::vector<std::unique_ptr<T>>::const_iterator at_;
  };

  OwnedVector() = default;
  explicit OwnedVector(std::size_t n) { records_.resize(n); }

  T* operator[](std::size_t i) const { return records_[i].get(); }
  std::size_t size() const { return records_.size(); }
  bool empty() const { return records_.empty(); }
  T* back() const { return records_.back().get(); }
  Iterator begin() const { return Iterator(records_.begin()); }
  Iterator end() const { return Iterator(records_.end()); }

  // Added entries are empty; dropped entries free their records.
  void resize(std::size_t n) { records_.resize(n); }
  void clear() { records_.clear(); }
  T* push_back(std::unique_ptr<T> record) {
    records_.push_back(std::move(record));
    return records_.back().get();
  }
  // Puts the record into entry i, freeing the one it held.
  T* Replace(std::size_t i, std::unique_ptr<T> record) {
    records_[i] = std::move(record);
    return records_[i].get();
  }
  // Exchanges the records of entries i and j.
  void Swap(std::size_t i, std::size_t j) { records_[i].swap(records_[j]); }
  // Frees the record of entry i and closes the gap.
  void erase(std::size_t i) { records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(i)); }
  // Empties every entry, freeing the records; the size stays.
  void FreeAll() {
    for (auto& record : records_) record.reset();
  }

 private:
  std::vector<std::unique_ptr<T>> records_;
};

// Free frees one record.
template <typename Rec, Rec* Rec::*Next = &Rec::next, typename Free = std::default_delete<Rec>>
class OwnedChain {
 public:
  OwnedChain() = default;
  OwnedChain(const OwnedChain&) = delete;
  OwnedChain& operator=(const OwnedChain&) = delete;
  OwnedChain(OwnedChain&& other) noexcept : head_(std::exchange(other.head_, nullptr)) {}
  OwnedChain& operator=(OwnedChain&& other) noexcept {
    if (this != &other) {
      clear();
      head_ = std::exchange(other.head_, nullptr);
    }
    return *this;
  }
  ~OwnedChain() { clear(); }

  // Sets the head like a raw pointer: the records it leads to become owned,
  // and whatever the old head led to is left to the code that relinks it.
  OwnedChain& operator=(Rec* head) {
    head_ = head;
    return *this;
  }
  operator Rec*() const { return head_; }
  operator Rec*&() { return head_; }
  Rec* get() const { return head_; }
  // The head itself, for code that links records in place.
  Rec*& Head() { return head_; }
  Rec* operator->() const { return head_; }
  Rec& operator*() const { return *head_; }

  // Frees the records one after another (a long chain never recurses).
  void clear() {
    while (head_) {
      Rec* record = std::exchange(head_, head_->*Next);
      Free()(record);
    }
  }

 private:
  Rec* head_ = nullptr;
};

}  // namespace zol
