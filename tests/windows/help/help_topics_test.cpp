// The help pages as shipped: every topic number the program passes opens a
// page and an anchor that exist, the function page lists what Function
// Information lists, and each example model of a page is a corpus model
// that solves as the page says.
#include "windows/help/help_topics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "core/function_table.h"
#include "core/substance_table.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

const std::string ShippedHelp = ZOL_BINARY_DIR "/data/help";

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string HtmlEscaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '&')
      out += "&amp;";
    else
      out += c;
  }
  return out;
}

std::set<int> ProgramTopics() {
  std::set<int> topics = {// The main menu's items.
                          14, 13, 169, 16, 17, 18, 19, 20, 192, 187, 21, 23, 24, 25, 26, 27, 28, 29,
                          30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 197, 41, 42, 43, 44, 45, 203, 204,
                          46, 47, 48, 49, 50, 51, 52, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64,
                          65, 66, 67, 236, 70, 71, 72, 77, 78, 79, 80, 81, 83,
                          // Items that keep their form's topic.
                          259, 419, 473, 220, 221, 182, 225, 226, 227,
                          // The dialogs and their pages.
                          170, 171, 210, 211, 212, 213, 214, 215, 233, 306, 307, 378, 429, 430};
  BuildFunctionTable();
  BuildSubstanceTable();
  for (int n = 1; n <= BuiltinFunctionCount; ++n)
    if (FunctionTable[n].HelpID > 0) topics.insert(FunctionTable[n].HelpID);
  for (const PropertyFunctionDesc& p : PropertyFunctionTable)
    if (p.HelpID > 0) topics.insert(p.HelpID);
  return topics;
}

TEST(HelpPages, EveryTopicOfTheProgramOpensAPageAtAnAnchorThatExists) {
  HelpTopics help;
  help.Load(ShippedHelp);
  EXPECT_TRUE(help.Problems.empty()) << help.Problems.front();
  for (int topic : ProgramTopics()) {
    SCOPED_TRACE(topic);
    const HelpTarget* target = help.Find(topic);
    ASSERT_NE(target, nullptr);
    const std::string page = ReadText(ShippedHelp + "/" + target->page);
    ASSERT_FALSE(page.empty()) << target->page;
    EXPECT_NE(page.find("<a name=\"" + target->anchor + "\">"), std::string::npos)
        << target->page << "#" << target->anchor;
  }
  // The contents page exists and links every menu page.
  const std::string contents = ReadText(ShippedHelp + "/" + HelpContentsPage);
  for (const char* menu :
       {"file", "edit", "search", "options", "calculate", "tables", "plots", "windows", "help"})
    EXPECT_NE(contents.find(std::string("href=\"") + menu + ".html\""), std::string::npos);
}

TEST(HelpPages, TheFunctionPageListsEveryFunctionWithItsExample) {
  BuildFunctionTable();
  const std::string page = ReadText(ShippedHelp + "/functions.html");
  for (int n = 1; n <= BuiltinFunctionCount; ++n) {
    const BuiltinFunctionRec& f = FunctionTable[n];
    if (f.TexStyle < 0) continue;  // not listed by Function Information
    SCOPED_TRACE(f.Name);
    EXPECT_NE(page.find(HtmlEscaped(f.Name)), std::string::npos);
    if (!f.Example.empty()) {
      EXPECT_NE(page.find("<pre>" + HtmlEscaped(f.Example) + "</pre>"), std::string::npos);
    }
  }
}

// A page's example model ("<!-- model: NAME -->" before its "<pre>") holds
// the equations of tests/models/NAME.txt, whose values the corpus checks.
TEST(HelpPages, EveryExampleModelIsACorpusModel) {
  int examples = 0;
  const std::regex marked("<!-- model: (\\w+) -->\\s*<pre>([^<]*)</pre>");
  for (const char* name : {"calculate.html", "tables.html"}) {
    const std::string page = ReadText(ShippedHelp + "/" + name);
    int onPage = 0;
    for (std::sregex_iterator m(page.begin(), page.end(), marked), end; m != end; ++m) {
      ++onPage;
      const std::string model = ReadText(ZOL_SOURCE_DIR "/tests/models/" + (*m)[1].str() + ".txt");
      // The model without its leading comment.
      const std::string equations = model.substr(model.find("}\n") + 2);
      EXPECT_EQ((*m)[2].str() + "\n", equations) << (*m)[1];
    }
    EXPECT_GE(onPage, 1) << name;
    examples += onPage;
  }
  EXPECT_GE(examples, 2);
}

TEST(HelpTopicLines, BadLinesAreSkippedAndReported) {
  HelpTopics help;
  help.AddLines(
      "# a comment\n"
      "13\tfile.html#open\tOpen\r\n"
      "13\tedit.html#undo\tA second line of 13\n"
      "14 file.html#file\n"  // no tab
      "15\t\tNo page\n"      // no page
      "x\tfile.html\tNot a number\n"
      "16\tfile.html\n",  // no anchor: the top of the page
      "topics.tsv");
  EXPECT_EQ(help.Problems.size(), 3u);
  EXPECT_EQ(help.Address(13), "file.html#open");
  EXPECT_EQ(help.Find(13)->title, "Open");
  EXPECT_EQ(help.Address(16), "file.html");
  EXPECT_EQ(help.Address(14), HelpContentsPage);  // a topic without a line
}

}  // namespace
}  // namespace zol
