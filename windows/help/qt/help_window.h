// The help window: one top-level window of ZOL, made once and reused, that
// shows the program's help pages.  Back, Forward, Contents, a topic index,
// find in the page and "Open in Browser".  Links between the pages stay in
// the window; web addresses and mail links go to the desktop.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QTextBrowser>

#include "core/help_topic.h"
#include "windows/help/help_topics.h"

namespace zol {

class THelpWindow : public QMainWindow, public HelpViewer {
 public:
  explicit THelpWindow(QWidget* parent = nullptr);

  void ShowTopic(int topic) override;
  void ShowPage(const std::string& path, const std::string& caption) override;

  // The page shown, as a file path with its "#anchor", if any.
  QUrl Source() const { return browser_->source(); }
  QTextBrowser& Browser() { return *browser_; }
  QLineEdit& FindField() { return *find_; }
  QComboBox& TopicIndex() { return *index_; }
  const HelpTopics& Topics();

  // The toolbar's commands.
  void Back() { browser_->backward(); }
  void Forward() { browser_->forward(); }
  void Contents();
  void OpenInBrowser();
  // Finds the next place of the find field's text, from the top when none
  // follows; false when the page does not hold it.
  bool FindNext();

 private:
  void Open(const QUrl& address);
  void LinkClicked(const QUrl& link);
  void FillIndex();

  QTextBrowser* browser_;
  QLineEdit* find_;
  QComboBox* index_;
  HelpTopics topics_;
  bool loaded_ = false;
};

}  // namespace zol
