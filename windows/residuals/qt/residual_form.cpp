/*
 * Shows the residual listing in a read-only text view and lets the user act on the equation behind
 * a line. SetupDisplay builds Listing and puts its lines into the view, one text block each, so a
 * block's number is also its index in Listing.Lines; the highlighter, the mouse handling and
 * RedrawLine all rely on that. Mouse events on the viewport are turned into line numbers, and a
 * press stores its line in PopUpLine for the menu commands to work on. Clearing empties the view
 * and Listing together, and the next show event builds both again.
 */
#include "windows/residuals/qt/residual_form.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QVBoxLayout>
#include <algorithm>

#include "windows/residuals/residual_listing_services.h"
#include "windows/residuals/residual_print.h"
#include "core/alerts.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/program_flags.h"
#include "core/model.h"
#include "core/qt/equation_qfonts.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "platform/qt/qt_text.h"
#include "windows/dialogs/var_info/qt/var_info_dialog.h"

namespace zol {

namespace {

inline constexpr int DoubleDownMs = 200;
inline constexpr int FailedFindSound = 4;
inline const QColor Blue(0, 0, 255);
inline const QColor Red(255, 0, 0);

}  // namespace

// The listing's marks become formats line by line as the view lays the
// lines out: the text itself goes in at once.
class TResidualForm::ListingHighlighter : public QSyntaxHighlighter {
 public:
  // Given the document as parent, which then owns the highlighter. The listing is held by
  // reference, so it must be filled before the text goes in.
  ListingHighlighter(QTextDocument* document, const ResidualListing& listing)
      : QSyntaxHighlighter(document), listing_(listing) {}

 protected:
  void highlightBlock(const QString&) override {
    const int n = currentBlock().blockNumber();
    // The document has one block even when empty, so a block may be without a line while the
    // listing is cleared.
    if (n < 0 || n >= static_cast<int>(listing_.Lines.size())) return;
    const ResidualLine& line = listing_.Lines[static_cast<size_t>(n)];
    // A plain line without marks keeps the document's format.
    if (line.Color == ResidualLineColor::Plain && std::ranges::none_of(line.Text, IsMark)) return;
    QTextCharFormat base;
    if (line.Color == ResidualLineColor::Blue) base.setForeground(Blue);
    if (line.Color == ResidualLineColor::Red) base.setForeground(Red);
    QTextCharFormat format = base;
    // Counts places in the shown text, where the marks are missing. For BoldOn, "ab", BoldOff, "c"
    // the first two characters are set bold and the third gets the base format.
    int at = 0;
    int runStart = 0;
    const auto flush = [&] {
      if (at > runStart) setFormat(runStart, at - runStart, format);
      runStart = at;
    };
    for (char c : line.Text) {
      if (!IsMark(c)) {
        ++at;
        continue;
      }
      flush();
      if (c == BoldOn) format.setFontWeight(QFont::Bold);
      // Either end mark goes back to the line's base format, so it ends bold and red together.
      if (c == BoldOff || c == RedOff) format = base;
      if (c == RedOn) format.setForeground(Red);
    }
    // The text after the last mark has no mark behind it to set its format.
    flush();
  }

 private:
  const ResidualListing& listing_;
};

TResidualForm::TResidualForm(QWidget* parent)
    : TGForm(ResidualsWindowSlot + 1, QStringLiteral("Residuals"), parent) {
  SetModel(model_);
  auto* body = new QWidget(this);
  ResDisplay = new QPlainTextEdit(body);
  ResDisplay->setReadOnly(true);
  ResDisplay->setLineWrapMode(QPlainTextEdit::NoWrap);
  ResDisplay->setUndoRedoEnabled(false);
  // Without tracking, move events come only while a button is held, and the status bar would not
  // follow the mouse.
  ResDisplay->setMouseTracking(true);
  ResDisplay->viewport()->setMouseTracking(true);
  // The mouse events of a text view go to its viewport, so the filter has to sit there.
  ResDisplay->viewport()->installEventFilter(this);
  // The view's own menu is turned off; MouseDownOnLine opens PopupMenu1 instead.
  ResDisplay->setContextMenuPolicy(Qt::NoContextMenu);
  new ListingHighlighter(ResDisplay->document(), Listing);
  ResDisplay->document()->setDocumentMargin(6);
  Statusbar = new QLabel(body);
  Statusbar->setFixedHeight(20);
  Statusbar->setAutoFillBackground(true);
  QPalette tip = Statusbar->palette();
  tip.setColor(QPalette::Window, QColor(255, 255, 225));
  Statusbar->setPalette(tip);
  Statusbar->setContextMenuPolicy(Qt::CustomContextMenu);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(ResDisplay);
  layout->addWidget(Statusbar);
  setWidget(body);
  setGeometry(10, 25, 630, 400);

  PopupMenu1 = new QMenu(this);
  Comment1 = PopupMenu1->addAction(QStringLiteral("Jump to  Equation Window"));
  CheckUnits1 = PopupMenu1->addAction(QStringLiteral("Check Units"));
  IgnoreUnitConversionErrors1 = PopupMenu1->addAction(QStringLiteral("Disable Unit Checking"));
  PopupMenu1->addSeparator();
  Copy1 = PopupMenu1->addAction(QStringLiteral("Copy"));
  PopupMenu1->addAction(QStringLiteral("Cancel"));
  connect(Comment1, &QAction::triggered, this, [this] { JumptoEqns(); });
  connect(CheckUnits1, &QAction::triggered, this, [this] { CheckUnits(); });
  connect(IgnoreUnitConversionErrors1, &QAction::triggered, this, [this] { ToggleUnitChecking(); });
  connect(Copy1, &QAction::triggered, this, [this] { CopytoClip(); });

  StatusPopUp = new QMenu(this);
  ShowUnits1 = StatusPopUp->addAction(QStringLiteral("Hide Units"));
  connect(ShowUnits1, &QAction::triggered, this, [this] {
    // The menu text names what the next click will do. The status line is emptied because it was
    // written under the old setting; the next mouse move over a line fills it.
    ShowStatusBarUnits = !ShowStatusBarUnits;
    ShowUnits1->setText(ShowStatusBarUnits ? QStringLiteral("Hide Units")
                                           : QStringLiteral("Show Units"));
    Statusbar->clear();
  });
  connect(Statusbar, &QLabel::customContextMenuRequested, this,
          [this](const QPoint& at) { StatusPopUp->popup(Statusbar->mapToGlobal(at)); });
}

static QString ShownLine(const ResidualLine& line) { return ToQString(WithoutMarks(line.Text)); }

void TResidualForm::SetupDisplay() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  CompiledModelResiduals services;
  // The listing comes first, then the font, then the column stops, which are measured from both;
  // the text goes in last, when the highlighter can find its lines.
  Listing.Build(services);
  CheckUnits1->setEnabled(FormatInfo.AutoCheckUnits);
  // The listing shows in the Equations window's font.
  ResDisplay->setFont(WithEquationFace(ResDisplay->font()));
  SetColumnStops();
  QStringList lines;
  lines.reserve(static_cast<qsizetype>(Listing.Lines.size()));
  for (const ResidualLine& line : Listing.Lines) lines << ShownLine(line);
  ResDisplay->setPlainText(lines.join(QLatin1Char('\n')));
  ResDisplay->moveCursor(QTextCursor::Start);
  QApplication::restoreOverrideCursor();
}

void TResidualForm::SetColumnStops() {
  // Each column starts past the widest field before it in this font, so that
  // a heading sits over its column whatever the font and its size.
  QFont bold = ResDisplay->font();
  // Fields may be bold and then run wider, so each text is measured in the weight ColumnWidths
  // reports for it.
  bold.setBold(true);
  const QFontMetrics plainMetrics(ResDisplay->font());
  const QFontMetrics boldMetrics(bold);
  const std::vector<int> widths = Listing.ColumnWidths([&](const std::string& text, bool isBold) {
    return (isBold ? boldMetrics : plainMetrics).horizontalAdvance(ToQString(text));
  });
  const int gap = 2 * plainMetrics.averageCharWidth();
  QList<QTextOption::Tab> tabs;
  qreal stop = 0;
  for (int width : widths) {
    // The stops add up from the left edge: widths of 50 and 30 with a gap of 12 give stops at 62
    // and 104.
    stop += width + gap;
    tabs.append(QTextOption::Tab(stop, QTextOption::LeftTab));
  }
  // Starts from the document's present option so that only its tabs change.
  QTextOption option = ResDisplay->document()->defaultTextOption();
  option.setTabs(tabs);
  ResDisplay->document()->setDefaultTextOption(option);
}

void TResidualForm::RedrawLine(int line) {
  const QTextBlock block = ResDisplay->document()->findBlockByNumber(line);
  if (!block.isValid() || line >= static_cast<int>(Listing.Lines.size())) return;
  QTextCursor cursor(block);
  // The selection ends before the block's separator, so the insertion replaces the text without
  // changing the number of blocks, and the lines below keep their indexes. The changed text also
  // makes the highlighter format the block again.
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cursor.insertText(ShownLine(Listing.Lines[static_cast<size_t>(line)]));
}

void TResidualForm::ClearDisplay() {
  ResDisplay->clear();
  // The lines point to equations and blocks of the model, so they go together with the text;
  // PopUpLine is reset because it would index a line that is gone.
  Listing.Lines.clear();
  ShowTopLine = 0;
  PopUpLine = -1;
}

void TResidualForm::MouseDownOnLine(int line, bool rightButton, const QPoint& globalPos) {
  // Equations kept from the user are not reached from here either.
  if (EquationsHiddenFromUser()) {
    // With no line chosen, the commands that work on PopUpLine do nothing.
    PopUpLine = -1;
    return;
  }
  const bool inList = line >= 0 && line < static_cast<int>(Listing.Lines.size());
  // Set on every press, left or right, since the menu commands and a double click both read it
  // later.
  PopUpLine = inList ? line : -1;
  if (!inList) return;
  const EquationRec* eqn = Listing.Lines[static_cast<size_t>(line)].Equation;
  // Set back first, because the menu keeps the text of the last line pressed; it is changed below
  // when that equation's checking is off.
  IgnoreUnitConversionErrors1->setText(QStringLiteral("Disable Unit Checking"));
  Comment1->setEnabled(eqn != nullptr);
  CheckUnits1->setEnabled(eqn && eqn->UnitsOK != 0 && FormatInfo.AutoCheckUnits);
  IgnoreUnitConversionErrors1->setEnabled(eqn != nullptr);
  if (eqn && !eqn->DoCheckUnits)
    IgnoreUnitConversionErrors1->setText(QStringLiteral("Enable Unit Checking"));
  Copy1->setEnabled(ResDisplay->textCursor().hasSelection());
  if (rightButton) {
    PopupMenu1->popup(globalPos);
    return;
  }
  // Two left presses on the same line within DoubleDownMs count as a double click. The time and
  // line of this press are stored only after the test, which needs those of the one before.
  const bool second =
      lastDown_.isValid() && lastDown_.elapsed() < DoubleDownMs && lastDownLine_ == line;
  lastDown_.start();
  lastDownLine_ = line;
  if (second) JumptoEqns();
}

void TResidualForm::MouseOverLine(int line) {
  if (line < 0 || line >= static_cast<int>(Listing.Lines.size())) {
    Statusbar->clear();
    return;
  }
  const ResidualLine& entry = Listing.Lines[static_cast<size_t>(line)];
  // A line without a block leaves CurrentBlock at the last one passed over.
  if (entry.Block) CurrentBlock = entry.Block;
  Statusbar->setText(ToQString(Listing.StatusText(static_cast<size_t>(line), ShowStatusBarUnits)));
}

void TResidualForm::JumptoEqns() {
  if (PopUpLine < 0) return;
  Listing.JumpToEquation(static_cast<size_t>(PopUpLine));
}

void TResidualForm::CheckUnits() {
  if (PopUpLine < 0) return;
  CompiledModelResiduals services;
  const std::optional<std::string> finding =
      Listing.CheckUnits(static_cast<size_t>(PopUpLine), services);
  // No value means there is nothing to tell; an empty text means the check found no problems, and
  // any other text is the finding to show.
  if (!finding) return;
  if (finding->empty()) {
    ShowAlert(GetMessageText(MsgNoUnitProblems), AlertInformation, false);
  } else if (ShowAlert(*finding + "  Show Variable Information?", AlertInformationYesNo, false) ==
             mrYes) {
    ShowEquationUnits(static_cast<std::size_t>(PopUpLine));
  }
  // The check may have changed how the line reads, whatever the user answered.
  RedrawLine(PopUpLine);
}

void TResidualForm::ShowEquationUnits(std::size_t line) {
  const ResidualLine& chosen = Listing.Lines[line];
  if (chosen.Equation == nullptr || chosen.Block == nullptr) return;
  if (!ShowEquationVariableUnits(this, *chosen.Block, *chosen.Equation)) return;
  // The units may have been set right: the line says how they stand now.
  CompiledModelResiduals services;
  // Checked again for its effect on the line alone; the finding is not shown a second time.
  Listing.CheckUnits(line, services);
  RedrawLine(static_cast<int>(line));
  update();
}

void TResidualForm::ToggleUnitChecking() {
  // The line is redrawn only when the listing reports a change.
  if (PopUpLine >= 0 && Listing.ToggleUnitChecking(static_cast<size_t>(PopUpLine)))
    RedrawLine(PopUpLine);
}

bool TResidualForm::Find(const QString& text, QTextDocument::FindFlags options,
                         bool pastSelection) {
  QTextCursor from = ResDisplay->textCursor();
  // Setting the position drops the selection, which would otherwise make the search start at its
  // end. With 10 to 13 selected the search starts at 10 and can find the same place again;
  // pastSelection starts it at 11, so the next match may overlap this one.
  from.setPosition(from.selectionStart() + (pastSelection && from.hasSelection() ? 1 : 0));
  const QTextCursor found = ResDisplay->document()->find(text, from, options);
  if (found.isNull()) {
    // The view's cursor has not been touched yet, so a failed search leaves the selection as it
    // was.
    PlaySoundNumber(FailedFindSound);
    return false;
  }
  ResDisplay->setTextCursor(found);
  ResDisplay->setFocus();
  return true;
}

void TResidualForm::CopytoClip() {
  // Qt parts the lines of selected text with the paragraph separator character, which other
  // programs may not take for a line end.
  QApplication::clipboard()->setText(ResDisplay->textCursor().selectedText().replace(
      QChar::ParagraphSeparator, QLatin1Char('\n')));
}

EditFacts TResidualForm::ResidualsModel::EditState() {
  EditFacts facts;
  facts.selection = Form().ResDisplay->textCursor().hasSelection();
  return facts;
}

void TResidualForm::ResidualsModel::Edit(EditCommand command) {
  // Both copy commands put the same selected text on the clipboard, without added headings.
  if (command == EditCommand::Copy || command == EditCommand::CopyWithHeaders) Form().CopytoClip();
  if (command == EditCommand::SelectAll) Form().ResDisplay->selectAll();
}

void TResidualForm::ResidualsModel::CaretOneOn() {
  QPlainTextEdit* display = Form().ResDisplay;
  QTextCursor cursor = display->textCursor();
  cursor.setPosition(
      std::min(cursor.selectionStart() + 1, display->document()->characterCount() - 1));
  display->setTextCursor(cursor);
}

void TResidualForm::ResidualsModel::CaretToTop() {
  QTextCursor cursor = Form().ResDisplay->textCursor();
  cursor.setPosition(0);
  Form().ResDisplay->setTextCursor(cursor);
}

bool TResidualForm::ResidualsModel::Find(const std::string& text, SearchOptions options) {
  QTextDocument::FindFlags flags;
  if (options.wholeWord) flags |= QTextDocument::FindWholeWords;
  if (options.matchCase) flags |= QTextDocument::FindCaseSensitively;
  return Form().Find(ToQString(text), flags, options.pastSelection);
}

void TResidualForm::FindEqn(const EquationRec* eqn) {
  if (!eqn) return;
  // ResPVPos is used as the equation's line in the listing, so the view must be filled for it to
  // be found. The whole line is selected.
  const QTextBlock block = ResDisplay->document()->findBlockByNumber(eqn->ResPVPos);
  if (!block.isValid()) return;
  QTextCursor cursor(block);
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  ResDisplay->setTextCursor(cursor);
}

bool TResidualForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ResDisplay->viewport()) {
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      const QPoint at = mouse->position().toPoint();
      const QTextCursor cursor = ResDisplay->cursorForPosition(at);
      const QRect lineRect = ResDisplay->cursorRect(cursor);
      // The view answers the nearest line even for a point below the text. A point more than one
      // line height under that line counts as none: with its bottom at 100 and a height of 15, y
      // 116 gives -1 and y 115 still the line.
      const int line =
          at.y() > lineRect.bottom() + lineRect.height() ? -1 : cursor.block().blockNumber();
      if (event->type() == QEvent::MouseMove) {
        MouseOverLine(line);
      } else {
        MouseDownOnLine(line, mouse->button() == Qt::RightButton,
                        mouse->globalPosition().toPoint());
        // Kept from the view, so that a right click does not disturb the selection that Copy
        // needs; a left press goes on to it.
        if (mouse->button() == Qt::RightButton) return true;
      }
    } else if (event->type() == QEvent::MouseButtonDblClick) {
      // Qt sends the second press of a double click as this event and not as another press, so
      // PopUpLine still holds the line of the first.
      JumptoEqns();
    }
  }
  return TGForm::eventFilter(watched, event);
}

void TResidualForm::closeEvent(QCloseEvent* event) {
  // The window is only hidden, never closed, so the form stays usable; since the display is
  // emptied, the next showing builds a fresh listing.
  event->ignore();
  ClearDisplay();
  Hide();
}

void TResidualForm::showEvent(QShowEvent* event) {
  TGForm::showEvent(event);
  // A view that still has text is shown as it stands. The scroll position can be set only once the
  // lines are in.
  if (ResDisplay->document()->isEmpty()) {
    SetupDisplay();
    ResDisplay->verticalScrollBar()->setValue(ShowTopLine);
  }
}

void TResidualForm::ResidualsModel::Show() { Form().ShowInFront(); }

void TResidualForm::ResidualsModel::ClearForNewModel() {
  Form().ClearDisplay();
  Form().Hide();
}

void TResidualForm::ResidualsModel::Print() {
  CompiledModelResiduals services;
  // Prints through services of its own and does not read the window's text, so the listing need
  // not have been shown.
  PrintResiduals(services);
}

}  // namespace zol
