// TOwnerDrawMemo: a pane of the Equations window.  It holds the model text
// and maps positions at its edge: the program counts bytes of the code-page
// text with CR LF breaks, the pane has one character a byte and a single
// break character.
#pragma once

#include <QPlainTextEdit>
#include <QTextDocument>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/windows/equations_window.h"
#include "windows/equations/typing_snapshot.h"
#include "windows/equations/undo_ring.h"

namespace zol {

// The longest text the panes take, in bytes of the CR LF text.
inline constexpr std::int64_t MaxEquationsBytes = 1310720;

// One undo snapshot: the text with its formats, the first visible line and
// the selection.
struct EditorSnapshot {
  std::unique_ptr<QTextDocument> document;
  int topLine = 0, selStart = 0, selLength = 0;
};

class TOwnerDrawMemo : public QPlainTextEdit, public EquationsEditorLines, public UndoSnapshots {
 public:
  // What the pane asks of its window.
  struct Owner {
    std::function<void()> HideSolution;
    std::function<void(TOwnerDrawMemo*)> Changed;  // after the pane's own change handling
    std::function<void()> Undo, Redo;
    std::function<void()> StatusBar;   // the whole status bar
    std::function<void()> CaretPanel;  // its caret line and column only
    std::function<void(const std::string&)> UrlClick;
    std::function<UndoRing&()> Ring;
    std::function<std::vector<EditorSnapshot>&()> Snapshots;
    std::function<void(const QPoint&)> Popup;  // the window's pop-up menu at a screen point
  };

  TOwnerDrawMemo(int tag, Owner owner, QWidget* parent = nullptr);

  int Tag;
  std::int32_t LastTextLen = 0;
  TypingState Typing;
  // Set by the window while it copies the other pane's text in.
  bool CopyingIn = false;

  // The text as the program holds it, and setting it (no edit of the user).
  std::string Text() const;
  void SetText(const std::string& text);
  std::int64_t ByteLength() const;

  // Position mapping: bytes of the CR LF text and the pane's positions.
  int ToPane(std::int64_t bytePos) const;
  std::int64_t ToBytes(int panePos) const;

  // EquationsEditorLines.
  int LineFromChar(int position) override;
  int LineStart(int line) override;
  std::string Line(int line) override;
  void SetLine(int line, const std::string& text) override;
  void SetComment(int start, int stop, int commentType) override;

  // Characters start to stop (from 0, both included; the whole text when
  // stop is negative) black and regular.
  void SetNormalFont(int start, int stop) override;
  std::string TextRange(int start, int length) override;
  void ReplaceRange(int start, int length, const std::string& text) override;
  // Clipboard text, as a paste (at most the pane's length limit).
  void PastePlain(const std::string& text);
  // Bolds the unmatched parenthesis of a line (from 0).
  void MarkParens(int line);
  // Selects start to stop (byte positions) with the line holding start at
  // the top when lineNo is not negative.
  void myScrollTo(int startPos, int stopPos, int lineNo);
  void doClear();
  // A bookmark item: scrolls the start of line tag (from 1) to the top with
  // an empty selection; other numbers do nothing.
  void doBookmark(int tag);
  // The selection carries a highlight: a background other than black or
  // white.
  bool SelectionHighlighted() const;
  int CaretLine() const;
  // The undo ring's answers, for the Edit menu.
  bool CanMUndo() { return owner_.Ring().CanUndo(); }
  bool CanMRedo() { return owner_.Ring().CanRedo(); }
  // The character under the mouse: its column within its line and its line,
  // both counted from 1.
  void GetPosition(int& character, int& line) const;
  // The space before and after each paragraph of the selection, in twips.
  void SetLineSpacing(int twips);
  // Tick count of the last variable hint, and the hint shown then (empty
  // while hints are off).
  std::uint32_t LastHintTime = 0;
  std::string HintText;

  // The display lines that continue a wrapped paragraph, counted from the
  // first visible line (which never gets a mark).
  std::vector<int> ContinueMarkLines() const;

  // UndoSnapshots.
  bool WriteSlot(int slot) override;
  bool ReadSlot(int slot) override;

  // The characters the program can hold: others become "?", line breaks
  // become the pane's break.
  static QString Admissible(const QString& text);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;

 private:
  // Splices a change of the pane into EquationsText.
  void KeepEquationsText(int position, int removed, int added);
  void doChange();
  void doSelChange();
  // Inserts text at the caret unless the text would grow too long.
  bool InsertTyped(const QString& text);
  std::string LowBytes(const QString& text) const;
  void FormatRange(int from, int to, const QTextCharFormat& format);
  // Text of this format shows black and regular in the pane already.
  bool LooksNormal(const QTextCharFormat& format) const;

  Owner owner_;
  bool formatting_ = false;
};

}  // namespace zol
