/*
 * Builds one dialog around two text widgets, of which one is visible at a time: a rich text view
 * for the warning list and a line view for help texts and listings. The set-up methods switch
 * viewing_ together with the widgets, and link look-up, copying and showing follow it. Warnings
 * are loaded when the dialog is shown, one text block each, so that a block number doubles as the
 * warning's index for colouring and for finding its equation. Mouse events of both viewports go
 * through one event filter, which finds links and the warning under the mouse.
 */
#include "windows/warnings/qt/warnings_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTextBlock>
#include <QVBoxLayout>
#include <algorithm>

#include "core/program_flags.h"
#include "core/warning_list.h"
#include "core/windows/warnings_window.h"
#include "windows/warnings/warning_commands.h"
#include "platform/qt/qt_text.h"

namespace zol {

namespace {

inline constexpr int WarningsHelpTopic = 586;
inline const QColor OldWarningColor(192, 192, 192);
inline const QColor NoteColor(0, 0, 255);
// Space before and after each paragraph: 80 twips.
inline constexpr double ParagraphSpacing = 80.0 / 20.0;

// Merging a format that holds only a foreground changes the colour and leaves the font and other
// properties of the block's characters. A line number past the last block is ignored.
void ColourWarningLine(QTextDocument& document, int line, const QColor& colour) {
  const QTextBlock block = document.findBlockByNumber(line);
  if (!block.isValid()) return;
  QTextCursor cursor(block);
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  QTextCharFormat format;
  format.setForeground(colour);
  cursor.mergeCharFormat(format);
}

}  // namespace

TAddHelpDlg::TAddHelpDlg(QWidget* parent, bool asWarnings) : TDlgForm(WarningsHelpTopic, parent) {
  setWindowTitle(QStringLiteral("Help"));
  HelpMemo = new QTextEdit(this);
  HelpMemo->setReadOnly(true);
  QFont font = HelpMemo->font();
  font.setPointSize(10);
  HelpMemo->setFont(font);
  // Without tracking, Qt sends move events only while a button is held, and neither the link
  // cursor nor the equation selection would follow a hovering mouse.
  HelpMemo->setMouseTracking(true);
  HelpMemo->viewport()->setMouseTracking(true);
  HelpMemo->viewport()->installEventFilter(this);
  ViewerMemo = new LinesView(this);
  ViewerMemo->setFont(font);
  ViewerMemo->viewport()->installEventFilter(this);
  ViewerMemo->viewport()->setMouseTracking(true);
  ViewerMemo->hide();
  WarningCB = new QCheckBox(QStringLiteral("Always display warnings"), this);
  WarningCB2 = new QCheckBox(QStringLiteral("Scroll to line in Equations window"), this);
  CopyB = new QPushButton(QStringLiteral("Copy"), this);
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  CopyB->setEnabled(false);

  auto* panel = new QHBoxLayout;
  panel->addWidget(WarningCB);
  panel->addWidget(WarningCB2);
  panel->addStretch();
  panel->addWidget(OKBtn);
  panel->addWidget(CopyB);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(HelpMemo);
  layout->addWidget(ViewerMemo);
  layout->addLayout(panel);
  resize(640, 300);

  // The setting the Equations window's status bar shows and switches.
  for (QCheckBox* box : {WarningCB, WarningCB2})
    connect(box, &QCheckBox::toggled, this, [this] {
      if (SetAlwaysDisplayWarnings(WarningCB->isChecked())) return;
      // The command was refused, so the box goes back to the setting's value. Unblocked,
      // setChecked would emit toggled and run this handler again.
      const QSignalBlocker refused(WarningCB);
      WarningCB->setChecked(AlwaysDisplayWarnings);
    });
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    // This setting is stored at OK, while the other one takes effect as soon as its box is
    // toggled.
    SetScrollToWarningLine(WarningCB2->isChecked());
    accept();
  });
  connect(CopyB, &QPushButton::clicked, this, [this] {
    if (viewing_) return ViewerMemo->Copy();
    // Qt separates the blocks of a selection with U+2029, which other programs may not take for a
    // line break.
    QApplication::clipboard()->setText(HelpMemo->textCursor().selectedText().replace(
        QChar::ParagraphSeparator, QLatin1Char('\n')));
  });
  connect(HelpMemo, &QTextEdit::selectionChanged, this,
          [this] { CopyB->setEnabled(HelpMemo->textCursor().hasSelection()); });
  ViewerMemo->OnSelectionChanged = [this] { CopyB->setEnabled(ViewerMemo->HasSelection()); };
  // A help viewer stops here, so it does not replace the registered Warnings window.
  if (!asWarnings) return;
  SetWindow<WarningsWindow>(&model_);
  SetupForWarnings();
}

void TAddHelpDlg::SetupWindow(const HelpViewerRequest& request) {
  viewing_ = true;
  WarningCB->hide();
  WarningCB2->hide();
  HelpMemo->clear();
  HelpMemo->hide();
  ViewerMemo->show();
  LastLineNo = -1;
  const HelpViewerContent content = SetupHelpViewer(request);
  // A failed set-up sets the flag too, which keeps the caller from showing the dialog.
  isWindowsHLP = content.isWindowsHLP || content.failed;
  setWindowTitle(ToQString(content.caption));
  ViewerMemo->SetText(ToQString(content.text));
  // Each byte of the text is one character of the view.
  topLine_ = 0;
  if (content.topLine > 1) {
    std::size_t at = 0;
    for (std::int32_t line = 1; line < content.topLine; ++line) {
      const std::size_t end = content.text.find('\n', at);
      if (end == std::string::npos) break;
      at = end + 1;
    }
    // The view splits very long lines, so its line numbers can run ahead of the text's; going by
    // position finds the right one.
    topLine_ = ViewerMemo->LineOf(static_cast<int>(at));
  }
  ScrollToTopLine();
}

void TAddHelpDlg::ScrollToTopLine() {
  // The selection collapsed; a listing shows its line at the top.
  ViewerMemo->Select(0, 0);
  ViewerMemo->ScrollToLine(topLine_);
}

TAddHelpDlg::~TAddHelpDlg() {
  // The slot is emptied only if it still holds this dialog's model, so closing a help viewer
  // leaves the Warnings window registered.
  if (WindowTable[WarningsWindowSlot] == &model_) SetWindow<WarningsWindow>(nullptr);
}

void TAddHelpDlg::SetupForWarnings() {
  viewing_ = false;
  setWindowTitle(QStringLiteral("Warnings"));
  // A table run sets the window up again at each start: an empty viewer
  // is left as it is.
  if (!HelpMemo->document()->isEmpty()) HelpMemo->clear();
  ViewerMemo->hide();
  ViewerMemo->SetText({});
  HelpMemo->show();
  // Forgets the last line, so that hovering the same line number in a new list selects its
  // equation again.
  LastLineNo = -1;
  HelpMemo->setLineWrapMode(QTextEdit::NoWrap);
  WarningCB->show();
  WarningCB2->show();
  const QSignalBlocker blockFirst(WarningCB);
  WarningCB->setChecked(AlwaysDisplayWarnings);
  WarningCB2->setChecked(ScrollToWarningLine);
}

void TAddHelpDlg::Refresh() {
  HelpMemo->setLineWrapMode(AlwaysDisplayWarnings ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
  QStringList lines;
  for (const std::string& line : WarningLines) lines << ToQString(line);
  // Block n is warning n as long as no warning contains a line break; colouring and MouseOverLine
  // rely on this.
  HelpMemo->setPlainText(lines.join(QLatin1Char('\n')));
  QTextCursor all(HelpMemo->document());
  all.select(QTextCursor::Document);
  QTextBlockFormat spacing;
  spacing.setTopMargin(ParagraphSpacing);
  spacing.setBottomMargin(ParagraphSpacing);
  all.mergeBlockFormat(spacing);
  if (AlwaysDisplayWarnings) GrayOldWarnings();
}

// Expects text just loaded by Refresh: whenever there are old warnings, a call appends the note as
// a further block after them.
void TAddHelpDlg::GrayOldWarnings() {
  QTextDocument& document = *HelpMemo->document();
  for (int line = 0; line < document.blockCount(); ++line)
    ColourWarningLine(document, line, Qt::black);
  const std::vector<std::size_t> old = OldWarningLines();
  for (std::size_t line : old) ColourWarningLine(document, static_cast<int>(line), OldWarningColor);
  if (old.empty()) return;
  QTextCursor end(&document);
  end.movePosition(QTextCursor::End);
  QTextCharFormat blue;
  blue.setForeground(NoteColor);
  end.insertBlock();
  end.insertText(QString::fromLatin1(GrayWarningsNote), blue);
}

void TAddHelpDlg::MouseOverLine(int line) {
  CopyB->setEnabled(HelpMemo->textCursor().hasSelection());
  // The box itself is read, so a change works before OK stores it. A block number of -1 means
  // there is no block.
  if (!WarningCB2->isChecked() || line == LastLineNo || line < 0) return;
  // A line that selected nothing is not remembered, so the next move over it tries again.
  if (SelectWarningEquation(static_cast<std::size_t>(line))) LastLineNo = line;
}

std::string TAddHelpDlg::LinkAt(int position) const {
  static const QRegularExpression link(
      QStringLiteral(R"((https?://|ftp://|www\.|mailto:|file:)[^\s<>"]+)"),
      QRegularExpression::CaseInsensitiveOption);
  QString line;
  int offset = 0;
  if (viewing_) {
    if (position < 0) return {};
    const int lineNo = ViewerMemo->LineOf(position);
    line = ViewerMemo->LineText(lineNo);
    offset = position - ViewerMemo->LineStart(lineNo);
  } else {
    const QTextBlock block = HelpMemo->document()->findBlock(position);
    line = block.text();
    offset = position - block.position();
  }
  for (auto found = link.globalMatch(line); found.hasNext();) {
    const QRegularExpressionMatch match = found.next();
    // The end is exclusive: a match of length 7 starting at 4 covers offsets 4 to 10.
    if (offset >= match.capturedStart() && offset < match.capturedEnd())
      return FromQString(match.captured());
  }
  return {};
}

int TAddHelpDlg::TextPositionAt(QObject* viewport, QPoint point) const {
  if (viewport == ViewerMemo->viewport()) return ViewerMemo->PositionAt(point);
  return HelpMemo->cursorForPosition(point).position();
}

// Only observes: each event still goes on to the base class.
bool TAddHelpDlg::eventFilter(QObject* watched, QEvent* event) {
  const bool help = watched == HelpMemo->viewport();
  if (!help && watched != ViewerMemo->viewport()) return TDlgForm::eventFilter(watched, event);
  auto* viewport = static_cast<QWidget*>(watched);
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress &&
      type != QEvent::MouseButtonRelease)
    return TDlgForm::eventFilter(watched, event);
  auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint at = mouse->position().toPoint();
  if (help && type == QEvent::MouseMove)
    MouseOverLine(HelpMemo->cursorForPosition(at).block().blockNumber());
  // A link opens on a click: pressed and released in one place, with no
  // drag between, so a selection that ends on a link leaves it alone.
  if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
    linkPress_ = at;
    linkClick_ = true;
  } else if (type == QEvent::MouseMove && mouse->buttons().testFlag(Qt::LeftButton)) {
    // With a drag distance of 10, a move by (4, 5) still counts as a click and one by (6, 4) does
    // not. Moving back does not restore the click.
    if ((at - linkPress_).manhattanLength() >= QApplication::startDragDistance())
      linkClick_ = false;
  } else if (type == QEvent::MouseMove) {
    const bool onLink = !LinkAt(TextPositionAt(watched, at)).empty();
    viewport->setCursor(onLink ? Qt::PointingHandCursor : Qt::IBeamCursor);
  } else if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
    // The distance is checked again because the release may come without a move event before it.
    const bool click =
        linkClick_ && (at - linkPress_).manhattanLength() < QApplication::startDragDistance();
    linkClick_ = false;
    const std::string link = click ? LinkAt(TextPositionAt(watched, at)) : std::string();
    if (!link.empty() && OpenLink) OpenLink(link);
  }
  return TDlgForm::eventFilter(watched, event);
}

void TAddHelpDlg::showEvent(QShowEvent* event) {
  // As help viewer the dialog shows what SetupWindow put in.
  if (!viewing_) Refresh();
  TDlgForm::showEvent(event);
  // Rows wrap at the viewport's width, which may have changed since SetupWindow scrolled, so the
  // top line is set again.
  if (viewing_) ScrollToTopLine();
}

void TAddHelpDlg::WarningsModel::ShowFocus() {
  dialog_.show();
  dialog_.raise();
  dialog_.activateWindow();
}

void TAddHelpDlg::WarningsModel::Clear() {
  WarningsWindow::Clear();
  dialog_.SetupForWarnings();
}

namespace {

class ViewerDialog : public HelpViewerDialog {
 public:
  void Show(const HelpViewerRequest& request) override {
    // Each request gets its own dialog, which lives until exec returns.
    TAddHelpDlg dialog(QApplication::activeWindow(), false);
    dialog.SetupWindow(request);
    if (!dialog.isWindowsHLP) dialog.exec();
  }
};

}  // namespace

void InstallHelpViewerDialog() {
  // Static, because the registry is given its address and this function returns.
  static ViewerDialog dialog;
  HelpViewerDialogs().Set(&dialog);
}

}  // namespace zol
