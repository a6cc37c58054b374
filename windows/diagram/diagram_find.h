// Find and Next over the Diagram's items: every item of every diagram window
// that uses one variable, collected once per search and shown one at a time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zol {

// The kinds of items a search finds, by the names the find list shows.
inline constexpr const char* FindKindText = "TEXT";
inline constexpr const char* FindKindObject = "OBJECT";
inline constexpr const char* FindKindCheckBox = "MYCHECKBOX";
inline constexpr const char* FindKindRadioGroup = "MYRADIOGROUP";
inline constexpr const char* FindKindButton = "PLOTBUTTON";

// A search name is cut to the length of a variable name.
inline constexpr std::size_t FindNameLength = 30;

struct FindEntry {
  std::string Kind;
  // The item: a DiagramTextRec, PlotObjectRec or control record of its kind.
  const void* Item = nullptr;
};

struct DiagramFindList {
  std::vector<FindEntry> Entries;
  // 1-based position of the entry shown last, 0 none yet.
  std::int32_t Index = 0;

  // Adds the item with its kind unless the list holds it already.
  void AddFindItem(const std::string& kind, const void* item);
  void Clear() {
    Entries.clear();
    Index = 0;
  }
  // Next has an entry to go on to.
  bool CanGoOn() const { return Index > 0 && static_cast<std::size_t>(Index) <= Entries.size(); }
};

// Where a found item is: its Selected mark and its window number; nothing
// when the item is no longer in its list.
struct FoundPlace {
  bool* Selected = nullptr;
  std::int32_t WindowNo = 0;
};
std::optional<FoundPlace> LocateFindEntry(const FindEntry& entry);

// The items of all windows that use variable varNo of the main block, whose
// upper-case name is ucName, in the order text items, objects, check boxes,
// radio groups, buttons (each list in its order).  Statements are searched
// for the name as a plain substring.
DiagramFindList CollectFindItems(const std::string& ucName, std::int32_t varNo);

}  // namespace zol
