/*
 * Runs the equations window: two text panes over the same equations, a status bar and a pop-up
 * menu. Each pane reports back through the callbacks set in MakePane, and PaneChanged copies an
 * edit from one pane to the other while the split is open. Most commands work on the pane that
 * theEditor picks by focus, and offsets handed in or out are byte offsets into the equations text,
 * converted with ToBytes and ToPane. Both panes share one undo ring and one list of snapshots.
 * Edits sent through EditText are refused while isReadOnly is set, and MakeReadOnly must follow a
 * change of that flag to bring the panes and the menu into line.
 */
#include "windows/equations/qt/equation_form.h"

#include <QCursor>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSplitterHandle>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QVBoxLayout>
#include <qdrawutil.h>
#include <algorithm>
#include <filesystem>

#include "core/alerts.h"
#include "core/bookmarks.h"
#include "core/highlight_colors.h"
#include "core/macro_recording.h"
#include "core/charsets.h"
#include "core/distributable_switches.h"
#include "core/equations_text.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/qt/equation_qfonts.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/unit_summary.h"
#include "core/user_interface.h"
#include "core/window_commands.h"
#include "core/windows/arrays_table_window.h"
#include "core/windows/debug_window.h"
#include "core/windows/residuals_window.h"
#include "core/windows/solution_window.h"
#include "platform/qt/qt_text.h"
#include "windows/equations/editing_commands.h"
#include "windows/equations/equations_link.h"
#include "windows/equations/equations_print.h"
#include "windows/equations/status_bar_commands.h"
#include "windows/equations/qt/password_dialog.h"
#include "windows/equations/variable_at_caret.h"
#include "windows/dialogs/units/qt/unit_list_dialog.h"
#include "windows/solution/qt/format_variables_dialog.h"

namespace zol {

namespace {
const QColor ProtectedColor(255, 244, 217);
// Least widths in pixels of status panels 0 to 8. PanelWidth indexes this array by panel number,
// so a panel added to StatusPanels needs an entry here as well.
constexpr std::array<int, 9> PanelWidths{16, 125, 65, 65, 85, 130, 80, 85, 50};

// Status panel n keeps its width unless the font needs more for its text.
int PanelWidth(const QLabel& label, size_t n) {
  // The frame is counted on both sides, with 2 pixels to spare. A text 90 pixels wide in a frame
  // of 1 needs 90 + 2 + 2 = 94, so a panel listed at 65 grows to 94, while one listed at 125 stays
  // as it is.
  const int needed =
      label.fontMetrics().horizontalAdvance(label.text()) + 2 * label.frameWidth() + 2;
  return std::max(PanelWidths[n], needed);
}

// Number of slots given to the undo ring, both in the constructor and whenever RestartUndo makes
// the ring anew.
constexpr int UndoSlots = 16;

// The 10-pixel strip left of a pane with the marks of wrapped lines.
class ContinueStrip : public QWidget {
 public:
  // The flag is held by reference, so the strip paints with the form's current isReadOnly and
  // needs no call when it changes. The referenced flag must therefore live as long as the strip.
  ContinueStrip(TOwnerDrawMemo* pane, const bool& protectedText, QWidget* parent)
      : QWidget(parent), pane_(pane), protected_(protectedText) {
    setFixedWidth(10);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), protected_ ? ProtectedColor : QColor(Qt::white));
    // Without word wrap no line is continued, so the strip stays a plain band in the pane's
    // colour.
    if (!FormatInfo.WordWrap) return;
    painter.setPen(QColor(128, 128, 128));
    const int height = pane_->fontMetrics().height();
    const int margin = static_cast<int>(pane_->document()->documentMargin());
    // Each mark is placed by its row: with a font height of 16 and a margin of 4, row 3 is drawn
    // at 4 + 3 * 16 = 52 pixels from the top. This holds only while the strip and the pane start
    // at the same height and use the same font height.
    for (int line : pane_->ContinueMarkLines())
      painter.drawText(QRect(2, margin + line * height, 8, height), Qt::AlignLeft | Qt::AlignTop,
                       QString(QChar(0x2026)));
  }

 private:
  TOwnerDrawMemo* pane_;
  const bool& protected_;
};

// The splitter bar: flat white while the split is closed, a bevelled button
// face while it is open, and a red box at its right end to find it by.
class SplitterBar : public QSplitterHandle {
 public:
  using QSplitterHandle::QSplitterHandle;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // The upper pane counts as open from 2 pixels up. PaneChanged and SplitteronMoved use the same
    // limit, so the three must be changed together.
    if (splitter()->sizes().value(0) > 1) {
      const QBrush face = palette().button();
      qDrawShadePanel(&painter, rect(), palette(), false, 1, &face);
    } else {
      painter.fillRect(rect(), Qt::white);
    }
    painter.fillRect(QRect(width() - 16, 1, 16, height() - 3), QColor(255, 0, 0));
  }
};

// QSplitter makes its bars through createHandle, so a subclass is the way to get a SplitterBar in
// place of the standard one.
class EquationSplitter : public QSplitter {
 public:
  using QSplitter::QSplitter;

 protected:
  QSplitterHandle* createHandle() override { return new SplitterBar(orientation(), this); }
};

}  // namespace

// The ring is made before the panes, whose callbacks hand it out. The menu actions must exist
// before the selection signals are connected, because UpdatePrintSelectionItem uses one of them,
// and the status panels must exist before SetStatusBar fills them.
TEquationForm::TEquationForm(QWidget* parent)
    : TGForm(EquationsWindowSlot + 1, QStringLiteral("Equations Window"), parent) {
  Ring.Create(UndoSlots);
  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  Editor = MakePane(1);
  Editor2 = MakePane(2);
  Splitter = new EquationSplitter(Qt::Vertical, body);
  Splitter->setHandleWidth(8);
  // Editor2 goes in first and so becomes widget 0, the upper pane. Code that reads
  // sizes().value(0) or hides widget(0) relies on this order.
  for (TOwnerDrawMemo* pane : {Editor2, Editor}) {
    auto* panel = new QWidget(Splitter);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* strip = new ContinueStrip(pane, isReadOnly, panel);
    // The marks follow the pane's scrolling and edits.
    connect(pane, &QPlainTextEdit::updateRequest, strip, [strip] { strip->update(); });
    row->addWidget(strip);
    // MakePane created the pane as a child of the form; here it moves into the panel that holds it
    // beside its strip.
    pane->setParent(panel);
    row->addWidget(pane);
    Splitter->addWidget(panel);
  }
  // A distributable program has no split view: the upper pane stays hidden
  // and unused.
  CanSplit = !DistributableMode;
  if (!CanSplit) Splitter->widget(0)->hide();
  Splitter->setCollapsible(0, true);
  // The upper pane starts with no height, so the split is closed and Editor gets all the room.
  Splitter->setSizes({0, 1});
  connect(Splitter, &QSplitter::splitterMoved, this, [this] { SplitteronMoved(); });
  layout->addWidget(Splitter, 1);

  StatusBar = new QWidget(body);
  for (size_t n = 0; n < StatusPanels.size(); ++n) {
    StatusPanels[n] = new QLabel(StatusBar);
    StatusPanels[n]->setFrameShape(QFrame::Panel);
    StatusPanels[n]->setFrameShadow(QFrame::Sunken);
  }
  // The panels are placed side by side by FitStatusPanels; a narrow window
  // cuts the last ones off rather than squeezing them.
  StatusBar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  StatusBar->setFixedHeight(StatusPanels[0]->fontMetrics().height() + 6);
  // Clicks are taken from the bar as a whole and matched to a panel by their x position, so the
  // labels need no handlers of their own.
  StatusBar->installEventFilter(this);
  StatusBar->setHidden(DistributableMode);
  layout->addWidget(StatusBar);
  // Line and Char follow the caret however it moves.
  for (TOwnerDrawMemo* pane : {Editor, Editor2})
    connect(pane, &QPlainTextEdit::cursorPositionChanged, this, [this] { SetCaretPanel(); });
  setWidget(body);

  PopupMenu1 = new QMenu(this);
  // Items with a shortcut take it in the panes too.
  const auto item = [this](const QString& caption, QKeySequence shortcut) {
    QAction* action = PopupMenu1->addAction(caption);
    if (!shortcut.isEmpty()) {
      action->setShortcut(shortcut);
      // Together with addAction on the form, this context lets the shortcut work while the focus
      // is in the form or in one of its children, which includes both panes.
      action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
      addAction(action);
    }
    return action;
  };
  const auto ctrlShift = [](int key) { return QKeySequence(Qt::CTRL | Qt::SHIFT | key); };
  Comment1 = item(QStringLiteral("Comment {  }"), ctrlShift(Qt::Key_BracketLeft));
  Comment2 = item(QStringLiteral("Comment \"  \""), ctrlShift(Qt::Key_Apostrophe));
  PopupMenu1->addSeparator();
  Hilite1 = item(QStringLiteral("Highlight"), ctrlShift(Qt::Key_H));
  EnterUnits1 = item(QStringLiteral("Units List"), ctrlShift(Qt::Key_U));
  PopupMenu1->addSeparator();
  Cut1 = item(QStringLiteral("Cut"), {});
  Copy1 = item(QStringLiteral("Copy"), {});
  Paste1 = item(QStringLiteral("Paste"), {});
  PopupMenu1->addSeparator();
  VariableInfo1 = item(QStringLiteral("Variable Info"), ctrlShift(Qt::Key_V));
  PopupMenu1->addSeparator();
  Printselection1 = item(QStringLiteral("Print Selection"), ctrlShift(Qt::Key_P));
  PopupMenu1->addSeparator();
  ProtectIt = PopupMenu1->addAction(QStringLiteral("Protected"));
  ProtectIt->setCheckable(true);
  connect(EnterUnits1, &QAction::triggered, this, [this] { EnterUnits1Click(); });
  connect(VariableInfo1, &QAction::triggered, this, [this] { VariableInfo1Click(); });
  connect(Printselection1, &QAction::triggered, this, [this] { Printselection1Click(); });
  connect(Comment1, &QAction::triggered, this, [this] { Comment1Click(); });
  connect(Comment2, &QAction::triggered, this, [this] { Comment2Click(); });
  connect(Hilite1, &QAction::triggered, this, [this] { Hilite1Click(); });
  connect(Cut1, &QAction::triggered, this, [this] { Cut1Click(); });
  connect(Copy1, &QAction::triggered, this, [this] { Copy1Click(); });
  connect(Paste1, &QAction::triggered, this, [this] { Paste2Click(); });
  connect(ProtectIt, &QAction::triggered, this, [this] { ProtectItClick(); });
  // The shortcuts work without the menu: each command checks the selection;
  // Print Selection follows it, from the start.
  connect(PopupMenu1, &QMenu::aboutToHide, this, [this] {
    // A disabled action does not answer its shortcut. PopupMenu1Popup may have disabled these
    // three for the selection of that moment, so they are enabled again when the menu closes.
    for (QAction* shortcut : {Comment1, Comment2, Hilite1}) shortcut->setEnabled(true);
    UpdatePrintSelectionItem();
  });
  for (TOwnerDrawMemo* pane : {Editor, Editor2})
    connect(pane, &QPlainTextEdit::selectionChanged, this, [this] { UpdatePrintSelectionItem(); });
  connect(this, &QMdiSubWindow::aboutToActivate, this, [this] { FormActivate(); });
  SetModel(model_);
  SetStatusBar();
  UpdatePrintSelectionItem();
}

void TEquationForm::UpdatePrintSelectionItem() {
  Printselection1->setEnabled(theEditor()->textCursor().hasSelection());
}

// Builds a pane whose callbacks all lead back to this form. They capture the form's pointer, so a
// pane must not outlive the form, its parent. The ring and the snapshots are returned by
// reference: an edit in either pane is recorded in the same history.
TOwnerDrawMemo* TEquationForm::MakePane(int tag) {
  TOwnerDrawMemo::Owner owner;
  owner.HideSolution = [this] { HideSolution(); };
  owner.Undo = [this] { Undo(); };
  owner.Redo = [this] { Redo(); };
  owner.StatusBar = [this] { SetStatusBar(); };
  owner.CaretPanel = [this] { SetCaretPanel(); };
  owner.UrlClick = [this](const std::string& link) { RichEditUrlClick(link); };
  owner.Ring = [this]() -> UndoRing& { return Ring; };
  owner.Snapshots = [this]() -> std::vector<EditorSnapshot>& { return snapshots_; };
  owner.Changed = [this](TOwnerDrawMemo* pane) { PaneChanged(pane); };
  owner.Popup = [this](const QPoint& at) {
    // The click point is stored first, then the items are brought up to date, and only then is the
    // menu shown, so it opens with the right captions and states.
    PopupClickPt = at;
    PopupMenu1Popup();
    PopupMenu1->popup(at);
  };
  return new TOwnerDrawMemo(tag, std::move(owner), this);
}

// Gives the upper pane only while it has the focus, and Editor in every other case, also when the
// focus is in another window or a dialog. Code that opens a dialog should fetch the pane
// beforehand if it must keep to the same one.
TOwnerDrawMemo* TEquationForm::theEditor() const {
  return CanSplit && Editor2->hasFocus() ? Editor2 : Editor;
}

std::vector<TOwnerDrawMemo*> TEquationForm::ShownPanes() const {
  // The closed split pane takes the text when it opens (SplitteronMoved).
  if (splitOpen_) return {Editor, Editor2};
  return {Editor};
}

// Loads EquationsText into the open panes. CopyingIn marks the change as a load by the form, and
// LastTextLen is brought up to the new byte length before the mark is taken away.
void TEquationForm::ShowEquationsText() {
  for (TOwnerDrawMemo* pane : ShownPanes()) {
    pane->CopyingIn = true;
    pane->SetText(EquationsText);
    pane->LastTextLen = static_cast<std::int32_t>(pane->ByteLength());
    pane->CopyingIn = false;
  }
}

// Called by a pane after its text has changed. Clearing didHide lets the next HideSolution act
// again. The doingSplitUpdate test stops the copy into the other pane from being copied straight
// back.
void TEquationForm::PaneChanged(TOwnerDrawMemo* pane) {
  didHide = false;
  if (!CanSplit || doingSplitUpdate) return;
  // The other pane shows the same text, where it was scrolled to.
  TOwnerDrawMemo* other = pane == Editor ? Editor2 : Editor;
  // A closed upper pane is left out of date on purpose; SplitteronMoved fills it when it opens.
  if (other == Editor2 && Splitter->sizes().value(0) < 2) return;
  CopyPane(*pane, *other);
}

// Replaces the whole of one pane by the other's text while keeping the target's own caret and
// scroll position. The text goes over as a document fragment rather than a plain string, so
// highlight colours come along.
void TEquationForm::CopyPane(TOwnerDrawMemo& from, TOwnerDrawMemo& to) {
  doingSplitUpdate = true;
  const int top = to.verticalScrollBar()->value();
  const int caret = to.textCursor().position();
  to.CopyingIn = true;
  QTextCursor all(to.document());
  all.select(QTextCursor::Document);
  QTextCursor source(from.document());
  source.select(QTextCursor::Document);
  all.insertFragment(source.selection());
  to.CopyingIn = false;
  to.LastTextLen = from.LastTextLen;
  QTextCursor restored(to.document());
  // The text may have become shorter than the old caret position. Qt counts one closing separator
  // in characterCount, so a text of 20 characters gives 21 and the last valid position is 20; an
  // old caret at 35 is moved to 20.
  restored.setPosition(std::min(caret, to.document()->characterCount() - 1));
  to.setTextCursor(restored);
  // The scroll value goes back last, because setting the cursor can scroll the pane to show the
  // caret.
  to.verticalScrollBar()->setValue(top);
  doingSplitUpdate = false;
}

void TEquationForm::UpdateEditor2() {
  if (CanSplit) CopyPane(*Editor, *Editor2);
}

// Selects a range of bytes in the lower pane with both ends included, hence stop + 1: start 4 and
// stop 6 select bytes 4, 5 and 6. SetSelectionRange differs in that its end is not included.
void TEquationForm::SetSelection(int start, int stop) {
  QTextCursor cursor(Editor->document());
  cursor.setPosition(Editor->ToPane(start));
  cursor.setPosition(Editor->ToPane(stop + 1), QTextCursor::KeepAnchor);
  Editor->setTextCursor(cursor);
}

// Puts away the results that no longer belong to the equations. didHide makes repeated calls
// cheap: after the first, nothing happens until PaneChanged or FormActivate clears it. Nothing is
// hidden while a library is loading.
void TEquationForm::HideSolution() {
  if (didHide || LoadingLibrary) return;
  didHide = true;
  ReleaseDebugWindow();
  // The debug window is released whatever the preference says; the preference decides only about
  // the result flags and windows below.
  if (!FormatInfo.HideSolution) return;
  ResidualsAvailable = false;
  SolutionWindowHasValues = false;
  SolvingStarted = false;
  WindowOf<SolutionWindow>().Hide();
  WindowOf<ResidualsWindow>().Hide();
  // This window is looked up in the table because it may not exist, in which case the slot is
  // null.
  if (WindowModel* formatted = WindowTable[FormattedEquationsSlot]) formatted->Hide();
  WindowOf<ArraysTableWindow>().Hide();
}

// Brings both panes, the background and the menu check into line with isReadOnly. It works in both
// directions, so it is called after the flag is set and also after it is cleared.
void TEquationForm::MakeReadOnly() {
  for (TOwnerDrawMemo* pane : {Editor, Editor2}) {
    pane->setReadOnly(isReadOnly);
    QPalette palette = pane->palette();
    palette.setColor(QPalette::Base, isReadOnly ? ProtectedColor : QColor(Qt::white));
    pane->setPalette(palette);
    pane->viewport()->update();
  }
  QPalette palette = widget()->palette();
  palette.setColor(QPalette::Window, isReadOnly ? ProtectedColor : QColor(Qt::white));
  widget()->setAutoFillBackground(true);
  widget()->setPalette(palette);
  ProtectIt->setChecked(isReadOnly);
  update();
}

// Turns entries 1 to 15 of TabWidthA into left tab stops in pixels for the pane's screen
// resolution, with 96 dots per inch when the pane reports none. Entry 0 is not used as a stop.
void TEquationForm::ApplyTabStops(TOwnerDrawMemo* pane) {
  QTextOption option = pane->document()->defaultTextOption();
  QList<QTextOption::Tab> tabs;
  const int ppi = pane->logicalDpiX() > 0 ? pane->logicalDpiX() : 96;
  for (int k = 1; k <= 15; ++k)
    tabs.append(QTextOption::Tab(TabStopPixels(TabWidthA[k], ppi), QTextOption::LeftTab));
  option.setTabs(tabs);
  pane->document()->setDefaultTextOption(option);
}

// Applies the font, word wrap and tab preferences to both panes. The tab stops are rebuilt only
// when the preference differs from HoldTabWidth, the one last applied, so a caller that wants them
// rebuilt spoils HoldTabWidth first.
void TEquationForm::SetFontInfo() {
  if (LoadingLibrary) return;
  const QFont font = WithEquationFace(Editor->font());
  for (TOwnerDrawMemo* pane : {Editor, Editor2}) {
    pane->setFont(font);
    pane->setLineWrapMode(FormatInfo.WordWrap ? QPlainTextEdit::WidgetWidth
                                              : QPlainTextEdit::NoWrap);
    pane->setHorizontalScrollBarPolicy(FormatInfo.WordWrap ? Qt::ScrollBarAlwaysOff
                                                           : Qt::ScrollBarAsNeeded);
  }
  if (FormatInfo.TabWidth != HoldTabWidth) {
    if (TabStopsFromPreference(FormatInfo.TabWidth, TabWidthA)) {
      ApplyTabStops(Editor);
      ApplyTabStops(Editor2);
      // Remembered only after the preference was read successfully; one that fails leaves the old
      // stops in place and is tried again at the next call.
      HoldTabWidth = FormatInfo.TabWidth;
    }
  }
  update();
}

// Drops the whole history. Called when the text is replaced as a whole, so that Undo cannot bring
// back equations from before the load or reset.
void TEquationForm::RestartUndo() {
  Ring.Free();
  snapshots_.clear();
  Ring.Create(UndoSlots);
}

void TEquationForm::Undo() {
  // Protected equations are not changed by a restore either.
  if (isReadOnly) return;
  TOwnerDrawMemo* pane = theEditor();
  Ring.Restore(*pane, true);
  // The restore can change the text around the caret, so the parentheses on its line are marked
  // afresh.
  pane->MarkParens(pane->CaretLine());
}

void TEquationForm::Redo() {
  if (isReadOnly) return;
  TOwnerDrawMemo* pane = theEditor();
  Ring.Restore(*pane, false);
  pane->MarkParens(pane->CaretLine());
}

// Searches forward from the selection and does not go round to the top. On a hit it selects the
// text and activates the window; otherwise it plays a sound, leaves the selection alone and
// returns false.
bool TEquationForm::Find(const std::string& findText, bool wholeWord, bool matchCase,
                         bool pastSelection) {
  TOwnerDrawMemo* pane = CanSplit ? theEditor() : Editor;
  QTextDocument::FindFlags flags;
  if (wholeWord) flags |= QTextDocument::FindWholeWords;
  if (matchCase) flags |= QTextDocument::FindCaseSensitively;
  const QTextCursor selection = pane->textCursor();
  // One step past the start is enough to leave the current hit behind while still finding one that
  // overlaps it. With "aa" selected at 0 in "aaa", the search starts at 1 and finds the "aa"
  // there; without pastSelection it would find the one at 0 again.
  const int from = selection.selectionStart() + (pastSelection && selection.hasSelection() ? 1 : 0);
  const QTextCursor found = pane->document()->find(ToQString(findText), from, flags);
  if (found.isNull()) {
    PlaySoundNumber(FormatInfo.Sounds[4]);
    return false;
  }
  activateWindow();
  pane->setTextCursor(found);
  return true;
}

// Works on the lower pane whichever has the focus. A selection that already matches is replaced
// first; then a single Replace selects the next hit, ready for the following call, while Replace
// All goes on to the end of the text.
void TEquationForm::Replace(const std::string& findText, const std::string& replaceText,
                            bool wholeWord, bool matchCase, bool all) {
  // Protected equations stay as they are, and so does a model being solved.
  EditText([&] {
    const QString target = ToQString(findText);
    const QString replacement = ToQString(replaceText);
    QTextCursor cursor = Editor->textCursor();
    QTextDocument::FindFlags flags;
    if (wholeWord) flags |= QTextDocument::FindWholeWords;
    if (matchCase) flags |= QTextDocument::FindCaseSensitively;
    const bool selectionMatches =
        cursor.hasSelection() && cursor.selectedText().compare(target, Qt::CaseInsensitive) == 0;
    // Replace All may rewrite every line: one Undo takes all of it back.
    if (all && (selectionMatches ||
                !Editor->document()->find(target, cursor.selectionStart(), flags).isNull()))
      Ring.Save(*Editor);
    if (selectionMatches) cursor.insertText(replacement);
    QTextCursor found = Editor->document()->find(target, cursor.selectionStart(), flags);
    while (all && !found.isNull()) {
      found.insertText(replacement);
      // The search goes on behind the inserted text. Replacing "x" by "xx" therefore ends, because
      // the new x's are not looked at again.
      found = Editor->document()->find(target, found.position(), flags);
    }
    if (!found.isNull()) Editor->setTextCursor(found);
    // Replace All always gets here with nothing found, since its loop runs until the search fails,
    // so the sound also marks its end.
    if (found.isNull()) PlaySoundNumber(FormatInfo.Sounds[4]);
  });
}

bool TEquationForm::CheckUnhilite() const { return theEditor()->SelectionHighlighted(); }

// Qt counts lines and characters from 0 and the panel shows them from 1: block 4, position 0 reads
// "Line: 5    Char: 1".
QString TEquationForm::CaretPlace() const {
  const QTextCursor caret = theEditor()->textCursor();
  return QStringLiteral(" Line: %1    Char: %2")
      .arg(caret.blockNumber() + 1)
      .arg(caret.positionInBlock() + 1);
}

// Runs at each caret movement, so it stops early when the text is unchanged and lays the panels
// out again only if this one needs another width. SetStatusBar is the full refresh.
void TEquationForm::SetCaretPanel() {
  if (!StatusOn) return;
  QLabel* panel = StatusPanels[1];
  const QString place = CaretPlace();
  if (panel->text() == place) return;
  panel->setText(place);
  // The panels after it move only when the new text needs another width.
  if (PanelWidth(*panel, 1) != panel->width()) FitStatusPanels();
}

// Panel 0 shows whether the status bar is on and is written in either state. The other panels are
// left alone while it is off; StatusBarClick has blanked them at the moment of switching off.
void TEquationForm::SetStatusBar() {
  StatusPanels[0]->setText(StatusOn ? QStringLiteral(" X") : QStringLiteral("  "));
  if (!StatusOn) return;
  StatusPanels[1]->setText(CaretPlace());
  StatusPanels[2]->setText(FormatInfo.WordWrap ? QStringLiteral(" Wrap: On")
                                               : QStringLiteral(" Wrap: Off"));
  StatusPanels[3]->setText(theEditor()->overwriteMode() ? QStringLiteral(" Overwrite")
                                                        : QStringLiteral(" Insert"));
  // Qt gives no Caps Lock state: the panel stays blank.
  StatusPanels[4]->clear();
  StatusPanels[5]->setText(ToQString(" " + UnitSystemSummary()));
  StatusPanels[6]->setText(AlwaysDisplayWarnings ? QStringLiteral(" Warnings: On")
                                                 : QStringLiteral(" Warnings: Off"));
  StatusPanels[7]->setText(!FormatInfo.AutoCheckUnits  ? QStringLiteral(" Unit Chk: Off")
                           : FormatInfo.DoAutoSetUnits ? QStringLiteral(" Unit Chk: Auto")
                                                       : QStringLiteral(" Unit Chk: On"));
  StatusPanels[8]->setText(FormatInfo.doComplex
                               ? ToQString(std::string(" Complex: On (") + ImaginaryUnitChar + ")")
                               : QStringLiteral(" Complex: Off"));
  FitStatusPanels();
}

// Lays the panels end to end from the left. With the least widths, panel 0 covers 0 to 16, panel 1
// starts at 16 and panel 2 at 16 + 125 = 141; a panel that grows pushes the later ones to the
// right.
void TEquationForm::FitStatusPanels() {
  int left = 0;
  for (size_t n = 0; n < StatusPanels.size(); ++n) {
    const int width = PanelWidth(*StatusPanels[n], n);
    StatusPanels[n]->setGeometry(left, 0, width, StatusBar->height());
    left += width;
  }
}

// Returning true ends the handling of a press on the status bar; other events go on to the base
// class.
bool TEquationForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == StatusBar && event->type() == QEvent::MouseButtonPress) {
    StatusBarClick(static_cast<QMouseEvent*>(event)->position().toPoint().x());
    return true;
  }
  return TGForm::eventFilter(watched, event);
}

// Finds the panel under x and runs its action, then refreshes the bar. With the least widths,
// panel 3 starts at 206 and is 65 wide, so a click at 230 switches between insert and overwrite.
// Panels 1 and 4 only display something and have no action.
void TEquationForm::StatusBarClick(int x) {
  int panel = -1;
  for (size_t n = 0; n < StatusPanels.size() - 1; ++n) {
    const QLabel* label = StatusPanels[n];
    if (x > label->x() + 1 && x < label->x() + label->width() + 1) panel = static_cast<int>(n);
  }
  // The loop leaves out the last panel, which takes everything to the right of panel 7, including
  // the empty part of the bar.
  if (panel < 0 && x > StatusPanels[7]->x() + StatusPanels[7]->width()) panel = 8;
  switch (panel) {
    case 0:
      StatusOn = !StatusOn;
      if (!StatusOn)
        for (QLabel* label : StatusPanels) label->clear();
      break;
    case 2:
      if (ToggleStatusSetting(StatusSetting::WordWrap)) {
        HoldTabWidth[0] = -1;  // rebuild the tab stops
        SetFontInfo();
      }
      break;
    case 3: theEditor()->setOverwriteMode(!theEditor()->overwriteMode()); break;
    case 5:
      if (Links.UnitSystem) Links.UnitSystem();
      break;
    case 6: ToggleStatusSetting(StatusSetting::Warnings); break;
    case 7: ToggleStatusSetting(StatusSetting::UnitChecking); break;
    case 8: ToggleStatusSetting(StatusSetting::ComplexMode); break;
    default: break;
  }
  SetStatusBar();
}

// Keeps splitOpen_ in step with the splitter. ShownPanes depends on that flag, so this must also
// be called after the sizes are set from code, as ResetForNewModel does.
void TEquationForm::SplitteronMoved() {
  const bool open = Splitter->sizes().value(0) > 1;
  // Once on opening: while open, each change is copied as it is made.
  if (open && !splitOpen_) UpdateEditor2();
  splitOpen_ = open;
  // The bar looks different when open and when closed, so it is repainted. Handle 1 is the one
  // between the two panes; Qt keeps handle 0 hidden.
  Splitter->handle(1)->update();
}

// Shows the password dialog and waits for it. PasswordDialog points to a local object and is valid
// only while the dialog runs, so it is cleared right after. On cancel, entry keeps its old value
// and false is returned.
bool TEquationForm::AskPassword(bool confirm, std::string& entry) {
  TPassWordDlg dialog(this);
  dialog.ConfirmIt = confirm;
  PasswordDialog = &dialog;
  const bool ok = dialog.exec() == QDialog::Accepted;
  PasswordDialog = nullptr;
  if (ok) entry = dialog.Entry();
  return ok;
}

void TEquationForm::ProtectItClick() {
  // Qt has already flipped the check mark by the time the click arrives. It is put back to the
  // true state first, so a refused or cancelled password leaves it right; MakeReadOnly sets it
  // anew if the protection did change.
  ProtectIt->setChecked(isReadOnly);
  const bool changed = ToggleProtection(
      [this](bool confirm, std::string& entry) { return AskPassword(confirm, entry); });
  if (changed) MakeReadOnly();
}

// Carries out a link clicked in the equations. The handlers in Links are optional: a missing one
// makes its command do nothing, and for files and documents the desktop opens the target instead.
void TEquationForm::RichEditUrlClick(const std::string& link) {
  const EquationsLink asked = ReadEquationsLink(link, WindowTable[ParametricTableSlot] != nullptr);
  const auto run = [](const std::function<void()>& command) {
    if (command) command();
  };
  switch (asked.What) {
    case EquationsLink::Kind::File:
      if (asked.Target.empty()) break;
      if (Links.OpenDocument)
        Links.OpenDocument(asked.Target);
      else
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(asked.Target)));
      break;
    case EquationsLink::Kind::Document:
      if (Links.OpenDocument)
        Links.OpenDocument(asked.Target);
      else
        QDesktopServices::openUrl(QUrl::fromUserInput(ToQString(asked.Target)));
      break;
    case EquationsLink::Kind::Command:
      if (asked.Calculator) run(Links.Calculator);
      // Tabs in a link count from 1 and SelectPlotTab counts from 0, so tab 3 is passed on as 2. A
      // number beyond the current tab count is ignored.
      if (asked.PlotTab > 0 && Links.PlotTabCount && asked.PlotTab <= Links.PlotTabCount() &&
          Links.SelectPlotTab)
        Links.SelectPlotTab(asked.PlotTab - 1);
      if (asked.Show && Links.ShowWindow) Links.ShowWindow(*asked.Show);
      // The calculation comes last, after the tab and the window named in the same link have been
      // brought up.
      switch (asked.Calculation) {
        case EquationsLink::Run::SolveTable: run(Links.SolveTable); break;
        case EquationsLink::Run::Solve: run(Links.Solve); break;
        case EquationsLink::Run::MinMaxTable: run(Links.MinMaxTable); break;
        case EquationsLink::Run::MinMax: run(Links.MinMax); break;
        case EquationsLink::Run::None: break;
      }
      break;
  }
  QTextCursor cursor = Editor->textCursor();
  cursor.clearSelection();
  Editor->setTextCursor(cursor);
}

// Empties the window for a new model: text, highlights, protection, password, split, tab stops and
// undo history. The panes are cleared under CopyingIn, like any other load by the form.
void TEquationForm::ResetForNewModel() {
  for (TOwnerDrawMemo* pane : {Editor, Editor2}) {
    pane->CopyingIn = true;
    pane->doClear();
    pane->LastTextLen = 0;
    pane->Typing = TypingState();
    pane->CopyingIn = false;
  }
  EquationsText.clear();
  EquationsHighlights.clear();
  // The model reset may have lifted the lock already: the panes follow anyway.
  isReadOnly = false;
  MakeReadOnly();
  Password.clear();
  Splitter->setSizes({0, Splitter->height()});
  SplitteronMoved();
  FormatInfo.TabWidth = StoredFormatInfo.TabWidth;
  // Emptied before SetFontInfo so that the stored tab preference is compared with nothing rather
  // than with the old model's, and emptied again afterwards so that the next call does not take
  // the stops for up to date.
  HoldTabWidth = {};
  SetFontInfo();
  HoldTabWidth = {};
  Editor->moveCursor(QTextCursor::Start);
  FrontWindow = this;
  // The reset restores the stored preferences after the windows are cleared.
  AlwaysDisplayWarnings = StoredFormatInfo.ShowWarnings;
  RestartUndo();
  SetStatusBar();
  update();
}

void TEquationForm::FormActivate() {
  // A distributable program's model may keep its equations out of sight,
  // or shown but protected.
  if (DistributableMode) {
    if (!DistributableSwitch(SwitchRow::EquationsVisible)) {
      Hide();
      // A window kept out of sight must not become FrontWindow, so the rest is skipped.
      return;
    }
    isReadOnly = DistributableSwitch(SwitchRow::EquationsReadOnly);
    MakeReadOnly();
  }
  FrontWindow = this;
  // The user may have opened result windows since the last edit; the next HideSolution has to act
  // again.
  didHide = false;
}

void TEquationForm::ShowFocusForm() {
  ShowInFront();
  Editor->setFocus();
  Editor->viewport()->update();
}

void TEquationForm::KeepSelectionShown() {
  // An inactive selection keeps the active one's colours.
  QPalette palette = Editor->palette();
  palette.setColor(QPalette::Inactive, QPalette::Highlight,
                   palette.color(QPalette::Active, QPalette::Highlight));
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   palette.color(QPalette::Active, QPalette::HighlightedText));
  Editor->setPalette(palette);
}

namespace {
// Tells a real highlight from ordinary text. White counts as none because that is how Hilite1Click
// takes a highlight away: the white background stays in the format but is not reported.
bool IsHighlight(const QBrush& background) {
  if (background.style() == Qt::NoBrush) return false;
  return background.color() != QColor(Qt::black) && background.color() != QColor(Qt::white);
}
}  // namespace

// Returns EquationsText as it stands, with the highlights read from the lower pane as byte ranges,
// end not included. Colours exist only in the pane's formatting, so they are collected fragment by
// fragment.
void TEquationForm::GetContent(std::string& text, std::vector<HighlightRun>& highlights) const {
  text = EquationsText;
  highlights.clear();
  for (QTextBlock block = Editor->document()->begin(); block.isValid(); block = block.next()) {
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      const QTextFragment piece = fragment.fragment();
      const QBrush background = piece.charFormat().background();
      if (!IsHighlight(background)) continue;
      const QColor colour = background.color();
      const RgbColor rgb{colour.red(), colour.green(), colour.blue()};
      const auto start = static_cast<std::int32_t>(Editor->ToBytes(piece.position()));
      const auto end =
          static_cast<std::int32_t>(Editor->ToBytes(piece.position() + piece.length()));
      // A run goes on across a line break into the same colour.
      if (!highlights.empty() && highlights.back().Color == rgb &&
          (highlights.back().End == start || highlights.back().End + 2 == start)) {
        highlights.back().End = end;
      } else {
        highlights.push_back({start, end, rgb});
      }
    }
  }
}

// The counterpart of GetContent. The text has to be in the panes before the runs are applied,
// because ToPane turns byte offsets into positions in that text.
void TEquationForm::SetContent(const std::string& text,
                               const std::vector<HighlightRun>& highlights) {
  // A caller may pass the globals themselves to have them shown again; the tests skip copying them
  // onto themselves.
  if (&text != &EquationsText) EquationsText = text;
  if (&highlights != &EquationsHighlights) EquationsHighlights = highlights;
  ShowEquationsText();
  for (TOwnerDrawMemo* pane : ShownPanes()) {
    pane->CopyingIn = true;
    for (const HighlightRun& run : highlights) {
      QTextCursor cursor(pane->document());
      cursor.setPosition(pane->ToPane(run.Start));
      cursor.setPosition(pane->ToPane(run.End), QTextCursor::KeepAnchor);
      QTextCharFormat format;
      format.setBackground(QColor(run.Color.Red, run.Color.Green, run.Color.Blue));
      // Merging sets the background alone and leaves the other character formatting as it is.
      cursor.mergeCharFormat(format);
    }
    pane->CopyingIn = false;
  }
  // A newly loaded text starts with an empty history, so Undo cannot go back to the one before it.
  RestartUndo();
}

void TEquationForm::InsertAtCaret(const std::string& text) {
  TOwnerDrawMemo* pane = theEditor();
  QTextCursor cursor = pane->textCursor();
  // With an empty format the inserted text does not take on the highlight of the text beside it.
  cursor.setCharFormat(QTextCharFormat());
  QString plain = ToQString(text);
  plain.remove(QChar('\r'));
  cursor.insertText(plain);
  pane->setTextCursor(cursor);
}

std::int32_t TEquationForm::Caret() const {
  const TOwnerDrawMemo* pane = theEditor();
  return static_cast<std::int32_t>(pane->ToBytes(pane->textCursor().position()));
}

std::int32_t TEquationForm::SelectionStart() const {
  const TOwnerDrawMemo* pane = theEditor();
  return static_cast<std::int32_t>(pane->ToBytes(pane->textCursor().selectionStart()));
}

// Both ends are converted before subtracting, since the length in bytes can exceed the number of
// pane positions. A selection of one letter, a line break and one letter spans 3 positions but 4
// bytes.
std::int32_t TEquationForm::SelectionLength() const {
  const TOwnerDrawMemo* pane = theEditor();
  const QTextCursor cursor = pane->textCursor();
  return static_cast<std::int32_t>(pane->ToBytes(cursor.selectionEnd()) -
                                   pane->ToBytes(cursor.selectionStart()));
}

bool TEquationForm::Modified() const { return Editor->document()->isModified(); }

// Both documents get the flag, although Modified reads only the lower one.
void TEquationForm::SetModified(bool modified) {
  for (TOwnerDrawMemo* pane : {Editor, Editor2}) pane->document()->setModified(modified);
}

void TEquationForm::SetCaret(std::int32_t position) {
  TOwnerDrawMemo* pane = theEditor();
  QTextCursor cursor = pane->textCursor();
  cursor.setPosition(pane->ToPane(position));
  pane->setTextCursor(cursor);
}

// QPlainTextEdit scrolls by lines rather than pixels, so the scroll bar value is the number of the
// top line, counted from 0. With word wrap on, wrapped rows count as lines too.
std::int32_t TEquationForm::FirstVisibleLine() const {
  return theEditor()->verticalScrollBar()->value();
}

void TEquationForm::SetFirstVisibleLine(std::int32_t line) {
  theEditor()->verticalScrollBar()->setValue(line);
}

// Calls may be nested: drawing stops at the first and resumes when ReleaseDrawing has been called
// as often. A surplus release is ignored, so the count does not go below 0.
void TEquationForm::FreezeDrawing() {
  if (frozen_++ == 0) setUpdatesEnabled(false);
}

void TEquationForm::ReleaseDrawing() {
  if (frozen_ > 0 && --frozen_ == 0) setUpdatesEnabled(true);
}

// Brings the menu up to date just before it opens. The facts about the selection, clipboard and
// protection go to PrepareEquationsPopup, and its answer is written to the actions; the bookmarks
// are listed below the fixed items.
void TEquationForm::PopupMenu1Popup() {
  TOwnerDrawMemo* pane = theEditor();
  EquationsPopupFacts facts;
  facts.selected = pane->TextRange(SelectionStart(), SelectionLength());
  facts.highlighted = CheckUnhilite();
  facts.readOnly = isReadOnly;
  facts.clipboardText = UI().ClipboardHasText();
  facts.printReady = true;
  facts.unitsListReady = true;
  // The Variable Information command for no name is still to come.
  facts.variableInfoReady = !facts.selected.empty();
  const EquationsPopupState state = PrepareEquationsPopup(facts);
  // The prepared state can ask for another selection length. The selection is then set again from
  // the same start, so that what is shown matches what the commands will work on.
  if (!facts.selected.empty() && state.selectionLength != SelectionLength()) {
    const int start = SelectionStart();
    SetSelectionRange(*pane, start, start + state.selectionLength);
  }
  Comment1->setText(ToQString(state.braceComment));
  Comment2->setText(ToQString(state.quoteComment));
  Hilite1->setText(ToQString(state.highlight));
  const std::pair<QAction*, bool> enabled[] = {{Comment1, state.comments},
                                               {Comment2, state.comments},
                                               {Hilite1, state.hilite},
                                               {EnterUnits1, state.unitsList},
                                               {Cut1, state.cut},
                                               {Copy1, state.copy},
                                               {Paste1, state.paste},
                                               {VariableInfo1, state.variableInfo},
                                               {Printselection1, state.printSelection},
                                               {ProtectIt, true}};
  for (const auto& [action, on] : enabled) action->setEnabled(on);
  ProtectIt->setChecked(state.protectedChecked);
  // The bookmark items are made anew.
  const QList<QAction*> items = PopupMenu1->actions();
  // Everything behind the Protected item was added by an earlier call, the separator included. The
  // loop runs over a copy of the action list, so removing items from the menu does not disturb it.
  for (qsizetype n = items.indexOf(ProtectIt) + 1; n < items.size(); ++n) {
    PopupMenu1->removeAction(items[n]);
    items[n]->deleteLater();
  }
  const std::vector<BookMarkRec*> marks = BookmarksByCaption();
  if (marks.empty()) return;
  PopupMenu1->addSeparator();
  for (const BookMarkRec* mark : marks) {
    QString caption = ToQString(mark->Caption);
    // A single & in a menu caption marks the shortcut letter and is not shown; doubled, it appears
    // as a plain &.
    caption.replace(QLatin1Char('&'), QLatin1String("&&"));
    QAction* action = PopupMenu1->addAction(caption);
    // The line number is copied into the handler, so a click does not depend on the bookmark
    // record still being there.
    const std::int32_t line = mark->LineNo;
    action->setData(line);
    connect(action, &QAction::triggered, this, [this, line] { theEditor()->doBookmark(line); });
  }
}

// Selects from start up to, but not including, end, both in bytes, and leaves the caret at the end
// of the range.
void TEquationForm::SetSelectionRange(TOwnerDrawMemo& pane, std::int32_t start, std::int32_t end) {
  QTextCursor cursor = pane.textCursor();
  cursor.setPosition(pane.ToPane(start));
  cursor.setPosition(pane.ToPane(end), QTextCursor::KeepAnchor);
  pane.setTextCursor(cursor);
}

// Adds or removes comment marks around the selection through the free function of the same name,
// which needs the zol:: prefix because this method hides it. The result is selected again, so that
// the command can be repeated on it. No length returned means the selection stays untouched.
void TEquationForm::ToggleComment(char open, char close) {
  if (SelectionLength() == 0 || isReadOnly) return;
  TOwnerDrawMemo* pane = theEditor();
  const int start = SelectionStart();
  const std::optional<int> length =
      zol::ToggleComment(*pane, start, SelectionLength(), open, close);
  if (length) SetSelectionRange(*pane, start, start + *length);
}

// The common gate for edits: refuses at once when the equations are protected, and otherwise
// leaves it to RunWindowCommand whether the edit runs. The edit may not run at all, so callers
// must not count on its effects.
bool TEquationForm::EditText(const std::function<void()>& edit) {
  return !isReadOnly && RunWindowCommand(CommandEffect::ChangesEquations, edit);
}

void TEquationForm::EnterUnits1Click() {
  TOwnerDrawMemo* pane = theEditor();
  const std::optional<std::string> units = PickUnitsAtMouse(this, QCursor::pos());
  if (!units) return;
  const int start = SelectionStart();
  // UnitsForText sees up to 6 bytes before the selection to fit the units to them. At offset 20 it
  // gets bytes 14 to 19; at offset 4 it gets just the 4 there are.
  const int back = std::min(start, 6);
  const std::string text = UnitsForText(pane->TextRange(start - back, back), *units);
  EditText([&] {
    QTextCursor cursor = pane->textCursor();
    // Inserting through a cursor that has a selection replaces the selected text by the units.
    cursor.insertText(ToQString(text));
    pane->setTextCursor(cursor);
  });
}

void TEquationForm::VariableInfo1Click() {
  const std::optional<CaretVariable> found = VariableAtCaret(
      theEditor()->TextRange(SelectionStart(), SelectionLength()), SelectionStart());
  // An empty name, or one that is no variable of the compiled model: the
  // Variable Information dialog, on the block and name at the caret.
  if (!found) {
    OpenVariableInfoFromEquations();
    return;
  }
  // The dialog works with CurrentBlock, so this is switched to the variable's own block while the
  // dialog is open and put back afterwards.
  BlockRec* const kept = CurrentBlock;
  FormatSolnForm form;
  form.VarNo = found->VarNo;
  form.FuncNo = found->FuncNo;
  form.SParHndl = found->Local;
  form.theCaption = found->Caption;
  form.HideHilite = true;
  form.FromEqnWindow = true;
  if (found->Block) CurrentBlock = found->Block;
  ShowFormatSolnDlg(form, this);
  CurrentBlock = kept;
}

void TEquationForm::Comment1Click() { ToggleComment('{', '}'); }

void TEquationForm::Comment2Click() { ToggleComment('"', '"'); }

// Colours the selected text as an edit, so protected equations keep their colours. The selection
// is dropped afterwards because its own colour would cover the new one.
void TEquationForm::SetSelectionBackground(RgbColor colour) {
  TOwnerDrawMemo* pane = theEditor();
  QTextCursor cursor = pane->textCursor();
  if (!cursor.hasSelection()) return;
  EditText([&] {
    QTextCharFormat format;
    format.setBackground(QColor(colour.Red, colour.Green, colour.Blue));
    cursor.mergeCharFormat(format);
    cursor.clearSelection();
    pane->setTextCursor(cursor);
  });
}

void TEquationForm::doHilite() {
  // Index 0 is accepted here, unlike in Hilite1Click, so this command can also take a highlight
  // away. An index out of range is set to 1 for later calls too.
  if (HiliteColorIndex < 0 || HiliteColorIndex >= HiliteColorCount) HiliteColorIndex = 1;
  SetSelectionBackground(HiliteColors[HiliteColorIndex]);
}

void TEquationForm::Hilite1Click() {
  // A selection that is already highlighted is set back to colour 0, which makes the menu item a
  // switch.
  if (CheckUnhilite()) {
    SetSelectionBackground(HiliteColors[0]);
    return;
  }
  // White would give no highlight: the pop-up item always gives a colour.
  if (HiliteColorIndex < 1 || HiliteColorIndex >= HiliteColorCount) HiliteColorIndex = 1;
  SetSelectionBackground(HiliteColors[HiliteColorIndex]);
}

namespace {

// Does nothing without a selection, as Qt defines for removeSelectedText.
void RemoveSelectedText(TOwnerDrawMemo& pane) {
  QTextCursor cursor = pane.textCursor();
  cursor.removeSelectedText();
  pane.setTextCursor(cursor);
}

}  // namespace

void TEquationForm::Delete1Click() {
  EditText([&] {
    TOwnerDrawMemo* pane = theEditor();
    // The snapshot must come before the removal, or Undo would have nothing to bring back.
    Ring.Save(*pane);
    RemoveSelectedText(*pane);
  });
}

void TEquationForm::Cut1Click() {
  if (SelectionLength() == 0) return;
  EditText([&] {
    TOwnerDrawMemo* pane = theEditor();
    Ring.Save(*pane);
    // The text is copied before it is removed, since TextRange reads it from the current
    // selection.
    UI().CopyTextToClipboard(pane->TextRange(SelectionStart(), SelectionLength()), true);
    RemoveSelectedText(*pane);
  });
}

// Copies the selection and records the step for a macro. CopyLength decides how much of it is
// taken; if that differs from the selection, the selection is adjusted to show what went to the
// clipboard. Allowed for protected equations, because the text does not change.
void TEquationForm::Copy1Click() {
  TOwnerDrawMemo* pane = theEditor();
  const int start = SelectionStart();
  const std::string selected = pane->TextRange(start, SelectionLength());
  if (selected.empty()) return;
  const int length = CopyLength(selected);
  if (length != SelectionLength()) SetSelectionRange(*pane, start, start + length);
  Ring.Save(*pane);
  UI().CopyTextToClipboard(selected.substr(0, static_cast<size_t>(length)), true);
  MacroMemoAdd(CopyEquationsMacroLine(*pane, start, start + length));
}

// Paste for the Edit command; the pop-up menu uses Paste2Click, which removes the selection itself
// first. The clipboard is read before EditText, so without text there is neither a snapshot nor a
// change.
void TEquationForm::Paste1Click() {
  // Only the plain text goes in, also when a picture or HTML comes with it.
  const std::optional<std::string> text = UI().ClipboardText();
  if (!text) return;
  EditText([&] {
    TOwnerDrawMemo* pane = theEditor();
    Ring.Save(*pane);
    pane->PastePlain(*text);
  });
}

void TEquationForm::Paste2Click() {
  // One snapshot before the selection goes, so one Undo brings it back.
  const std::optional<std::string> text = UI().ClipboardText();
  if (!text) return;
  EditText([&] {
    TOwnerDrawMemo* pane = theEditor();
    Ring.Save(*pane);
    RemoveSelectedText(*pane);
    pane->PastePlain(*text);
  });
}

void TEquationForm::EditCommandClick(EditCommand command) {
  switch (command) {
    case EditCommand::Undo: Undo(); break;
    case EditCommand::Redo: Redo(); break;
    case EditCommand::Cut: Cut1Click(); break;
    case EditCommand::Copy:
    // The equations have no column headers, so both forms of copying do the same here.
    case EditCommand::CopyWithHeaders: Copy1Click(); break;
    case EditCommand::Paste: Paste1Click(); break;
    case EditCommand::Delete: Delete1Click(); break;
    case EditCommand::SelectAll: theEditor()->selectAll(); break;
    default: break;
  }
}

EditFacts TEquationForm::EquationsModel::EditState() {
  TOwnerDrawMemo* pane = Form().theEditor();
  EditFacts facts;
  facts.selection = pane->textCursor().hasSelection();
  facts.canUndo = pane->CanMUndo();
  facts.canRedo = pane->CanMRedo();
  return facts;
}

std::string TEquationForm::EquationsModel::SelectedText() {
  return Form().theEditor()->TextRange(Form().SelectionStart(), Form().SelectionLength());
}

// Moves the caret to one byte after the start of the selection, which also drops the selection.
void TEquationForm::EquationsModel::CaretOneOn() {
  TEquationForm& form = Form();
  form.SetCaret(form.SelectionStart() + 1);
}

void TEquationForm::Print() {
  std::string text;
  std::vector<HighlightRun> highlights;
  GetContent(text, highlights);
  // A closing line break is added to the printed copy only; the equations themselves stay
  // unchanged.
  PrintEquationsText(text + "\r\n", TabWidthA);
}

void TEquationForm::Printselection1Click() {
  const std::int32_t start = SelectionStart();
  const std::int32_t length = SelectionLength();
  if (length <= 0) return;
  std::string text;
  std::vector<HighlightRun> highlights;
  GetContent(text, highlights);
  // substr throws when its start lies beyond the end of the text, so such a start is turned away
  // here. A length reaching past the end is harmless, as substr cuts it off.
  if (static_cast<std::size_t>(start) >= text.size()) return;
  ::zol::Printselection1Click(
      text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length)));
}

}  // namespace zol
