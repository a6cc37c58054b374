// The slot of a block's name hash where each upper-case variable name lies.
// The names sit in one flat table with open addressing, so entering a name
// costs no allocation of its own (names of up to 15 bytes are held in their
// entry); only the table's growth allocates, by doubling.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zol {

class NameSlotIndex {
 public:
  // The slot kept for the name; nullptr when none is.
  const std::int32_t* Find(const std::string& name) const;
  void Set(const std::string& name, std::int32_t slot);
  void Erase(const std::string& name);
  // Forgets every name, keeping the table's room.
  void Clear();
  std::size_t Size() const { return count_; }

 private:
  struct Entry {
    std::string name;
    std::size_t hash = 0;
    std::int32_t slot = 0;
    bool used = false;
  };

  // The entry holding the name, or the empty entry that ends its probe run.
  std::size_t Position(const std::string& name, std::size_t hash) const;
  void Grow();

  std::vector<Entry> entries_;  // a power of two long, at most three quarters used
  std::size_t count_ = 0;
};

}  // namespace zol
