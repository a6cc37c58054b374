// Writes the help pages of the built-in functions and of the property
// functions from the tables the program itself builds, with the topic
// lines of both pages.  Usage: write_function_help HELP_FOLDER
// Topics that the hand-written "topics.tsv" of HELP_FOLDER names already
// are left to it.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/function_table.h"
#include "core/substance_table.h"
#include "platform/codepage.h"

namespace {

// Converts to UTF-8 first and then looks for the three markup characters. That order works byte by
// byte, because no byte of a multi-byte UTF-8 character equals one of them. Quotes stay as they
// are, so the result suits element text, not attribute values.
std::string Escape(const std::string& text) {
  std::string out;
  for (char c : zol::Cp1252ToUtf8(text)) {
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

// atoi reads the number at the start of a line and stops at the first character that is not a
// digit. A line without a number adds topic 0, which matches nothing because Add never files a
// section under 0. A missing file gives an empty set, so no topic is held back.
std::set<int> HandWrittenTopics(const std::string& folder) {
  std::set<int> topics;
  std::ifstream in(folder + "/topics.tsv");
  std::string line;
  while (std::getline(in, line))
    if (!line.empty() && line[0] != '#') topics.insert(std::atoi(line.c_str()));
  return topics;
}

const char* const PageHead =
    "<html><head><title>%s</title></head><body>\n"
    "<p><a href=\"index.html\">Contents</a></p>\n<h1>%s</h1>\n";

// The names are kept as the tables give them and escaped only when the page is written. The body
// is finished HTML, so whoever fills it must have escaped its text already.
struct Section {
  std::string anchor;
  std::vector<std::string> names;
  std::string body;
};

// The names of a section, joined.
std::string Heading(const Section& section) {
  std::string heading;
  for (const std::string& name : section.names) heading += (heading.empty() ? "" : ", ") + name;
  return heading;
}

// A page's sections: one per help topic, shared by the names of that
// topic, and one per name without a topic.
struct PageSections {
  // The map is ordered by topic number, and so are the topic lines that WritePage derives from it.
  std::map<int, Section> byTopic;
  std::vector<Section> withoutTopic;

  void Add(int helpID, const std::string& name, const std::string& upperName,
           const std::string& body) {
    // Topic 0 means none, so such names must not be merged: each gets a section and an anchor of
    // its own. With topic 40, names A and B share the section "topic-40", headed "A, B", with both
    // bodies in the order added.
    if (helpID == 0) {
      withoutTopic.push_back({"name-" + upperName, {name}, body});
      return;
    }
    Section& section = byTopic[helpID];
    section.anchor = "topic-" + std::to_string(helpID);
    section.names.push_back(name);
    section.body += body;
  }
};

// One page: its sections in order, and the topic lines of those with a
// topic that is not hand-written.
void WritePage(const std::string& folder, const std::string& file, const std::string& title,
               const std::string& intro, const PageSections& page, const std::set<int>& handWritten,
               std::set<int>& written, std::ostream& topics) {
  std::ofstream out(folder + "/" + file);
  char head[1024];
  std::snprintf(head, sizeof head, PageHead, title.c_str(), title.c_str());
  out << head << "<p>" << intro << "</p>\n";
  // The pointers refer into page, which stays unchanged while they are in use. Sorting compares
  // the first name of each section by bytes, so upper-case letters come before lower-case ones.
  std::vector<std::pair<std::string, const Section*>> sections;
  for (const auto& [topic, section] : page.byTopic)
    sections.emplace_back(section.names.front(), &section);
  for (const Section& section : page.withoutTopic)
    sections.emplace_back(section.names.front(), &section);
  std::sort(sections.begin(), sections.end());
  for (const auto& [name, section] : sections) {
    out << "<h2><a name=\"" << section->anchor << "\"></a>" << Escape(Heading(*section))
        << "</h2>\n"
        << section->body;
  }
  out << "</body></html>\n";
  for (const auto& [topic, section] : page.byTopic) {
    // The order of the two tests matters: a hand-written topic is never entered in written. As
    // both pages share that set, a topic found on both gets its line from the page written first,
    // though its section appears on both.
    if (handWritten.count(topic) || !written.insert(topic).second) continue;
    topics << topic << '\t' << file << '#' << section.anchor << '\t'
           << zol::Cp1252ToUtf8(Heading(section)) << '\n';
  }
}

// Negative counts stand for one state argument and also tell which one it is. Other values go into
// the text as numbers: 2 gives "the substance and 2 state arguments".
std::string ArgumentText(std::int32_t nArgs) {
  switch (nArgs) {
    case 0: return "the substance only";
    case -1: return "the substance and one state argument, the temperature";
    case -2: return "the substance and one state argument, the pressure";
    default: return "the substance and " + std::to_string(nArgs) + " state arguments";
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s HELP_FOLDER\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  // The loops below read the tables, so both builds have to come first.
  zol::BuildFunctionTable();
  zol::BuildSubstanceTable();
  const std::set<int> handWritten = HandWrittenTopics(folder);
  std::set<int> written;
  std::ostringstream topics;

  PageSections functions;
  // The function table counts from 1, so the last index is included.
  for (int n = 1; n <= zol::BuiltinFunctionCount; ++n) {
    const zol::BuiltinFunctionRec& f = zol::FunctionTable[n];
    const bool listed = f.TexStyle >= 0;
    // An entry with a negative TexStyle is still described if it has a help topic, since that
    // topic needs a page to lead to.
    if (!listed && f.HelpID == 0) continue;
    std::string body = "<p>" + Escape(f.Name) + ": ";
    body += f.Example.empty() ? "written as its name alone.</p>\n"
                              : "for example</p>\n<pre>" + Escape(f.Example) + "</pre>\n";
    functions.Add(f.HelpID, f.Name, f.UCName, body);
  }
  WritePage(folder, "functions.html", "Built-in functions",
            "The functions that the equations can call without a library, each with an example "
            "of its use as Function Information shows it.",
            functions, handWritten, written, topics);

  // The order must match the indexes of Applies, and the loop bound of 5 must match the number of
  // kinds.
  const char* const kinds[] = {"real fluids", "ideal gases", "brines", "AirH2O",
                               "the gas species of the NASA data"};
  PageSections properties;
  for (const zol::PropertyFunctionDesc& p : zol::PropertyFunctionTable) {
    std::string applies;
    for (int k = 0; k < 5; ++k)
      if (p.Applies[k]) applies += std::string(applies.empty() ? "" : ", ") + kinds[k];
    const std::string body = "<p>" + Escape(p.Name) + " takes " + ArgumentText(p.NArgs) +
                             ". It applies to " +
                             (applies.empty() ? "no substance kind" : applies) + ".</p>\n";
    properties.Add(p.HelpID, p.Name, p.UCName, body);
  }
  WritePage(folder, "property_functions.html", "Property functions",
            "The functions that give a property of a substance from its state, such as "
            "Enthalpy(Steam, T=T1, P=P1). A state argument is an indicator letter, \"=\" and a "
            "value.",
            properties, handWritten, written, topics);

  // Written after both pages, because each WritePage call appends its lines to topics.
  std::ofstream(folder + "/function_topics.tsv") << topics.str();
  return 0;
}
