/*
 * Shows the report in a rich-text editor inside an MDI sub-window and keeps the editor and the
 * report model in step. Typing reaches the model through the document's contentsChange signal; a
 * refresh comes back through FormReport, either as edits of single fields or as a whole new
 * document. The loading_ flag is raised around such program-made changes so that they are not
 * reported as the user's. Caret moves and edits end in SelectionChange, which brings the status
 * panels, the ruler and the tool bar up to date. The tool bar, the pop-up, the window's keys and
 * the model's Edit commands share the same editor operations.
 */
#include "windows/report/qt/report_form.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QActionGroup>
#include <QClipboard>
#include <QDropEvent>
#include <QFontDialog>
#include <QStatusTipEvent>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QFontDatabase>
#include <QMenu>
#include <QMouseEvent>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextList>
#include <QVBoxLayout>
#include <algorithm>

#include "core/alerts.h"
#include "core/clipboard_formats.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/print_job.h"
#include "core/program_flags.h"
#include "core/qt/caps_lock_state.h"
#include "core/qt/color_list_box.h"
#include "core/qt/equation_qfonts.h"
#include "core/qt/palette_colors.h"
#include "core/qt/rich_text_commands.h"
#include "core/qt/rich_text_document.h"
#include "core/qt/text_links.h"
#include "core/user_interface.h"
#include "platform/qt/qt_text.h"
#include "windows/diagram/qt/insert_variable_dialog.h"
#include "windows/diagram/qt/paste_format_dialog.h"
#include "windows/report/qt/report_ruler_bar.h"
#include "windows/report/qt/report_tool_icons.h"
#include "windows/report/qt/set_tabs_form.h"
#include "core/qt/rich_text_edit.h"
#include "windows/report/report_files.h"
#include "windows/report/report_links.h"
#include "windows/report/report_model.h"
#include "windows/report/report_print.h"
#include "windows/report/report_tool_bar.h"

namespace zol {

// Hidden runs out of sight, or struck out while "Show hidden text" is down:
// formats of the layout only, never of the text.
class HiddenTextView : public QSyntaxHighlighter {
 public:
  explicit HiddenTextView(QTextDocument* document) : QSyntaxHighlighter(document) {}
  bool ShowHidden = false;

 protected:
  // Runs for one paragraph at a time, first over its hidden fragments and then over its links.
  void highlightBlock(const QString& text) override {
    const int blockStart = currentBlock().position();
    for (auto it = currentBlock().begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.charFormat().boolProperty(HiddenProperty)) continue;
      QTextCharFormat shown;
      if (ShowHidden) {
        shown.setFontStrikeOut(true);
      } else {
        // A layout format cannot take characters out of the line, so hidden text is made
        // transparent and one point high, which leaves it hardly any room.
        shown.setForeground(Qt::transparent);
        shown.setFontPointSize(1);
      }
      // Fragments are placed by document position, setFormat counts from the paragraph's start: a
      // fragment at 120 in a paragraph beginning at 100 goes to 20.
      setFormat(fragment.position() - blockStart, fragment.length(), shown);
    }
    ShowLinks(text);
  }

 private:
  // Links underlined in blue, as a click on them runs them.
  void ShowLinks(const QString& text) {
    QTextCharFormat link;
    link.setFontUnderline(true);
    link.setForeground(Qt::blue);
    for (int at = 0; at < text.size(); ++at) {
      // A link is looked for only where a word begins: in "see this page" at 0, 4 and 9.
      if (text[at].isSpace() || (at > 0 && !text[at - 1].isSpace())) continue;
      const QString found = LinkAt(text, at);
      // LinkAt gives the link's text but not its place, so the place is searched for from the
      // word's start on.
      if (!found.isEmpty()) setFormat(int(text.indexOf(found, at)), int(found.size()), link);
    }
  }
};

// The report model as this window provides it: what needs the window or the editor is passed to
// the form, the rest is left to ReportModel. The form creates and holds it, so the reference to
// the form stays good for the model's life.
class TReportForm::FormReport : public ReportModel {
 public:
  explicit FormReport(TReportForm& form) : form_(form) {}
  void Hide() override { form_.Hide(); }
  void ShowFocus() override { form_.ShowInFront(); }
  EditFacts EditState() override;
  void Edit(EditCommand command) override;
  RichDocument EditorDocument() override { return form_.Editor->GetRichDocument(); }
  // Every refresh (the activation's, the Print dialog's) shows in the editor.
  void RefreshLiveFields() override {
    // The answer is taken before the refresh and kept, because ShowRefresh needs it afterwards to
    // choose between loading the whole text and rewriting single fields.
    const bool newDocument = TakeDocumentReport();
    ReportModel::RefreshLiveFields();
    form_.ShowRefresh(newDocument);
  }
  // The old model's report leaves the editor; the next activation shows
  // the new one.
  void ClearForNewModel() override {
    ReportModel::ClearForNewModel();
    // Without the flag, emptying the editor would come back through RichEditChange as the user
    // deleting the report.
    form_.loading_ = true;
    form_.Editor->Clear();
    form_.loading_ = false;
  }

 private:
  TReportForm& form_;
};

namespace {

// The selection's format with the typing font's face and size where the
// text names none: what the tool bar and the font dialog show.
QTextCharFormat TypingFormat(const RichTextEdit& editor) {
  QTextCharFormat format = SelectionCharFormat(editor);
  const QFont typing = editor.document()->defaultFont();
  // A format without these properties would read as no face and size 0, so the document's default
  // font fills the gaps.
  if (!format.hasProperty(QTextFormat::FontFamilies)) format.setFontFamilies({typing.family()});
  if (!format.hasProperty(QTextFormat::FontPointSize)) format.setFontPointSize(typing.pointSizeF());
  return format;
}

// The caret as a place of the model.
TextPlace CaretPlace(const RichTextEdit& editor) {
  // Paragraph and offset both count from 0, as SelectionChange needs them for its comparison with
  // the field places.
  const QTextCursor cursor = editor.textCursor();
  return {static_cast<std::size_t>(cursor.blockNumber()),
          static_cast<std::size_t>(cursor.positionInBlock())};
}

constexpr int ReportLeft = 20, ReportTop = 40, ReportWidth = 745;
// The text lies this many pixels inside each side of the editor.
constexpr int TextInset = 6;
// The tab stops a new report's paragraph starts with.
constexpr std::array<int, 2> StartTabPoints = {24, 100};
// The tool bar fits the window's width with these.
constexpr int ToolIconSize = 16;
constexpr int FontNameLetters = 9;
constexpr int FontSizeWidth = 46;
constexpr int ColorBoxWidth = 48;
const char* const FileFilter = "Rich Text Files (*.RTF)|*.RTF|Text Files (*.TXT)|*.TXT";

// FillFontList inserts this text and FontNameChosen recognises the entry by it, so both take it
// from here.
QString Separator() { return QString(48, QLatin1Char('-')); }

// The items stand in the order of the colour numbers. The box relies on it: the index chosen goes
// to SetSelectionColor as the colour number, and ColorItem is set as the index.
std::vector<ColorListItem> ColorItems() {
  std::vector<ColorListItem> items;
  int n = 0;
  for (const std::string_view name : ReportColorNames)
    items.push_back({ColorNoToColor(n++), QString::fromLatin1(name.data(), name.size())});
  return items;
}

// A hint "short|long": the tool tip and the status bar's text.
template <class Control>
void SetHint(Control& control, const char* hint) {
  control.setToolTip(ToQString(ShortHint(hint)));
  control.setStatusTip(ToQString(LongHint(hint)));
}

}  // namespace

// Builds the window from top to bottom (tool bar, ruler, editor, status line), then connects the
// signals, and loads the text last, when everything that a caret move updates exists.
TReportForm::TReportForm(QWidget* parent)
    : TGForm(ReportWindowSlot + 1, QStringLiteral("Report Window"), parent),
      model_(std::make_unique<FormReport>(*this)) {
  SetModel(*model_);
  auto* body = new QWidget;
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The editor does not exist yet at this point. The tool bar's handlers may name it because they
  // read the member only when they are triggered.
  MakeToolBar();
  layout->addWidget(StandardToolBar);
  Ruler = new TReportRulerBar;
  Ruler->MarkerDropped = [this](RulerMarker marker, const RulerMarks& marks) {
    RulerMarkerDropped(marker, marks);
  };
  // The marks are computed from the ruler's width, so a new width calls for new places.
  Ruler->Resized = [this] { PlaceRulerMarks(); };
  layout->addWidget(Ruler);
  Editor = new RichTextEdit;
  Editor->setObjectName(QStringLiteral("Editor"));
  Editor->setTabChangesFocus(false);
  Editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont typing = WithEquationFace(Editor->font());
  // This default font is the typing font that TypingFormat and LoadFromModel read back from the
  // document.
  Editor->document()->setDefaultFont(typing);
  Editor->document()->setDocumentMargin(TextInset);
  // The document becomes the highlighter's parent and deletes it with itself.
  hiddenView_ = new HiddenTextView(Editor->document());
  // Both objects are watched because mouse and drag events arrive at the viewport, while key
  // events arrive at the editor.
  Editor->viewport()->installEventFilter(this);
  Editor->installEventFilter(this);
  layout->addWidget(Editor, 1);
  auto* status = new QWidget;
  auto* statusLayout = new QHBoxLayout(status);
  statusLayout->setContentsMargins(2, 1, 2, 1);
  for (QLabel*& panel : StatusPanels) {
    panel = new QLabel;
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    statusLayout->addWidget(panel);
  }
  // The panels show, from 0 to 3, the caret's place, the insert mode, Caps Lock and the field
  // under the caret. The last has the longest text and takes the spare width.
  statusLayout->setStretch(3, 1);
  HintPanel = new QLabel;
  HintPanel->setFrameShape(QFrame::Panel);
  HintPanel->setFrameShadow(QFrame::Sunken);
  HintPanel->hide();
  statusLayout->addWidget(HintPanel, 1);
  layout->addWidget(status);
  setWidget(body);
  setGeometry(ReportLeft, ReportTop, ReportWidth, 360);
  setAcceptDrops(true);

  // A change of format alone is reported with equal counts of removed and added characters, so
  // making a word bold also counts as an edit.
  connect(Editor->document(), &QTextDocument::contentsChange, this,
          [this](int, int removed, int added) {
            if (removed != 0 || added != 0) RichEditChange();
          });
  connect(Editor, &QTextEdit::cursorPositionChanged, this, [this] { SelectionChange(); });
  // Each time the window comes to the front its fields are refreshed, since the values may have
  // changed while another window was in use.
  connect(this, &QMdiSubWindow::aboutToActivate, this, [this] { FormActivate(); });
  // The pop-up's editing items are the tool bar's commands, enabled alike.
  ReportPopUp = new QMenu(this);
  ReportPopUp->addAction(QStringLiteral("Insert Variable"), this,
                         [this] { InsertZOLVarBtnClick(); });
  ReportPopUp->addActions({CutButton, CopyButton, PasteButton, UndoButton});
  ReportPopUp->addAction(QStringLiteral("Select All"), Editor, &QTextEdit::selectAll);
  ReportPopUp->addAction(QStringLiteral("Tabs"), this, [this] { Tabs1Click(); });
  connect(Editor, &RichTextEdit::ContextMenuRequested, this,
          [this](const QPoint& at) { ReportPopUp->popup(at); });
  // Ctrl+N reaches New through the editor's keys (EditorKey).
  FileNewAction = new QAction(QStringLiteral("New"), this);
  connect(FileNewAction, &QAction::triggered, this, [this] { FileNew(); });
  SelectFontAction = new QAction(QStringLiteral("Font..."), this);
  connect(SelectFontAction, &QAction::triggered, this, [this] { SelectFont(); });
  // Cut, Copy, Undo and Paste depend on the selection, the undo stack and the clipboard; each of
  // the three has its signal here.
  connect(Editor, &QTextEdit::copyAvailable, this, [this] { UpdateActions(); });
  connect(Editor, &QTextEdit::undoAvailable, this, [this] { UpdateActions(); });
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
          [this] { UpdateActions(); });
  // A style chosen without a selection changes the typing format but does not move the caret, so
  // the buttons need this signal as well.
  connect(Editor, &QTextEdit::currentCharFormatChanged, this,
          [this] { SetToolBarFromSelection(); });
  LoadFromModel();
  SelectionChange();
}

namespace {

// The window's own keys: New, Open... and Print.  The editor takes them
// before the main menu's.
QAction* WindowKeyCommand(const QKeyEvent& key, QAction* newAction, QAction* open, QAction* print) {
  if (key.matches(QKeySequence::New)) return newAction;
  if (key.matches(QKeySequence::Open)) return open;
  if (key.matches(QKeySequence::Print)) return print;
  return nullptr;
}

}  // namespace

bool TReportForm::eventFilter(QObject* watched, QEvent* event) {
  // Qt asks with ShortcutOverride before it matches shortcuts. Accepting it makes the key arrive
  // as an ordinary KeyPress, which EditorKey then handles; otherwise a menu with the same shortcut
  // would take it.
  if (watched == Editor && event->type() == QEvent::ShortcutOverride &&
      WindowKeyCommand(*static_cast<QKeyEvent*>(event), FileNewAction, ImportButton, PrintButton) !=
          nullptr) {
    event->accept();
    return true;
  }
  if (watched == Editor && event->type() == QEvent::KeyPress &&
      EditorKey(*static_cast<QKeyEvent*>(event)))
    return true;
  // Files dropped on the editor are imported, not pasted as their names.
  if (watched == Editor->viewport() &&
      (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove ||
       event->type() == QEvent::Drop) &&
      FilesDragged(*static_cast<QDropEvent*>(event)))
    return true;
  // The release is used, not the press, because only then is it known whether the mouse dragged
  // out a selection. The event still goes on to the base class.
  if (watched == Editor->viewport() && event->type() == QEvent::MouseButtonRelease) {
    const auto* click = static_cast<QMouseEvent*>(event);
    // A click that only places the caret runs the link under it.
    if (click->button() == Qt::LeftButton && !Editor->textCursor().hasSelection()) {
      const QTextCursor at = Editor->cursorForPosition(click->position().toPoint());
      // LinkAt is given the whole paragraph and the offset of the click in it; an empty answer
      // means that no link lies there.
      const QString link = LinkAt(at.block().text(), at.positionInBlock());
      if (!link.isEmpty()) RunReportLink(FromQString(link.left(255)));
    }
  }
  return TGForm::eventFilter(watched, event);
}

// Drags over the window's other parts arrive here, those over the editor in eventFilter.
// FilesDragged accepts file drags itself, so only the others go to the base class.
void TReportForm::dragEnterEvent(QDragEnterEvent* event) {
  if (!FilesDragged(*event)) TGForm::dragEnterEvent(event);
}

void TReportForm::dropEvent(QDropEvent* event) {
  if (!FilesDragged(*event)) TGForm::dropEvent(event);
}

// Tells whether the drag carries local files, and accepts it if so. Drag-enter and drag-move
// events derive from QDropEvent, which lets one function serve all three. The first entry alone
// decides: a list that begins with a web address is refused even if files follow.
bool TReportForm::FilesDragged(QDropEvent& event) {
  const QMimeData* data = event.mimeData();
  if (data == nullptr || !data->hasUrls() || data->urls().isEmpty() ||
      !data->urls().first().isLocalFile())
    return false;
  event.acceptProposedAction();
  // Entering and moving only accept the drag; the import waits for the drop. Of several files
  // dropped together the first is imported.
  if (event.type() == QEvent::Drop) FileOpen(FromQString(data->urls().first().toLocalFile()));
  return true;
}

// Fills the tool bar from left to right. Actions and boxes whose state is set later are kept in
// members; the rest need only their handlers.
void TReportForm::MakeToolBar() {
  StandardToolBar = new QToolBar;
  StandardToolBar->setObjectName(QStringLiteral("StandardToolBar"));
  StandardToolBar->setIconSize(QSize(ToolIconSize, ToolIconSize));
  // Makes one button and returns its action. A handler may take the button's new state or no
  // argument, as the triggered signal allows both.
  const auto button = [this](const char* name, const char* text, const char* hint, auto handler,
                             bool checkable = false) {
    QAction* action = StandardToolBar->addAction(QString(text));
    action->setObjectName(QString(name));
    action->setIcon(ReportToolIcon(QString(name)));
    SetHint(*action, hint);
    action->setCheckable(checkable);
    connect(action, &QAction::triggered, this, handler);
    return action;
  };
  ImportButton = button("ImportButton", "Import", "Import an existing file", [this] {
    if (const auto name =
            UI().ChooseFileToOpen("Import file into Report Window", FileFilter, 1, ""))
      FileOpen(*name);
  });
  button("ExportButton", "Export", "Export report", [this] {
    if (const auto name = UI().ChooseFileToSave("Export Report Window to file", FileFilter, "rtf"))
      FileExport(*name);
  });
  PrintButton = button("PrintButton", "Print", "Print", [this] { FilePrint(); });
  StandardToolBar->addSeparator();
  CutButton = button("CutButton", "Cut", "Cut", [this] { Editor->cut(); });
  CopyButton = button("CopyButton", "Copy", "Copy", [this] { Editor->copy(); });
  PasteButton = button("PasteButton", "Paste", "Paste", [this] { EditPaste(); });
  UndoButton = button("UndoButton", "Undo", "Undo", [this] { Editor->undo(); });
  StandardToolBar->addSeparator();
  button("InsertZOLVarBtn", "Var", "Insert ZOL variable", [this] { InsertZOLVarBtnClick(); });
  QAction* show = button(
      "ShowHideHiddenBtn", "Hidden", "Show hidden text",
      [this](bool down) {
        hiddenView_->ShowHidden = down;
        // The flag alone changes nothing on the screen: the paragraphs have to run through
        // highlightBlock again.
        hiddenView_->rehighlight();
      },
      true);
  ShowHideHiddenBtn = qobject_cast<QToolButton*>(StandardToolBar->widgetForAction(show));
  StandardToolBar->addSeparator();
  FontName = new QComboBox;
  FontName->setObjectName(QStringLiteral("FontName"));
  SetHint(*FontName, "Font Name|Select font name");
  // As wide as a common face's name: the list opens wider.
  FontName->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  FontName->setMinimumContentsLength(FontNameLetters);
  FillFontList();
  // The width is measured from the entries, so the list has to be filled first.
  FontName->view()->setMinimumWidth(FontName->view()->sizeHintForColumn(0));
  connect(FontName, &QComboBox::activated, this, [this](int index) { FontNameChosen(index); });
  StandardToolBar->addWidget(FontName);
  FontSize = new QComboBox;
  FontSize->setObjectName(QStringLiteral("FontSize"));
  FontSize->setEditable(true);
  SetHint(*FontSize, "Font Size|Select font size");
  FontSize->setFixedWidth(FontSizeWidth);
  for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 36})
    FontSize->addItem(QString::number(size));
  connect(FontSize, &QComboBox::textActivated, this, [this](const QString& text) {
    bool whole = false;
    // The conversion fails for "12.5" and "abc" and leaves whole false; "0" converts but is
    // refused as a size.
    const int points = text.trimmed().toInt(&whole);
    // A size that is not a whole number is ignored.
    if (whole && points > 0) SetSelectionSize(*Editor, points);
  });
  StandardToolBar->addWidget(FontSize);
  ColorBox = new ColorListBox(ColorItems());
  ColorBox->setObjectName(QStringLiteral("ColorBox"));
  SetHint(*ColorBox, "Font Color|Select font color");
  ColorBox->setFixedWidth(ColorBoxWidth);
  ColorBox->view()->setMinimumWidth(ColorBox->view()->sizeHintForColumn(0) + ColorBoxWidth);
  connect(ColorBox, &QComboBox::activated, this, [this](int n) { SetSelectionColor(*Editor, n); });
  StandardToolBar->addWidget(ColorBox);
  StandardToolBar->addSeparator();
  // Each style button sets its style by its own state.
  const auto style = [this](TextStyleBit bit) {
    // The style bit is copied into the handler, as the outer call has long ended when the button
    // is clicked.
    return [this, bit](bool down) { SetSelectionStyle(*Editor, bit, down); };
  };
  BoldButton = button("BoldButton", "B", "Bold", style(TextStyleBit::Bold), true);
  ItalicButton = button("ItalicButton", "I", "Italic", style(TextStyleBit::Italic), true);
  UnderlineButton =
      button("UnderlineButton", "U", "Underline", style(TextStyleBit::Underline), true);
  button("Hilite", "H", "Hilight", [this] {
    QTextCursor cursor = Editor->textCursor();
    QTextCharFormat format;
    // The format at the caret decides for the whole selection: if it is yellow, all of it turns
    // white, otherwise all of it turns yellow, even where the selection was mixed.
    const bool yellow = cursor.charFormat().background().color() == QColor(Qt::yellow);
    format.setBackground(yellow ? QColor(Qt::white) : QColor(Qt::yellow));
    cursor.mergeCharFormat(format);
    cursor.clearSelection();
    Editor->setTextCursor(cursor);
  });
  // The toggles act on the selection; the buttons then show it again.
  const auto script = [this](bool superscript) {
    return [this, superscript] {
      ToggleSelectionScript(*Editor, superscript);
      SetToolBarFromSelection();
    };
  };
  SubScriptBtn = button("SubScriptBtn", "x2", "subscript", script(false), true);
  SuperscriptBtn = button("SuperscriptBtn", "x^2", "superscript", script(true), true);
  StandardToolBar->addSeparator();
  const auto align = [this](Qt::Alignment alignment) {
    return [this, alignment] {
      // The format holds the alignment alone and is merged, so every paragraph the selection
      // touches keeps its indents and tab stops.
      QTextBlockFormat format;
      format.setAlignment(alignment);
      Editor->textCursor().mergeBlockFormat(format);
    };
  };
  LeftAlign = button("LeftAlign", "Left", "Align left", align(Qt::AlignLeft), true);
  CenterAlign = button("CenterAlign", "Center", "Center", align(Qt::AlignHCenter), true);
  RightAlign = button("RightAlign", "Right", "Align right", align(Qt::AlignRight), true);
  // The group is exclusive, so a click on one alignment lifts the other two.
  auto* alignments = new QActionGroup(StandardToolBar);
  for (QAction* action : {LeftAlign, CenterAlign, RightAlign}) alignments->addAction(action);
  BulletsButton = button(
      "BulletsButton", "Bullets", "Bullets|Enter bullet mode",
      [this](bool down) {
        QTextCursor cursor = Editor->textCursor();
        // Pressing the button starts a new list; lifting it takes only the caret's paragraph out,
        // and the list's other paragraphs keep their bullets.
        if (down) {
          cursor.createList(QTextListFormat::ListDisc);
        } else if (QTextList* list = cursor.currentList()) {
          list->remove(cursor.block());
        }
      },
      true);
}

// Four common faces stand above the separator, and the installed families follow in alphabetical
// order. An installed common face is therefore listed twice, and findText meets the upper entry
// first.
void TReportForm::FillFontList() {
  QStringList families = QFontDatabase::families();
  families.sort(Qt::CaseInsensitive);
  FontName->addItems({"Arial", "MS Sans Serif", "Symbol", "Times New Roman", Separator()});
  FontName->addItems(families);
}

void TReportForm::FontNameChosen(int index) {
  if (FontName->itemText(index) == Separator()) {
    // The separator is no face: the current one comes back.
    UI().Beep();
    // The box already shows the separator as its choice, so it has to be set again from the text.
    SetToolBarFromSelection();
    return;
  }
  SetSelectionFont(*Editor, FromQString(FontName->itemText(index)));
}

// Edits the editor still holds go to the document with it.
TReportForm::~TReportForm() { model_->StoreReport(); }

ReportModel& TReportForm::Model() { return *model_; }

// Replaces the editor's whole text by the model's document and puts the caret back at its old
// position as far as the new text reaches.
void TReportForm::LoadFromModel() {
  const int caret = Editor->textCursor().position();
  loading_ = true;
  Editor->SetRichDocument(model_->Document());
  QTextCursor cursor = Editor->textCursor();
  // The last valid position is one less than the character count, because the closing paragraph
  // mark is counted. A caret at 50 goes to 30 in a text with a count of 31, and to 0 in an empty
  // one.
  cursor.setPosition(std::min(caret, Editor->document()->characterCount() - 1));
  Editor->setTextCursor(cursor);
  // Text typed into an empty report carries the typing font's face and
  // size of its own, so that the saved report keeps them.
  if (Editor->document()->isEmpty()) {
    QTextCharFormat typing;
    typing.setFont(Editor->document()->defaultFont());
    Editor->setCurrentCharFormat(typing);
    ParagraphFormat paragraph;
    // Tab stops are kept in twips, twenty to a point: 24 and 100 points become 480 and 2000.
    for (const int points : StartTabPoints) paragraph.TabStops.push_back(points * TwipsPerPoint);
    QTextCursor start(Editor->document());
    start.setBlockFormat(ToBlockFormat(paragraph));
    // The starting format is not the user's work, so Undo must not take it away and the document
    // must not count as modified.
    Editor->document()->clearUndoRedoStacks();
    Editor->document()->setModified(false);
  }
  loading_ = false;
}

// Brings the result of a model refresh into the editor. A new document is loaded whole; otherwise
// the caret, the scroll position and the undo history are kept by touching only the fields in
// LastEdits.
void TReportForm::ShowRefresh(bool newDocument) {
  if (newDocument) {
    LoadFromModel();
    // Another document's report is read from its start.
    Editor->setTextCursor(QTextCursor(Editor->document()));
    return;
  }
  // Only the fields that read differently are rewritten, in one undo step,
  // from the last to the first so that the earlier places hold.  The new
  // text goes in after the old before that is removed: a selection that
  // starts or ends at a field keeps covering it.
  loading_ = true;
  QTextCursor cursor(Editor->document());
  cursor.beginEditBlock();
  const std::vector<FieldEdit>& edits = model_->LastEdits();
  for (auto edit = edits.rbegin(); edit != edits.rend(); ++edit) {
    const int start =
        Editor->document()->findBlockByNumber(static_cast<int>(edit->Paragraph)).position();
    // With First 4, End 5 and the new text "12", "T = 5 m" first becomes "T = 512 m"; then
    // characters 4 to 5, the old "5", are removed and "T = 12 m" is left.
    cursor.setPosition(start + static_cast<int>(edit->End));
    InsertRichRuns(cursor, edit->Runs);
    cursor.setPosition(start + static_cast<int>(edit->First));
    cursor.setPosition(start + static_cast<int>(edit->End), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
  }
  cursor.endEditBlock();
  // The document reports its changes when the edit block ends, so the flag may be lowered only
  // after endEditBlock.
  loading_ = false;
}

// Passes the user's edits on to the model. The model is told first, because SelectionChange looks
// for fields in the model's document.
void TReportForm::RichEditChange() {
  if (loading_) return;
  model_->EditorChanged();
  SelectionChange();
}

// Updates all that depends on the caret. Besides caret moves, callers use it after changes that
// move no caret, such as the overwrite mode or a dropped ruler marker.
void TReportForm::SelectionChange() {
  const QTextCursor cursor = Editor->textCursor();
  // Both numbers are shown from 1. A line here is a paragraph: one that wraps over three rows on
  // the screen still counts as one line.
  StatusPanels[0]->setText(QString::asprintf(" Line: %3d   Col: %3d", cursor.blockNumber() + 1,
                                             cursor.positionInBlock() + 1));
  StatusPanels[1]->setText(Editor->overwriteMode() ? QStringLiteral("Overwrite")
                                                   : QStringLiteral("Insert"));
  QString field;
  // The protected mark is tested first, so that the search through the whole document runs only
  // when the caret is at marked text.
  if (cursor.charFormat().boolProperty(ProtectedProperty)) {
    const TextPlace caret = CaretPlace(*Editor);
    for (const FieldPlace& place : FindFields(model_->Document())) {
      // Both ends of a field belong to it, so a caret just behind its last character still names
      // it. A field may also refer to a variable number that the present main block does not
      // reach; such a field is passed over before Variable is indexed.
      if (place.Paragraph != caret.Paragraph || caret.Offset < place.First ||
          caret.Offset > place.End || MainBlock == nullptr || place.VarNo > MainBlock->NVars)
        continue;
      field = ToQString(FieldStatusText(*MainBlock->Variable[place.VarNo]));
      break;
    }
  }
  StatusPanels[3]->setText(field);
  PlaceRulerMarks();
  SetToolBarFromSelection();
  UpdateActions();
}

// Shows the selection's formats without changing the text. The buttons act on triggered and the
// boxes on activated or textActivated, signals that setting a state from the program does not
// send; handlers on toggled or currentIndexChanged would write the shown format back into the
// text.
void TReportForm::SetToolBarFromSelection() {
  const QTextCursor cursor = Editor->textCursor();
  const ReportToolBarState state =
      ToolBarState(FromCharFormat(TypingFormat(*Editor)), FromBlockFormat(cursor.blockFormat()),
                   cursor.currentList() != nullptr, cursor.hasSelection());
  BoldButton->setChecked(state.Bold);
  ItalicButton->setChecked(state.Italic);
  UnderlineButton->setChecked(state.Underline);
  SubScriptBtn->setChecked(state.Subscript);
  SuperscriptBtn->setChecked(state.Superscript);
  BulletsButton->setChecked(state.Bullets);
  LeftAlign->setChecked(state.Alignment == ParagraphAlignment::Left);
  CenterAlign->setChecked(state.Alignment == ParagraphAlignment::Center);
  // Justified text: no button down.
  RightAlign->setChecked(state.Alignment == ParagraphAlignment::Right);
  // The face is matched without regard to case. One that is not in the list gives -1, and the box
  // then shows no choice.
  FontName->setCurrentIndex(FontName->findText(ToQString(state.FontName), Qt::MatchFixedString));
  FontSize->setEditText(QString::number(state.Points));
  ColorBox->setCurrentIndex(state.ColorItem);
}

void TReportForm::UpdateActions() {
  const ReportCommandStates states =
      CommandStates(Editor->textCursor().hasSelection(), Editor->document()->isUndoAvailable(),
                    Editor->canPaste());
  CutButton->setEnabled(states.Cut);
  CopyButton->setEnabled(states.Copy);
  UndoButton->setEnabled(states.Undo);
  PasteButton->setEnabled(states.Paste);
}

// Status tips of the tool bar's controls travel up through their parents. Accepting them here
// shows them in this window's own status line and keeps them from the main window's.
bool TReportForm::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip) {
    ShowHint(static_cast<QStatusTipEvent*>(event)->tip());
    event->accept();
    return true;
  }
  return TGForm::event(event);
}

// The hint and the four panels take turns in the same row: a text hides the panels, and the empty
// tip sent when the mouse leaves a control brings them back.
void TReportForm::ShowHint(const QString& hint) {
  for (QLabel* panel : StatusPanels) panel->setVisible(hint.isEmpty());
  HintPanel->setText(hint);
  HintPanel->setVisible(!hint.isEmpty());
}

void TReportForm::PlaceRulerMarks() {
  const ParagraphFormat paragraph = FromBlockFormat(Editor->textCursor().blockFormat());
  // The namespace is spelled out because the method hides the free function of the same name.
  Ruler->SetMarks(zol::PlaceRulerMarks(paragraph, Ruler->width()));
}

// Starts from the format of the caret's paragraph, lets DropRulerMarker enter the marker's new
// place, and merges the result into every paragraph the selection touches.
void TReportForm::RulerMarkerDropped(RulerMarker marker, const RulerMarks& marks) {
  QTextCursor cursor = Editor->textCursor();
  ParagraphFormat paragraph = FromBlockFormat(cursor.blockFormat());
  DropRulerMarker(paragraph, marker, marks, RulerMarkerWidth, Ruler->width());
  cursor.mergeBlockFormat(ToBlockFormat(paragraph));
  // The marks are drawn again from the stored format, so the ruler shows what the paragraph really
  // holds and not where the mouse let go.
  SelectionChange();
}

// Handles the keys the editor must not treat in its own way. True means that the key is used up;
// false lets it go on to the editor.
bool TReportForm::EditorKey(QKeyEvent& key) {
  if (key.matches(QKeySequence::Paste)) {
    EditPaste();
    return true;
  }
  if (QAction* command = WindowKeyCommand(key, FileNewAction, ImportButton, PrintButton)) {
    command->trigger();
    return true;
  }
  if (key.key() == Qt::Key_Insert && key.modifiers() == Qt::NoModifier) {
    Editor->setOverwriteMode(!Editor->overwriteMode());
    // A change of the overwrite mode sends no signal, so the status panel is updated by hand.
    SelectionChange();
    return true;
  }
  // The Caps Lock panel is renewed with each key that gets this far; where the state cannot be
  // told, it stays blank.
  const std::optional<bool> caps = CapsLockState(key, QGuiApplication::platformName());
  StatusPanels[2]->setText(caps.value_or(false) ? QStringLiteral("Caps Lock") : QString());
  return false;
}

// Read-only mode stops the user's typing but not edits made through a QTextCursor, so the refresh
// can still rewrite the fields. The status line follows last, to show the refreshed text.
void TReportForm::FormActivate() {
  Editor->setReadOnly(DistributableMode);
  model_->RefreshLiveFields();
  SelectionChange();
}

void TReportForm::showEvent(QShowEvent* event) {
  TGForm::showEvent(event);
  FormActivate();
  Editor->setFocus();
}

// Puts a field for the variable in place of the selection, as one undo step. The kind is cast to
// FieldKind without a check, so callers must pass one of its values.
void TReportForm::InsertVariable(std::int32_t kind, std::int32_t varNo) {
  QTextCursor cursor = Editor->textCursor();
  const std::vector<RichRun> field =
      model_->NewField(static_cast<FieldKind>(kind), varNo, FromCharFormat(cursor.charFormat()));
  // This is tested before the selection is removed, so that a field that cannot be made costs no
  // text.
  if (field.empty()) return;
  cursor.beginEditBlock();
  cursor.removeSelectedText();
  InsertRichRuns(cursor, field);
  cursor.endEditBlock();
  // Text typed after a field is not protected.
  QTextCharFormat typing = cursor.charFormat();
  typing.setProperty(ProtectedProperty, false);
  typing.setProperty(HiddenProperty, false);
  cursor.setCharFormat(typing);
  // The editor hands out a copy of its cursor. The new place and the unprotected typing format
  // take effect only when the copy is set back.
  Editor->setTextCursor(cursor);
  SelectionChange();
}

void TReportForm::InsertZOLVarBtnClick() {
  TInsertVarintoRTFDlg dialog;
  TInsertVarintoRTFDlgForm form(dialog, this);
  // A variable number of 0 or less inserts nothing, even after the dialog was accepted.
  if (form.exec() != QDialog::Accepted || dialog.VarNo <= 0) return;
  InsertVariable(dialog.InsertType, dialog.VarNo);
}

// Reads a file and puts its text in place of the selection, as one undo step. When nothing could
// be read, the report stays as it was.
void TReportForm::FileOpen(const std::string& fileName) {
  const std::optional<RichDocument> piece = ReadReportFile(fileName);
  if (!piece) return;
  QTextCursor cursor = Editor->textCursor();
  // The caret may be at either end of the selection. For one dragged from 10 to 40 it stands at
  // 40, but the file's text begins at 10.
  const int start = cursor.selectionStart();
  cursor.beginEditBlock();
  cursor.removeSelectedText();
  InsertRichDocument(cursor, *piece);
  cursor.endEditBlock();
  // Fields that came with the file are in the text by now; the model has to get their entries too.
  model_->AddFieldEntries(*piece);
  // The imported text stays selected.
  const int end = cursor.position();
  cursor.setPosition(start);
  cursor.setPosition(end, QTextCursor::KeepAnchor);
  Editor->setTextCursor(cursor);
}

void TReportForm::FilePrint() {
  // The Qt printer only carries the dialog's choices. The printing itself goes through a print
  // target, opened for the PDF file or for the printer by name.
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  PrintTargetFactory& targets = PrintTargets().Get();
  std::unique_ptr<PrintTarget> target =
      printer.outputFormat() == QPrinter::PdfFormat
          ? targets.OpenPdf(FromQString(printer.outputFileName()))
          : targets.OpenPrinter(FromQString(printer.printerName()));
  if (!target) {
    ShowAlert(GetMessageText(MsgNoPrinter), AlertWarning, false);
    return;
  }
  PrintReportAlone(WithoutFieldMarks(model_->Document()), *target, printer.copyCount());
}

// Lets the user choose among the clipboard's formats. The tool bar, the pop-up, the paste key and
// the model's Paste command all come through here.
void TReportForm::EditPaste() {
  const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
  std::vector<std::string> offered;
  if (clipboard != nullptr)
    for (const QString& format : clipboard->formats()) offered.push_back(format.toStdString());
  TPasteSpecialDlg model;
  model.ShowEnhMeta = true;
  TPasteSpecialDlgForm dialog(model, offered, this);
  // Nothing the list knows: the ordinary paste.
  if (model.List.empty()) {
    Editor->paste();
    return;
  }
  if (dialog.exec() != QDialog::Accepted) return;
  const QString chosen = QString::fromStdString(model.ChosenFormat());
  if (chosen.isEmpty()) return;
  // The chosen format alone; a picture goes in as an image.
  QMimeData only;
  only.setData(chosen, clipboard->data(chosen));
  if (chosen.startsWith(QLatin1String(PictureClipboardFormatPrefix))) {
    // The bytes are also decoded into an image for the editor to insert. Data that cannot be
    // decoded are passed on only under the chosen format.
    const QImage image = QImage::fromData(clipboard->data(chosen));
    if (!image.isNull()) only.setImageData(image);
  }
  Editor->InsertMimeData(&only);
}

// Empties the report through a cursor, which Undo can take back. The loading_ flag stays down, so
// the model hears of the change as of any other edit.
void TReportForm::FileNew() {
  QTextCursor all(Editor->document());
  all.select(QTextCursor::Document);
  all.removeSelectedText();
  Editor->document()->setModified(false);
}

void TReportForm::SelectFont() {
  QFontDialog dialog(TypingFormat(*Editor).font(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  SetSelectionFont(*Editor, dialog.selectedFont());
}

void TReportForm::FileExport(const std::string& fileName) {
  ExportReport(fileName, model_->Document());
}

void TReportForm::Tabs1Click() { RunSetTabsDialog(*Editor, this); }

EditFacts TReportForm::FormReport::EditState() {
  EditFacts facts;
  facts.selection = form_.Editor->textCursor().hasSelection();
  facts.canUndo = form_.Editor->document()->isUndoAvailable();
  return facts;
}

// Carries out the commands that reach the model from outside the window. Paste takes the same way
// as the button, with the choice of format; Delete removes the selection and does nothing without
// one. Commands not listed are ignored.
void TReportForm::FormReport::Edit(EditCommand command) {
  RichTextEdit& editor = *form_.Editor;
  switch (command) {
    case EditCommand::Undo: editor.undo(); break;
    case EditCommand::Redo: editor.redo(); break;
    case EditCommand::Cut: editor.cut(); break;
    case EditCommand::Copy: editor.copy(); break;
    case EditCommand::Paste: form_.EditPaste(); break;
    case EditCommand::SelectAll: editor.selectAll(); break;
    case EditCommand::Delete: editor.textCursor().removeSelectedText(); break;
    default: break;
  }
}

}  // namespace zol
