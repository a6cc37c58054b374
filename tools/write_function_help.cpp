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

std::set<int> HandWrittenTopics(const std::string& folder) {
  std::set<int> topics;
  std::ifstream in(folder + "/topics.tsv");
  std::string line;
  while (std::getline(in, line))
    if (!line.empty() && line[0] != '#') topics.insert(std::atoi(line.c_str()));
  return topics;
}

const char* const PageHead =
    "<html><head><title>%s</title><style>h1 { color: #1a3c6e; } h2 { color: #1a3c6e; } "
    "pre { background-color: #f2f2f2; }</style></head><body>\n"
    "<p><a href=\"index.html\">Contents</a></p>\n<h1>%s</h1>\n";

struct Section {
  std::string anchor;
  std::vector<std::string> names;
  std::string body;
};

// One page: its sections in order, and the topic lines of those with a
// topic that is not hand-written.
void WritePage(const std::string& folder, const std::string& file, const std::string& title,
               const std::string& intro, const std::map<int, Section>& byTopic,
               const std::vector<Section>& withoutTopic, const std::set<int>& handWritten,
               std::set<int>& written, std::ostream& topics) {
  std::ofstream page(folder + "/" + file);
  char head[1024];
  std::snprintf(head, sizeof head, PageHead, title.c_str(), title.c_str());
  page << head << "<p>" << intro << "</p>\n";
  std::vector<std::pair<std::string, const Section*>> sections;
  for (const auto& [topic, section] : byTopic)
    sections.emplace_back(section.names.front(), &section);
  for (const Section& section : withoutTopic)
    sections.emplace_back(section.names.front(), &section);
  std::sort(sections.begin(), sections.end());
  for (const auto& [name, section] : sections) {
    std::string heading;
    for (const std::string& n : section->names) heading += (heading.empty() ? "" : ", ") + n;
    page << "<h2><a name=\"" << section->anchor << "\"></a>" << Escape(heading) << "</h2>\n"
         << section->body;
  }
  page << "</body></html>\n";
  for (const auto& [topic, section] : byTopic) {
    if (handWritten.count(topic) || !written.insert(topic).second) continue;
    std::string heading;
    for (const std::string& n : section.names) heading += (heading.empty() ? "" : ", ") + n;
    topics << topic << '\t' << file << '#' << section.anchor << '\t' << zol::Cp1252ToUtf8(heading)
           << '\n';
  }
}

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
  zol::BuildFunctionTable();
  zol::BuildSubstanceTable();
  const std::set<int> handWritten = HandWrittenTopics(folder);
  std::set<int> written;
  std::ostringstream topics;

  std::map<int, Section> functions;
  std::vector<Section> plainFunctions;
  for (int n = 1; n <= zol::BuiltinFunctionCount; ++n) {
    const zol::BuiltinFunctionRec& f = zol::FunctionTable[n];
    const bool listed = f.TexStyle >= 0;
    if (!listed && f.HelpID == 0) continue;
    std::string body = "<p>" + Escape(f.Name) + ": ";
    body += f.Example.empty() ? "written as its name alone.</p>\n"
                              : "for example</p>\n<pre>" + Escape(f.Example) + "</pre>\n";
    if (f.HelpID == 0) {
      plainFunctions.push_back({"name-" + f.UCName, {f.Name}, body});
      continue;
    }
    Section& section = functions[f.HelpID];
    section.anchor = "topic-" + std::to_string(f.HelpID);
    section.names.push_back(f.Name);
    section.body += body;
  }
  WritePage(folder, "functions.html", "Built-in functions",
            "The functions that the equations can call without a library, each with an example "
            "of its use as Function Information shows it.",
            functions, plainFunctions, handWritten, written, topics);

  const char* const kinds[] = {"real fluids", "ideal gases", "brines", "AirH2O",
                               "the gas species of the NASA data"};
  std::map<int, Section> properties;
  std::vector<Section> plainProperties;
  for (const zol::PropertyFunctionDesc& p : zol::PropertyFunctionTable) {
    std::string applies;
    for (int k = 0; k < 5; ++k)
      if (p.Applies[k]) applies += std::string(applies.empty() ? "" : ", ") + kinds[k];
    const std::string body = "<p>" + Escape(p.Name) + " takes " + ArgumentText(p.NArgs) +
                             ". It applies to " +
                             (applies.empty() ? "no substance kind" : applies) + ".</p>\n";
    if (p.HelpID == 0) {
      plainProperties.push_back({"name-" + p.UCName, {p.Name}, body});
      continue;
    }
    Section& section = properties[p.HelpID];
    section.anchor = "topic-" + std::to_string(p.HelpID);
    section.names.push_back(p.Name);
    section.body += body;
  }
  WritePage(folder, "property_functions.html", "Property functions",
            "The functions that give a property of a substance from its state, such as "
            "Enthalpy(Steam, T=T1, P=P1). A state argument is an indicator letter, \"=\" and a "
            "value.",
            properties, plainProperties, handWritten, written, topics);

  std::ofstream(folder + "/function_topics.tsv") << topics.str();
  return 0;
}
