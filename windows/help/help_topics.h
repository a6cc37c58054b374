// The help window's map from topic numbers to the program's help pages.
// The pages and the map live in the data folder's "help" folder:
// "topics.tsv" (written by hand) and "function_topics.tsv" (written at
// build time with the pages of the built-in and property functions), one
// line per topic, "number<TAB>page#anchor<TAB>title".
#pragma once

#include <map>
#include <string>
#include <vector>

namespace zol {

// The data folder's "help" folder.
std::string HelpFolder();

inline constexpr const char* HelpContentsPage = "index.html";

struct HelpTarget {
  std::string page;    // a file of the help folder
  std::string anchor;  // "" the top of the page
  std::string title;
};

class HelpTopics {
 public:
  // Reads the two topic files of folder.  A line without a tab, or without
  // a number or a page, is skipped and kept in Problems; the first line of
  // a number wins.
  void Load(const std::string& folder);
  // Adds the lines of one topic file's text; source names it in Problems.
  void AddLines(const std::string& text, const std::string& source);

  // The topic's target; nullptr for a topic without a line.
  const HelpTarget* Find(int topic) const;
  // The page and anchor a topic opens ("page#anchor"); the contents page
  // for a topic without a line.
  std::string Address(int topic) const;

  const std::map<int, HelpTarget>& All() const { return topics_; }
  std::vector<std::string> Problems;

 private:
  std::map<int, HelpTarget> topics_;
};

}  // namespace zol
