/*
 * Exercises the editor's text rules apart from any window: where a word ends, how the ring of undo
 * slots moves, when a key is due a snapshot, which parenthesis is unmatched and how the tab
 * preference becomes tab stops. The undo tests drive an UndoRing over Snapshots, which keeps the
 * text and the slots in memory; the ring is created first, then Save stores the present text and
 * Restore brings one back. The typing rule carries its state from key to key, so its steps only
 * make sense in order.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "windows/equations/tab_stops.h"
#include "windows/equations/typing_snapshot.h"
#include "windows/equations/undo_ring.h"
#include "windows/equations/unmatched_paren.h"
#include "windows/equations/word_break.h"

namespace zol {
namespace {

TEST(EquationWordRule, SubscriptsStayInTheWordAndEveryDelimiterEndsOne) {
  const std::string name = "a T_out[12] b";
  // The name fills 2 to 10, so the left edge is its first character and the right edge is one past
  // the closing bracket.
  EXPECT_EQ(WordLeft(name, 6), 2);
  EXPECT_EQ(WordRight(name, 6), 11);
  const std::string sub = "x[i+1]";
  EXPECT_EQ(sub.substr(WordLeft(sub, 2), WordRight(sub, 2) - WordLeft(sub, 2)), "x[i");
  // The length is given because the list holds a NUL, at which a plain literal would end and drop
  // the comma and the quote.
  const std::string delimiters("+-*/^<> ()=:;\"\t\n\r\0,'", 20);
  for (char d : delimiters) {
    const std::string text = std::string("ab") + d + "cd";
    EXPECT_EQ(WordRight(text, 0), 2) << int(d);
    EXPECT_EQ(WordLeft(text, 4), 3) << int(d);
  }
  for (char c : std::string("[]{}_.!")) EXPECT_FALSE(IsWordDelimiter(c)) << c;
}

TEST(EquationWordRule, CtrlArrowsJumpOverLineBreaks) {
  const std::string text = "x1=y2\r\nzz";
  EXPECT_EQ(MoveWordRight(text, 0), 2);
  EXPECT_EQ(MoveWordRight(text, 3), 7);  // past the line break
  EXPECT_EQ(MoveWordLeft(text, 7), 3);
  EXPECT_EQ(MoveWordLeft(text, 9), 7);
}

// Stands in for the editor: a snapshot is just its text, and the map makes a slot when it is first
// written.
struct Snapshots : UndoSnapshots {
  std::string text;
  std::map<int, std::string> slots;
  bool WriteSlot(int slot) override { return slots[slot] = text, true; }
  bool ReadSlot(int slot) override { return text = slots[slot], true; }
};

TEST(UndoRing, UndoRecordsThePresentThenRestoresAndRedoReturns) {
  UndoRing ring;
  Snapshots editor;
  ring.Create(16);
  EXPECT_FALSE(ring.CanUndo());
  editor.text = "a";
  ring.Save(editor);
  EXPECT_TRUE(ring.CanUndo());
  editor.text = "ab";
  // True undoes and false redoes. The first undo stores "ab" before it reads "a", which is why the
  // redo can return to it.
  ring.Restore(editor, true);
  EXPECT_EQ(editor.text, "a");
  ring.Restore(editor, false);
  EXPECT_EQ(editor.text, "ab");
  ring.Restore(editor, false);  // nothing left to redo
  EXPECT_EQ(editor.text, "ab");
  // A snapshot after undos ends Redo.
  ring.Restore(editor, true);
  ring.Save(editor);
  EXPECT_FALSE(ring.CanRedo());
}

TEST(UndoRing, RedoIsOfferedUntilEveryUndoneStepCameBack) {
  UndoRing ring;
  Snapshots editor;
  ring.Create(16);
  for (const char* text : {"", "x=1"}) {
    editor.text = text;
    ring.Save(editor);
  }
  editor.text = "x=1\r\ny=2";
  EXPECT_FALSE(ring.CanRedo());
  ring.Restore(editor, true);
  EXPECT_TRUE(ring.CanRedo());
  ring.Restore(editor, true);
  EXPECT_EQ(editor.text, "");
  EXPECT_TRUE(ring.CanRedo());  // two steps undone, with the ring's head as deep as them
  ring.Restore(editor, false);
  EXPECT_EQ(editor.text, "x=1");
  EXPECT_TRUE(ring.CanRedo());
  ring.Restore(editor, true);  // one step back from where the redo left it
  EXPECT_EQ(editor.text, "");
  ring.Restore(editor, false);
  EXPECT_EQ(editor.text, "x=1");
  ring.Restore(editor, false);
  EXPECT_EQ(editor.text, "x=1\r\ny=2");
  EXPECT_FALSE(ring.CanRedo());
}

TEST(UndoRing, WrapsAndStopsAfterFifteenUndos) {
  UndoRing ring;
  Snapshots editor;
  ring.Create(16);
  for (int n = 0; n < 20; ++n) {
    editor.text = std::to_string(n);
    ring.Save(editor);
  }
  // Slots now hold 16..19 in 0..3; four undos after the present is recorded.
  std::vector<int> restored;
  for (int n = 0; n < 4; ++n) {
    ring.Restore(editor, true);
    restored.push_back(ring.UndoCurrent);
  }
  EXPECT_EQ(restored, (std::vector<int>{3, 2, 1, 0}));
  EXPECT_FALSE(ring.CanUndo());

  ring.Create(16);
  for (int n = 0; n < 20; ++n) ring.Save(editor);
  int undone = 0;
  for (int n = 0; n < 20; ++n) {
    const int depth = ring.UndoDepth;
    ring.Restore(editor, true);
    // The step from depth 0 is left out here and added back as the 1 below: 14 counted steps make
    // 15. Tries past the limit leave the depth as it is and count nothing.
    if (ring.UndoDepth != depth && depth != 0) ++undone;
  }
  EXPECT_EQ(ring.UndoDepth, 16);
  EXPECT_EQ(undone + 1, 15);  // the first step also recorded the present
}

TEST(TypingSnapshots, KeySequences) {
  enum { A = 65, Space = 32, Enter = 13, Back = 8 };
  struct Step {
    int key;
    TypedKey kind;
    bool ctrl;
    long caret;
    bool due;
  };
  const auto run = [](std::int64_t offset, std::initializer_list<Step> steps) {
    TypingState state;
    state.LastSelStart = offset;  // as after a snapshot there
    int n = 0;
    for (const Step& s : steps) {
      EXPECT_EQ(TypingTakesSnapshot(state, s.key, s.kind, s.ctrl, offset + s.caret), s.due)
          << "step " << n << " offset " << offset;
      ++n;
    }
    return state;
  };
  TypingState fresh;  // the first letter after creation
  EXPECT_TRUE(TypingTakesSnapshot(fresh, A, TypedKey::Other, false, 0));
  // The second offset lies above 65535, so the distance rule is also tried where a 16-bit position
  // would wrap.
  for (std::int64_t offset : {0L, 70000L}) {
    // Counted from the snapshot at 0, a letter at 8 is still near enough and one at 9 is not. The
    // second blank in a row takes none, nor does a key with Ctrl, however far off its caret is.
    run(offset, {{A, TypedKey::Other, false, 1, false},
                 {A, TypedKey::Other, false, 8, false},
                 {A, TypedKey::Other, false, 9, true},
                 {Space, TypedKey::Space, false, 10, true},
                 {Space, TypedKey::Space, false, 11, false},
                 {A, TypedKey::Other, false, 12, false},
                 {Enter, TypedKey::Enter, false, 13, true},
                 {A, TypedKey::Other, true, 40, false},
                 {Back, TypedKey::Deletion, false, 14, true}});
  }
  TypingState state;
  state.lastKey = 65;
  EXPECT_FALSE(TypingTakesSnapshot(state, 20, TypedKey::CapsLock, false, 100000));
  EXPECT_FALSE(TypingTakesSnapshot(state, 45, TypedKey::Insert, false, 100000));
  EXPECT_EQ(state.lastKey, 65);
}

TEST(UnmatchedParen, Lines) {
  EXPECT_EQ(UnmatchedParenColumn("f(a,(b)"), 2);
  // The stray closing mark at 2 is reported ahead of the open one at 4; columns count from 1 and 0
  // means that all match.
  EXPECT_EQ(UnmatchedParenColumn("a)+(b"), 2);
  EXPECT_EQ(UnmatchedParenColumn("f(a)*(b+c)"), 0);
  EXPECT_EQ(UnmatchedParenColumn(std::string(250, '(')), 250);
}

TEST(TabStops, FromThePreference) {
  TabStopArray stops{};
  ASSERT_TRUE(TabStopsFromPreference({2000, 0, 0, 0, 0}, stops));
  EXPECT_EQ(
      std::vector<int>(stops.begin() + 1, stops.end()),
      (std::vector<int>{20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 300}));
  std::vector<int> pixels;
  for (int k = 1; k <= 5; ++k) pixels.push_back(TabStopPixels(stops[k], 96));
  // Each stop is rounded on its own, so 40 gives 35 and not twice 17.
  EXPECT_EQ(pixels, (std::vector<int>{17, 35, 52, 70, 87}));
  ASSERT_TRUE(TabStopsFromPreference({1000, 3000, 0, 0, 0}, stops));
  // After the last entry given, its distance repeats: from 10 to 30 is 20, hence 50, 70 and 90.
  EXPECT_EQ(std::vector<int>(stops.begin() + 1, stops.begin() + 6),
            (std::vector<int>{10, 30, 50, 70, 90}));
  // A first entry of zero is reported as false, yet the array is still filled with the even stops
  // of 20.
  EXPECT_FALSE(TabStopsFromPreference({0, 3000, 0, 0, 0}, stops));
  EXPECT_EQ(std::vector<int>(stops.begin() + 1, stops.begin() + 6),
            (std::vector<int>{20, 40, 60, 80, 100}));
}

}  // namespace
}  // namespace zol
