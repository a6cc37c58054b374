/*
 * Shows help pages in a text browser, with a toolbar for history, contents, a topic list and
 * searching. A topic number is turned into a file URL through the topic map, which is loaded at
 * first use. Pages asked for by number, path or link go through Open, which sets the source and
 * brings the window to the front. LinkClicked keeps the program's own pages here and hands other
 * links on.
 */
#include "windows/help/qt/help_window.h"

#include <QAction>
#include <QLabel>
#include <QToolBar>

#include "core/desktop_open.h"
#include "core/file_names.h"
#include "platform/qt/qt_text.h"

namespace zol {

namespace {

// The anchor is cut off before the path is resolved, because fromLocalFile would take '#' as part
// of the file name; it returns as the URL's fragment.
QUrl PageUrl(const std::string& folder, const std::string& address) {
  const size_t hash = address.find('#');
  QUrl url = QUrl::fromLocalFile(
      QString::fromStdString(ResolveFilePath(folder + "/" + address.substr(0, hash)).string()));
  if (hash != std::string::npos) url.setFragment(ToQString(address.substr(hash + 1)));
  return url;
}

}  // namespace

THelpWindow::THelpWindow(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("ZOL Help"));
  // Closing only hides the window, so the same object can be shown again with its history and
  // loaded topics.
  setAttribute(Qt::WA_DeleteOnClose, false);
  // The program ends with its main window, whether help is open or not.
  setAttribute(Qt::WA_QuitOnClose, false);
  browser_ = new QTextBrowser(this);
  // The browser now only reports a clicked link through anchorClicked, which leaves the choice of
  // where it opens to LinkClicked.
  browser_->setOpenLinks(false);
  // The look of every page, which the pages themselves leave out.
  browser_->document()->setDefaultStyleSheet(
      QStringLiteral("h1 { color: #1a3c6e; } h2 { color: #1a3c6e; margin-top: 18px; } "
                     "pre { background-color: #f2f2f2; } p.keys { color: #555555; }"));
  setCentralWidget(browser_);
  connect(browser_, &QTextBrowser::anchorClicked, this, &THelpWindow::LinkClicked);

  QToolBar* bar = addToolBar(QStringLiteral("Help"));
  bar->setMovable(false);
  QAction* back = bar->addAction(QStringLiteral("Back"), this, &THelpWindow::Back);
  back->setShortcut(QKeySequence::Back);
  // Nothing has been visited yet; the browser's signal enables the action once there is a page to
  // go back to.
  back->setEnabled(false);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
  QAction* forward = bar->addAction(QStringLiteral("Forward"), this, &THelpWindow::Forward);
  forward->setShortcut(QKeySequence::Forward);
  forward->setEnabled(false);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
  bar->addAction(QStringLiteral("Contents"), this, &THelpWindow::Contents);
  bar->addSeparator();
  bar->addWidget(new QLabel(QStringLiteral(" Topic: "), bar));
  index_ = new QComboBox(bar);
  index_->setMinimumContentsLength(24);
  index_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  bar->addWidget(index_);
  // The activated signal comes from the user's choice, not from FillIndex rebuilding the list. Row
  // 0 is the "(choose a topic)" entry and opens nothing.
  connect(index_, &QComboBox::activated, this, [this](int row) {
    if (row > 0) ShowTopic(index_->itemData(row).toInt());
  });
  bar->addSeparator();
  bar->addWidget(new QLabel(QStringLiteral(" Find: "), bar));
  find_ = new QLineEdit(bar);
  find_->setMaximumWidth(180);
  bar->addWidget(find_);
  connect(find_, &QLineEdit::returnPressed, this, &THelpWindow::FindNext);
  QAction* findAction = new QAction(this);
  findAction->setShortcut(QKeySequence::Find);
  connect(findAction, &QAction::triggered, find_, [this] { find_->setFocus(); });
  // This action has no toolbar button; its shortcut works because the action belongs to the
  // window.
  addAction(findAction);
  bar->addSeparator();
  bar->addAction(QStringLiteral("Open in Browser"), this, &THelpWindow::OpenInBrowser);
  resize(760, 560);
}

// The files are read once, on the first call, and the topic list is filled at the same time. Later
// calls return the same map, so changes to the files are not seen while this window object lives.
const HelpTopics& THelpWindow::Topics() {
  if (!loaded_) {
    topics_.Load(HelpFolder());
    loaded_ = true;
    FillIndex();
  }
  return topics_;
}

void THelpWindow::FillIndex() {
  // One entry a title, sorted; the first entry only names the list.
  std::map<QString, int> titles;
  // Topics come in rising order and emplace keeps the first, so when 5 and 9 share a title the
  // list opens 5.
  for (const auto& [topic, target] : topics_.All())
    if (!target.title.empty()) titles.emplace(ToQString(target.title), topic);
  index_->clear();
  index_->addItem(QStringLiteral("(choose a topic)"), 0);
  for (const auto& [title, topic] : titles) index_->addItem(title, topic);
}

void THelpWindow::ShowTopic(int topic) { Open(PageUrl(HelpFolder(), Topics().Address(topic))); }

void THelpWindow::ShowPage(const std::string& path, const std::string& caption) {
  // Called for its side effect: the topic list must be filled even when the window is first opened
  // by path.
  Topics();
  const size_t hash = path.find('#');
  QUrl url =
      QUrl::fromLocalFile(QString::fromStdString(ResolveFilePath(path.substr(0, hash)).string()));
  if (hash != std::string::npos) url.setFragment(ToQString(path.substr(hash + 1)));
  Open(url);
  // This has to follow Open, which resets the title.
  if (!caption.empty()) setWindowTitle(ToQString(caption));
}

// AddLines refuses numbers below 1, so topic 0 has no entry and Address falls back to the contents
// page.
void THelpWindow::Contents() { ShowTopic(0); }

void THelpWindow::Open(const QUrl& address) {
  setWindowTitle(QStringLiteral("ZOL Help"));
  browser_->setSource(address);
  // A plain show() would leave a minimized window minimized.
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

void THelpWindow::LinkClicked(const QUrl& link) {
  // Links may be relative, such as "b.html" or "#part", so they are resolved against the page
  // shown.
  const QUrl address = browser_->source().resolved(link);
  if (address.isLocalFile()) {
    std::string path = FromQString(address.toLocalFile());
    if (address.hasFragment()) path += "#" + FromQString(address.fragment());
    if (IsOwnHelpPage(path)) {
      Open(address);
      return;
    }
    OpenURLInBrowser(FromQString(address.toLocalFile()));
    return;
  }
  OpenURLInBrowser(FromQString(address.toString()));
}

void THelpWindow::OpenInBrowser() {
  const QUrl page = browser_->source();
  if (page.isEmpty()) return;
  OpenOnDesktop(FromQString(page.toString()));
}

bool THelpWindow::FindNext() {
  const QString text = find_->text();
  if (text.isEmpty()) return false;
  if (browser_->find(text)) return true;
  // The search runs from the text cursor, and a match becomes the selection, so the next call goes
  // on after it. On a miss the cursor moves to the top for one more try, and it stays there if
  // that fails too.
  QTextCursor start = browser_->textCursor();
  start.movePosition(QTextCursor::Start);
  browser_->setTextCursor(start);
  return browser_->find(text);
}

}  // namespace zol
