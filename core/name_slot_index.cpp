#include "core/name_slot_index.h"

#include <utility>

namespace zol {

namespace {

// FNV-1a over the name's bytes, its high half folded into the low bits that
// pick an entry: variable names are short, and a library hash costs a call
// and more work than they need.
std::size_t NameHash(const std::string& name) {
  std::uint64_t h = 14695981039346656037ull;
  for (const char c : name) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return static_cast<std::size_t>(h ^ (h >> 32));
}

}  // namespace

std::size_t NameSlotIndex::Position(const std::string& name, std::size_t hash) const {
  const std::size_t mask = entries_.size() - 1;
  std::size_t at = hash & mask;
  while (entries_[at].used && (entries_[at].hash != hash || entries_[at].name != name))
    at = (at + 1) & mask;
  return at;
}

const std::int32_t* NameSlotIndex::Find(const std::string& name) const {
  if (count_ == 0) return nullptr;
  const Entry& entry = entries_[Position(name, NameHash(name))];
  return entry.used ? &entry.slot : nullptr;
}

void NameSlotIndex::Set(const std::string& name, std::int32_t slot) {
  if (4 * (count_ + 1) > 3 * entries_.size()) Grow();
  const std::size_t hash = NameHash(name);
  Entry& entry = entries_[Position(name, hash)];
  if (!entry.used) {
    entry.name = name;
    entry.hash = hash;
    entry.used = true;
    ++count_;
  }
  entry.slot = slot;
}

void NameSlotIndex::Erase(const std::string& name) {
  if (count_ == 0) return;
  const std::size_t mask = entries_.size() - 1;
  std::size_t hole = Position(name, NameHash(name));
  if (!entries_[hole].used) return;
  // Later entries of the probe run move back into the hole, so that every
  // name stays reachable from its home without markers of removed ones.
  for (std::size_t at = (hole + 1) & mask; entries_[at].used; at = (at + 1) & mask) {
    const std::size_t home = entries_[at].hash & mask;
    const bool homeAfterHole = ((at - home) & mask) < ((at - hole) & mask);
    if (homeAfterHole) continue;
    entries_[hole] = std::move(entries_[at]);
    hole = at;
  }
  entries_[hole] = Entry{};
  --count_;
}

void NameSlotIndex::Clear() {
  if (count_ == 0) return;
  for (Entry& entry : entries_) entry = Entry{};
  count_ = 0;
}

void NameSlotIndex::Grow() {
  std::vector<Entry> old =
      std::exchange(entries_, std::vector<Entry>(entries_.empty() ? 16 : 2 * entries_.size()));
  for (Entry& entry : old) {
    if (entry.used) entries_[Position(entry.name, entry.hash)] = std::move(entry);
  }
}

}  // namespace zol
