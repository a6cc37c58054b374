// The help window and the desktop as tests see them: each records what it
// was asked to show or open.  Registered while they live.
#pragma once

#include <string>
#include <vector>

#include "core/desktop_open.h"
#include "core/help_topic.h"

namespace zol::test {

class RecordingHelpWindow : public HelpViewer {
 public:
  RecordingHelpWindow() { HelpWindow().Set(this); }
  ~RecordingHelpWindow() override { HelpWindow().Set(nullptr); }
  void ShowTopic(int topic) override { topics.push_back(topic); }
  void ShowPage(const std::string& path, const std::string& caption) override {
    pages.push_back(path);
    captions.push_back(caption);
  }
  std::vector<int> topics;
  std::vector<std::string> pages;
  std::vector<std::string> captions;
};

class RecordingDesktopOpener : public DesktopOpener {
 public:
  RecordingDesktopOpener() { Desktop().Set(this); }
  ~RecordingDesktopOpener() override { Desktop().Set(nullptr); }
  bool Open(const std::string& address) override {
    opened.push_back(address);
    return opens;
  }
  std::vector<std::string> opened;
  bool opens = true;  // false: no program takes what is opened
};

}  // namespace zol::test
