// The save, load, help, link and print buttons: the tools that make them,
// their dialogs (defaults, the boxes' checks, the name's variables) and the
// right click that edits them, driven through scripted dialogs.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <tuple>
#include <utility>

#include "core/dialog_state.h"
#include "core/folders.h"
#include "core/program_flags.h"
#include "core/recording_user_interface.h"
#include "diagram/button_glyph.h"
#include "core/sounds.h"
#include "plot/plot_list.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/windows/diagram/diagram_fixture.h"
#include "windows/diagram/button_dialog_runners.h"
#include "windows/diagram/button_editing.h"
#include "windows/diagram/button_setup.h"
#include "windows/diagram/button_tools.h"
#include "windows/diagram/calc_button.h"
#include "windows/diagram/calc_button_dialog.h"
#include "windows/diagram/help_button_dialog.h"
#include "windows/diagram/link_button_dialog.h"
#include "windows/diagram/load_save_button_dialog.h"
#include "windows/diagram/plot_button.h"
#include "windows/diagram/plot_button_dialog.h"
#include "windows/diagram/print_button_dialog.h"

namespace zol::test {
namespace {

// Each dialog answers through a script; without one it is cancelled.  The
// dialog's last state stays for the test to read.
struct ScriptedButtonDialogs : ButtonDialogRunner {
  // An empty function means Cancel, so a test sets only the scripts it needs and puts one back to
  // nullptr to cancel again.
  std::function<int(THelpButtonInfoDlg&)> help;
  std::function<int(TDiagLinkButtonDlg&)> link;
  std::function<int(TPrintButtonDlg&)> print;
  std::function<int(TLoadSaveButtonInfoDlg&)> loadSave;
  // The dialogs in the order they were opened, cancelled ones included. The Calculate and plot
  // runners below write to this list too.
  std::vector<std::string> shown;
  // DialogActive as it stood while the last dialog was up. The global has changed back by the time
  // the tool returns, so it has to be caught here.
  bool dialogActive = false;

  // The name and the flag are recorded before the script runs, so a dialog that is cancelled for
  // want of a script still shows up in the list.
  template <class Dialog>
  int Answer(const char* name, const std::function<int(Dialog&)>& script, Dialog& dialog) {
    shown.push_back(name);
    dialogActive = DialogActive;
    return script ? script(dialog) : ButtonDialogCancel;
  }
  int ShowHelpDialog(THelpButtonInfoDlg& d) override { return Answer("help", help, d); }
  int ShowLinkDialog(TDiagLinkButtonDlg& d) override { return Answer("link", link, d); }
  int ShowPrintDialog(TPrintButtonDlg& d) override { return Answer("print", print, d); }
  int ShowLoadSaveDialog(TLoadSaveButtonInfoDlg& d) override {
    // Loading and saving share one dialog class, and its caption tells them apart. Answer copies
    // the text into the list at once, while the string returned by Caption is still alive.
    return Answer(d.Caption().c_str(), loadSave, d);
  }
};

// The Calculate and plot button dialogs, scripted the same way.
struct ScriptedCalcDialogs : CalcButtonDialogs {
  // A reference to the fixture's runner, so that the names of these dialogs land in the same list
  // and in the same order; that runner has to outlive this one.
  ScriptedButtonDialogs& shown;
  std::function<int(TCalcButtonDlg&)> calc;
  explicit ScriptedCalcDialogs(ScriptedButtonDialogs& dialogs) : shown(dialogs) {}
  int ShowCalcButtonDialog(TCalcButtonDlg& d) override { return shown.Answer("calc", calc, d); }
};

struct ScriptedPlotDialogs : PlotButtonDialogs {
  ScriptedButtonDialogs& shown;
  std::function<int(TDiagPlotButtonDlg&)> plot;
  explicit ScriptedPlotDialogs(ScriptedButtonDialogs& dialogs) : shown(dialogs) {}
  int ShowPlotButtonDialog(TDiagPlotButtonDlg& d) override { return shown.Answer("plot", plot, d); }
};

// OK after the edits, as the view presses it: a refused OK leaves the
// dialog open, which the script ends with Cancel.
template <class Dialog>
std::function<int(Dialog&)> OkAfter(std::function<void(Dialog&)> edit = {}) {
  // The edit is captured by value because the returned script outlives this call's parameter. What
  // the edit itself captured by reference must still live when the dialog is opened.
  return [edit](Dialog& dialog) {
    if (edit) edit(dialog);
    return dialog.OKBtnClick() ? ButtonDialogOK : ButtonDialogCancel;
  };
}

// Every picture measures 40 by 20.
struct FixedMeasurer : ButtonPictureMeasurer {
  // The path is ignored, so a test may choose a picture that does not exist. A size of 0 in a
  // dialog therefore means that the measurer was not asked or its answer not used.
  std::optional<PictureDimensions> Measure(const std::string&) override {
    return PictureDimensions{40, 20};
  }
};

// Variables are numbered from 1, which leaves 0 for a name that is not found. An unbound entry
// holds 0 as well, so tests assert a number above 0 before they compare bindings with it. The
// comparison is exact, case included.
std::int32_t VariableNamed(const std::string& name) {
  for (std::int32_t n = 1; n <= MainBlock->NVars; ++n)
    if (MainBlock->Variable[n]->Name == name) return n;
  return 0;
}

class ButtonDialogsTest : public DiagramFixture {
 protected:
  // Declared before the two runners that keep a reference to it, so it is built before them and
  // destroyed after them.
  ScriptedButtonDialogs dialogs;
  ScriptedCalcDialogs calcDialogs{dialogs};
  ScriptedPlotDialogs plotDialogs{dialogs};
  FixedMeasurer measurer;
  TempFolder pictures{"zol_button_dialogs_"};
  std::string picture;

  void SetUp() override {
    DiagramFixture::SetUp();
    ButtonDialogRunners().Set(&dialogs);
    CalcButtonDialogRunners().Set(&calcDialogs);
    PlotButtonDialogRunners().Set(&plotDialogs);
    ButtonPictureMeasurers().Set(&measurer);
    // A real bitmap under a path of its own: the measurer would accept a mere name, but the tests
    // that expect a Glyph need a file that can be loaded.
    picture = pictures.Write("pump.bmp",
                             ReadFileBytes(FixturePath("button_pictures/red_blue_40x20.bmp")));
    // Starts as saved, so that a test can see an edit turn it to false.
    DocumentSaved = true;
  }
  // The global runner slots point at members of this fixture, so they are emptied before those
  // members go. The base class is taken down last, mirroring SetUp.
  void TearDown() override {
    ButtonDialogRunners().Set(nullptr);
    CalcButtonDialogRunners().Set(nullptr);
    PlotButtonDialogRunners().Set(nullptr);
    ButtonPictureMeasurers().Set(nullptr);
    DisposeAll();
    Diagram.ButtonList.clear();
    Diagram.HotAreaList.clear();
    DiagramFixture::TearDown();
  }
  // Expected widths come from the same measuring function as the program's, with the window's own
  // text metrics, so the tests hold no pixel widths that depend on a font.
  std::int32_t CaptionWidth(const std::string& caption, bool withGlyph) {
    return SizeButtonCaption(model.TextMetrics(Main()), caption, withGlyph);
  }
  // The newest button. The list holds pointers, so a reference taken here stays good when more
  // buttons are added, but not after the list is cleared.
  DiagramButtonRec& Last() { return *Diagram.ButtonList.back(); }
  // Puts a button in the list without a tool or a dialog, at left 40, top 50, 120 wide and 30
  // high. Tests that edit it compare against these numbers.
  DiagramButtonRec& Existing(TButtonType type, const std::string& caption) {
    DiagramButtonRec& button = AddButtonItem(type, 40, 50, 120, 30);
    button.Caption = caption;
    return button;
  }
};

TEST_F(ButtonDialogsTest, PrintButtonsLandOnTheWindowsLastOneWithItsCaption) {
  // No print script is set, and a cancelled dialog would be recorded as such; the tool makes its
  // button without needing an answer.
  MakePrintButtonClick(model, Main());
  DiagramButtonRec& first = Last();
  EXPECT_EQ(first.Caption, "Print");
  EXPECT_EQ(std::make_pair(first.HoldLeft, first.HoldTop), std::make_pair(10, 10));
  EXPECT_EQ(first.Width, CaptionWidth("Print", true));
  EXPECT_EQ(first.Height, 25);
  EXPECT_EQ(first.Tag, 0);
  EXPECT_TRUE(first.ShowsGlyph);
  EXPECT_FALSE(DocumentSaved);

  // A print button of another window is not looked at.
  Existing(TButtonType::PrintBButton, "Elsewhere").WindowNo = 3;
  // The button of window 3 is now the newest print button, yet the next one must take this
  // caption: the search goes by window as well as by kind.
  first.Caption = "Print the pump";
  MakePrintButtonClick(model, Main());
  EXPECT_EQ(Last().Caption, "Print the pump");
  EXPECT_EQ(std::make_pair(Last().HoldLeft, Last().HoldTop), std::make_pair(10, 10));

  // A stored place beyond the client area is pulled in.
  Last().HoldLeft = 5000;
  // Before the click Last() is the button whose place is copied, after it the new one. The copy is
  // limited to the client size less 25 across and less 15 down.
  Last().HoldTop = 6000;
  MakePrintButtonClick(model, Main());
  EXPECT_EQ(Last().HoldLeft, Main().ClientWidth() - 25);
  EXPECT_EQ(Last().HoldTop, Main().ClientHeight() - 15);
  // The first button, the one in window 3 and the two copies.
  EXPECT_EQ(Diagram.ButtonList.size(), 4u);
}

// A new button stands at its stored place less the scroll, as the paint
// pass places it.
TEST_F(ButtonDialogsTest, NewLinkAndPrintButtonsStandLessTheScroll) {
  const struct {
    const char* name;
    void (*tool)(DiagramModel&, DiagramWindowState&);
  } cases[] = {{"print", MakePrintButtonClick}, {"link", ZOLLinkClick}};
  // The link tool makes nothing when its dialog is cancelled, so it needs an OK here; the print
  // tool takes no answer.
  dialogs.link = OkAfter<TDiagLinkButtonDlg>();
  Main().ScrollX = 30;
  Main().ScrollY = 40;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Diagram.ButtonList.clear();
    c.tool(model, Main());
    ASSERT_EQ(Diagram.ButtonList.size(), 1u);
    EXPECT_EQ(std::make_pair(Last().HoldLeft, Last().HoldTop), std::make_pair(10, 10));
    // The stored place stays 10, 10 while the shown one is 10 - 30 = -20 and 10 - 40 = -30.
    EXPECT_EQ(std::make_pair(Last().Left, Last().Top), std::make_pair(-20, -30));
  }
}

TEST_F(ButtonDialogsTest, ALinkButtonFromTheDefaultsIsAsWideAsItsCaption) {
  const std::string caption = "Open the pump's own window";
  // The caption has to be wider than 60, or the width check at the end could not tell a measured
  // width from a narrower fixed one.
  ASSERT_GT(CaptionWidth(caption, false), 60);
  // Keeps what the dialog offered on opening. The script copies these fields before it edits them,
  // since the dialog itself is gone when the tool returns.
  TDiagLinkButtonDlg seen;
  dialogs.link = OkAfter<TDiagLinkButtonDlg>([&](TDiagLinkButtonDlg& d) {
    seen.Edit1 = d.Edit1;
    seen.ButtonNo = d.ButtonNo;
    seen.DeleteVisible = d.DeleteVisible;
    seen.ImageBox = d.ImageBox;
    d.Edit1 = caption;
    d.ExternalEdit = "pump.exe";
  });
  ZOLLinkClick(model, Main());
  // The flag was up while the dialog was shown and is down again once the tool is done.
  EXPECT_TRUE(dialogs.dialogActive);
  EXPECT_FALSE(DialogActive);
  EXPECT_EQ(seen.Edit1, "Link");
  EXPECT_EQ(seen.ButtonNo, 1);
  EXPECT_FALSE(seen.DeleteVisible);
  EXPECT_EQ(seen.ImageBox, 2);
  const DiagramButtonRec& link = Last();
  EXPECT_EQ(link.ButtonType, TButtonType::LinkBButton);
  EXPECT_EQ(link.Caption, caption);
  EXPECT_EQ(link.Width, CaptionWidth(caption, false));
  EXPECT_EQ(std::make_tuple(link.HoldLeft, link.HoldTop, link.Height), std::make_tuple(10, 10, 25));
  // The kind was left at its default of 1, which takes its target from ExternalEdit.
  EXPECT_EQ(link.LinkButtonNo, 1);
  EXPECT_EQ(link.LinkButtonFileName, "pump.exe");
  EXPECT_EQ(link.LinkBitmapNo, 2);
  EXPECT_TRUE(link.ShowsGlyph);

  // Cancel makes nothing.
  dialogs.link = nullptr;
  // Without a script the dialog answers Cancel, and the count stays at the one button made above.
  ZOLLinkClick(model, Main());
  EXPECT_EQ(Diagram.ButtonList.size(), 1u);
}

TEST_F(ButtonDialogsTest, TheLinkToolsFaces) {
  // Only the standard face keeps the default bitmap 2. A picture file is marked by -1 and is the
  // only face that loads a Glyph; the plain and the transparent face store 0 and show none.
  const struct {
    std::uint8_t face;
    std::int32_t bitmapNo;
    bool showsGlyph;
    bool pictureFile;
  } cases[] = {
      {PlainGlyph, 0, false, false},
      {StandardGlyph, 2, true, false},
      {FileGlyph, -1, true, true},
      {TransparentGlyph, 0, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.face));
    dialogs.link = OkAfter<TDiagLinkButtonDlg>([&](TDiagLinkButtonDlg& d) {
      // The file is queued first because changing to the picture face asks for one at once.
      if (c.face == FileGlyph) FakeUI().chosenFiles.push_back(picture);
      d.GlyphIndBChange(c.face);
    });
    ZOLLinkClick(model, Main());
    // The list is not cleared between the faces; the newest button is the one just made.
    const DiagramButtonRec& link = Last();
    EXPECT_EQ(link.GlyphInd, c.face);
    EXPECT_EQ(link.LinkBitmapNo, c.bitmapNo);
    EXPECT_EQ(link.ShowsGlyph, c.showsGlyph);
    EXPECT_EQ(link.Glyph != nullptr, c.pictureFile);
    if (c.pictureFile) {
      // The picture box measured the file, and the button has its size.
      EXPECT_EQ(std::make_pair(link.Width, link.Height), std::make_pair(40, 20));
      EXPECT_TRUE(link.Caption.empty());
    }
  }
}

TEST_F(ButtonDialogsTest, TheLinkDialogsKindsAndFaces) {
  Diagram.HotAreaList.push_back(std::make_unique<HotAreaRec>());
  Diagram.HotAreaList.back()->Name = "Pump";
  TDiagLinkButtonDlg dialog;
  dialog.FormActivate();
  // The main window leads the list and the hot areas follow, so the one area gives two entries.
  EXPECT_EQ(dialog.ChildNameList, (std::vector<std::string>{"Main Diagram Window", "Pump"}));
  dialog.KindClick(4);
  // Only the entries of the chosen kind can be used: choosing kind 4 enables it and leaves kind 1
  // disabled.
  EXPECT_TRUE(dialog.KindEnabled(4));
  EXPECT_FALSE(dialog.KindEnabled(1));
  ASSERT_TRUE(dialog.OKBtnClick());
  // For a child window the target is kept as a number in text, and "0" is what the untouched
  // choice gives.
  EXPECT_EQ(dialog.FileName, "0");

  // An existing link shows its target; the transparent face hides and
  // checks "Hide", and leaving it unchecks it.
  TDiagLinkButtonDlg lookup;
  // These fields are set before FormActivate, which turns them into the state of the boxes: kind 6
  // with "*.CSV" selects entry 2 of the lookup list, and the bitmap number 99, which the image
  // list does not accept, falls back to 0.
  lookup.ButtonNo = 6;
  lookup.FileName = "*.CSV";
  lookup.BitMapNo = 99;
  lookup.FormActivate();
  EXPECT_EQ(lookup.LookupFileCB, 2);
  // A ButtonNo other than 0 marks an existing link, which can be deleted; the dialog made from the
  // defaults hides that button.
  EXPECT_TRUE(lookup.DeleteVisible);
  EXPECT_EQ(lookup.ImageBox, 0);
  lookup.GlyphIndBChange(TransparentGlyph);
  EXPECT_TRUE(lookup.HideB);
  EXPECT_FALSE(lookup.HideBVisible);
  lookup.GlyphIndBChange(StandardGlyph);
  EXPECT_FALSE(lookup.HideB);
  EXPECT_TRUE(lookup.HideBVisible);
  EXPECT_EQ(lookup.BrowseFor().DefaultExt, "LKT");
  lookup.KindClick(3);
  // Kind 3 offers no file types, so the filter is empty after the change.
  EXPECT_TRUE(lookup.BrowseFor().Filter.empty());

  // Without hot areas there is no window to open.
  Diagram.HotAreaList.clear();
  TDiagLinkButtonDlg none;
  none.FormActivate();
  EXPECT_FALSE(none.ChildWindowEnabled);
}

TEST_F(ButtonDialogsTest, PictureBoxesMeasureOnlyJpgAndBmpFiles) {
  // The fake measurer gives 40 by 20 for any name, so the zeros show the dialog turning a file
  // down by its extension. Capitals are accepted, while "jpeg" and a name without an extension are
  // not.
  const struct {
    const char* file;
    const char* width;
  } cases[] = {{"pump.jpg", "40"}, {"PUMP.JPG", "40"}, {"pump.bmp", "40"},
               {"pump.jpeg", "0"}, {"pump.png", "0"},  {"pump", "0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    TPrintButtonDlg dialog;
    dialog.FormActivate();
    // Only the picture face asks for a file.
    FakeUI().fileRequests.clear();
    // Queued before the standard face is tried, so a file is on offer and the empty request list
    // shows that the dialog did not ask.
    FakeUI().chosenFiles = {c.file};
    dialog.GlyphIndBChange(StandardGlyph);
    EXPECT_TRUE(FakeUI().fileRequests.empty());
    dialog.GlyphIndBChange(FileGlyph);
    ASSERT_EQ(FakeUI().fileRequests.size(), 1u);
    EXPECT_EQ(FakeUI().fileRequests[0].title, "Select the picture that will appear on the button");
    EXPECT_EQ(dialog.Label1, "Picture:");
    EXPECT_EQ(dialog.WidthE, c.width);
    // Wrapping "0" in a string makes this compare text; two char pointers would compare addresses.
    EXPECT_EQ(dialog.HeightE, c.width == std::string("0") ? "0" : "20");
    // The same box serves both faces: it holds the path while the label reads "Picture:" and the
    // caption otherwise.
    EXPECT_EQ(dialog.Edit1, c.file);
    // Leaving the picture face empties the box.
    dialog.GlyphIndBChange(PlainGlyph);
    EXPECT_EQ(dialog.Label1, "Caption:");
    EXPECT_EQ(dialog.Edit1, "");
  }
}

// Each dialog's OK after an edit: the entry that refused it (None when it
// closed), and the first variable bound afterwards.
struct DialogCase {
  const char* name;
  // The edit works on the fields that the dialogs share, so one table of edits can drive dialogs
  // of different classes through this one signature.
  std::function<std::pair<ButtonDialogField, SmallInt>(
      const std::function<void(ButtonDialogFields&)>&)>
      ok;
};

// Makes the case for one dialog class. Each call builds a new dialog, so nothing carries over from
// one edit to the next.
template <class Dialog>
DialogCase Refusals(const char* name) {
  return {name, [](const std::function<void(ButtonDialogFields&)>& edit) {
            Dialog dialog;
            // Activation fills the boxes, so it has to come before the edit or it would overwrite
            // it.
            dialog.FormActivate();
            edit(dialog);
            const bool closed = dialog.OKBtnClick();
            // ErrorField is read only after a refusal; a dialog that closed reports None whatever
            // the field holds.
            return std::pair{closed ? ButtonDialogField::None : dialog.ErrorField, dialog.VarNo[0]};
          }};
}

TEST_F(ButtonDialogsTest, EveryDialogRefusesBoxesWithoutWholeNumbersAndBadNames) {
  // A variable that exists, bound to each dialog before its OK, so that a refusal which dropped or
  // replaced the binding would be seen.
  const SmallInt other = static_cast<SmallInt>(AddVariable("Other.left", 0));
  const struct {
    const char* what;
    std::function<void(ButtonDialogFields&)> edit;
    ButtonDialogField refused;
  } cases[] = {
      {"left", [](ButtonDialogFields& d) { d.LeftE = "abc"; }, ButtonDialogField::Left},
      {"top", [](ButtonDialogFields& d) { d.TopE = ""; }, ButtonDialogField::Top},
      {"width", [](ButtonDialogFields& d) { d.WidthE = "7.5"; }, ButtonDialogField::Width},
      // The document's fields are 16 bits.
      {"wide", [](ButtonDialogFields& d) { d.WidthE = "32768"; }, ButtonDialogField::Width},
      {"far left", [](ButtonDialogFields& d) { d.LeftE = "-32769"; }, ButtonDialogField::Left},
      {"widest", [](ButtonDialogFields& d) { d.WidthE = "32767"; }, ButtonDialogField::None},
      {"height", [](ButtonDialogFields& d) { d.HeightE = "abc"; }, ButtonDialogField::Height},
      {"bracket", [](ButtonDialogFields& d) { d.NameEdit = "Valve]"; }, ButtonDialogField::Name},
      {"dot", [](ButtonDialogFields& d) { d.NameEdit = "a.b"; }, ButtonDialogField::Name},
      {"fine", [](ButtonDialogFields& d) { d.NameEdit = "Valve[1]"; }, ButtonDialogField::None},
  };
  for (const DialogCase& dialog :
       {Refusals<TCalcButtonDlg>("calculate"), Refusals<TDiagPlotButtonDlg>("plot"),
        Refusals<THelpButtonInfoDlg>("help"), Refusals<TDiagLinkButtonDlg>("link"),
        Refusals<TPrintButtonDlg>("print"), Refusals<TLoadSaveButtonInfoDlg>("load")}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(dialog.name) + " " + c.what);
      FakeUI().sounds.clear();
      // Beeps are held to one a second, and this loop runs much faster than that. Without the
      // reset the refusals after the first could stay silent and the count of 1 would fail.
      LastBeepTime = 0;
      // Counted before OK, so that variables created for a name that is then refused would show
      // up.
      const std::int32_t variables = MainBlock->NVars;
      const auto [refused, bound] = dialog.ok([&](ButtonDialogFields& d) {
        d.VarNo[0] = other;
        // Every box gets a good number first and the case then spoils one, so the entry reported
        // can only be that one. The blanks around 12 must be accepted.
        d.LeftE = d.TopE = d.WidthE = d.HeightE = " 12 ";
        c.edit(d);
      });
      EXPECT_EQ(refused, c.refused);
      const bool wasRefused = c.refused != ButtonDialogField::None;
      EXPECT_EQ(FakeUI().sounds.size(), wasRefused ? 1u : 0u);
      // A refused OK binds nothing and keeps the bindings it had.
      if (wasRefused) {
        EXPECT_EQ(MainBlock->NVars, variables);
        EXPECT_EQ(bound, other);
      }
    }
  }
}

TEST_F(ButtonDialogsTest, ANameBindsItsVariablesAndAnEmptyNameUnbindsThem) {
  TLoadSaveButtonInfoDlg dialog;
  // The third and fourth numbers start out set, to show that binding a name clears them in this
  // dialog.
  dialog.VarNo = {0, 0, 7, 8};
  dialog.FormActivate();
  // The blanks are dropped and the index moves behind the suffix: "Valve[2]" gives
  // "Valve.left[2]", "Valve.top[2]", "Valve.hide[2]" and "Valve.filename$[2]".
  dialog.NameEdit = " Valve[2] ";
  EXPECT_TRUE(dialog.NameUnderlined());
  ASSERT_TRUE(dialog.OKBtnClick());
  const std::int32_t left = VariableNamed("Valve.left[2]");
  const std::int32_t hide = VariableNamed("Valve.hide[2]");
  // Checked before the comparisons below, where a variable that was not found would read as 0 and
  // match an empty binding.
  ASSERT_GT(left, 0);
  ASSERT_GT(hide, 0);
  EXPECT_EQ(dialog.VarNo,
            (std::array<SmallInt, 4>{static_cast<SmallInt>(left),
                                     static_cast<SmallInt>(VariableNamed("Valve.top[2]")), 0, 0}));
  EXPECT_EQ(dialog.HideVarNo, hide);
  EXPECT_EQ(MainBlock->Variable[hide]->Guess, 0);
  EXPECT_EQ(dialog.FileNameVarNo, VariableNamed("Valve.filename$[2]"));
  EXPECT_GT(dialog.FileNameVarNo, 0);

  // Opened again the dialog shows the name; cleared, every binding goes.
  TLoadSaveButtonInfoDlg again;
  // The bindings are carried over by hand into a new dialog. Activation rebuilds the name from the
  // bound variables, with the suffix taken out and the index kept.
  again.VarNo = dialog.VarNo;
  again.HideVarNo = dialog.HideVarNo;
  again.FileNameVarNo = dialog.FileNameVarNo;
  again.FormActivate();
  EXPECT_EQ(again.NameEdit, "Valve[2]");
  // A name of blanks alone counts as empty and is accepted: OK closes the dialog and sets the
  // bindings to 0.
  again.NameEdit = "  ";
  ASSERT_TRUE(again.OKBtnClick());
  EXPECT_EQ(again.VarNo, (std::array<SmallInt, 4>{}));
  EXPECT_EQ(again.HideVarNo, 0);
  EXPECT_EQ(again.FileNameVarNo, 0);

  // The print dialog keeps its third and fourth numbers.
  TPrintButtonDlg print;
  // The same start as the load dialog above, but here the 7 has to survive the binding of a name.
  print.VarNo = {0, 0, 7, 8};
  print.FormActivate();
  print.NameEdit = "Valve";
  ASSERT_TRUE(print.OKBtnClick());
  EXPECT_EQ(print.VarNo[0], VariableNamed("Valve.left"));
  EXPECT_EQ(print.VarNo[2], 7);
}

TEST_F(ButtonDialogsTest, NewHelpLoadAndSaveButtonsAreSetUpInTheirDialogs) {
  const struct {
    void (*tool)(DiagramModel&, DiagramWindowState&);
    TButtonType type;
    const char* caption;
    const char* dialog;
  } cases[] = {
      {AddHelpBtnClick, TButtonType::HelpBButton, "Help", "help"},
      {MakeLoadButtonClick, TButtonType::LoadBButton, "Load", "Load Button Information"},
      {MakeSaveButtonClick, TButtonType::SaveBButton, "Save", "Save Button Information"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    Diagram.ButtonList.clear();
    dialogs.shown.clear();
    // The scripts of the previous turn are still set, and the first click of each turn has to be
    // cancelled.
    dialogs.help = nullptr;
    dialogs.loadSave = nullptr;
    // Cancel takes the new button away and marks the document changed.
    DocumentSaved = true;
    c.tool(model, Main());
    EXPECT_EQ(dialogs.shown, std::vector<std::string>{c.dialog});
    // These tools put the button in the list before they open its dialog, so Cancel has to take it
    // out again, and the document counts as changed even though no button is left.
    EXPECT_TRUE(Diagram.ButtonList.empty());
    EXPECT_FALSE(DocumentSaved);

    std::string shownCaption;
    // Both scripts are set on every turn, but only the one for the current tool is called;
    // shownCaption is written by whichever that is.
    dialogs.help = OkAfter<THelpButtonInfoDlg>([&](THelpButtonInfoDlg& d) {
      shownCaption = d.Edit1;
      d.Edit2 = "pump.txt";
    });
    dialogs.loadSave =
        OkAfter<TLoadSaveButtonInfoDlg>([&](TLoadSaveButtonInfoDlg& d) { shownCaption = d.Edit1; });
    c.tool(model, Main());
    ASSERT_EQ(Diagram.ButtonList.size(), 1u);
    const DiagramButtonRec& button = Last();
    EXPECT_EQ(shownCaption, c.caption);
    EXPECT_EQ(button.ButtonType, c.type);
    EXPECT_TRUE(button.Visible);
    EXPECT_TRUE(button.ShowsGlyph);
    EXPECT_EQ(std::make_tuple(button.HoldLeft, button.HoldTop, button.Height),
              std::make_tuple(10, 10, 25));
    // The caption decides the width, but a new button is never narrower than 70.
    EXPECT_EQ(button.Width, std::max(70, CaptionWidth(c.caption, true)));
  }
}

TEST_F(ButtonDialogsTest, TheHelpSetUpKeepsTheFileForBlanksAndPlacesLessTheScroll) {
  DiagramButtonRec& help = Existing(TButtonType::HelpBButton, "Help");
  help.LinkButtonFileName = "pump.pdf";
  help.Hidden = true;
  Main().ScrollX = 30;
  Main().ScrollY = 40;
  // Starts as true so that the check for false below also fails if the script is never run.
  bool okEnabledEmpty = true;
  dialogs.help = OkAfter<THelpButtonInfoDlg>([&](THelpButtonInfoDlg& d) {
    EXPECT_EQ(d.Edit2, "pump.pdf");
    // An empty file box disables OK. The blanks entered next are a separate case: OK goes through
    // and the button keeps its old file.
    d.Edit2.clear();
    okEnabledEmpty = d.OKEnabled();
    d.Edit2 = "   ";
    d.LeftE = "100";
    d.TopE = "200";
  });
  model.ButtonRightButtonDown(Main(), help);
  EXPECT_FALSE(okEnabledEmpty);
  EXPECT_EQ(help.LinkButtonFileName, "pump.pdf");
  EXPECT_EQ(std::make_pair(help.HoldLeft, help.HoldTop), std::make_pair(100, 200));
  // The boxes hold the stored place; the shown one is less the scroll, 100 - 30 = 70 and 200 - 40
  // = 160.
  EXPECT_EQ(std::make_pair(help.Left, help.Top), std::make_pair(70, 160));
  // The dialog showed "Hide" as the button had it.
  EXPECT_TRUE(help.Hidden);
  EXPECT_FALSE(DocumentSaved);

  // Cancel on an existing button changes nothing; Delete removes it.
  DocumentSaved = true;
  dialogs.help = nullptr;
  model.ButtonRightButtonDown(Main(), help);
  EXPECT_EQ(Diagram.ButtonList.size(), 1u);
  EXPECT_TRUE(DocumentSaved);
  // The script returns the delete result itself, so this covers what the caller does with it and
  // not the dialog's own button.
  dialogs.help = [](THelpButtonInfoDlg&) { return THelpButtonInfoDlg::DeleteResult; };
  model.ButtonRightButtonDown(Main(), help);
  // The list no longer holds the button, so the reference to it is not used from here on.
  EXPECT_TRUE(Diagram.ButtonList.empty());
  EXPECT_FALSE(DocumentSaved);
}

TEST_F(ButtonDialogsTest, ALoadButtonWithAPictureShowsNoCaption) {
  DiagramButtonRec& load = Existing(TButtonType::LoadBButton, "Load");
  load.ShowsGlyph = true;
  dialogs.loadSave = OkAfter<TLoadSaveButtonInfoDlg>([&](TLoadSaveButtonInfoDlg& d) {
    // Queued before the face changes, because the change asks for the file at once.
    FakeUI().chosenFiles.push_back(picture);
    d.GlyphIndBChange(FileGlyph);
    d.NameEdit = "Inputs";
  });
  model.ButtonRightButtonDown(Main(), load);
  EXPECT_EQ(dialogs.shown, std::vector<std::string>{"Load Button Information"});
  EXPECT_EQ(load.Caption, "");
  EXPECT_EQ(load.GlyphFileName, picture);
  ASSERT_NE(load.Glyph, nullptr);
  // A load button keeps the number of its file name variable in LinkButtonNo; naming it "Inputs"
  // created that variable.
  EXPECT_EQ(load.LinkButtonNo, VariableNamed("Inputs.filename$"));
}

// With the picture face the caption is the picture's path: the button
// keeps the width typed rather than the path's, so the picture is not
// stretched.
TEST_F(ButtonDialogsTest, APictureFaceKeepsTheWidthTyped) {
  // The path has to measure wider than the picture's 40, or a width taken from the path would pass
  // unnoticed.
  ASSERT_GT(CaptionWidth(picture, true), 40);
  const TButtonType kinds[] = {TButtonType::PrintBButton, TButtonType::HelpBButton,
                               TButtonType::SaveBButton, TButtonType::LoadBButton};
  // Takes the shared fields, so the one edit fits the print, help and load or save dialogs. It
  // hands the path over through PictureChosen, with no file queued for a request.
  const auto choosePicture = [&](ButtonDialogFields& d) {
    d.GlyphIndBChange(FileGlyph);
    d.PictureChosen(picture);
  };
  dialogs.print = OkAfter<TPrintButtonDlg>(choosePicture);
  dialogs.help = OkAfter<THelpButtonInfoDlg>(choosePicture);
  dialogs.loadSave = OkAfter<TLoadSaveButtonInfoDlg>(choosePicture);
  for (const TButtonType kind : kinds) {
    SCOPED_TRACE(static_cast<int>(kind));
    Diagram.ButtonList.clear();
    DiagramButtonRec& button = Existing(kind, "Before");
    button.ShowsGlyph = true;
    button.LinkButtonFileName = "pump.pdf";
    model.ButtonRightButtonDown(Main(), button);
    // The button was 120 by 30 before. Choosing the picture puts 40 and 20 into the size boxes,
    // and OK must keep them.
    EXPECT_EQ(std::make_pair(button.Width, button.Height), std::make_pair(40, 20));
    ASSERT_NE(button.Glyph, nullptr);
    // The loaded picture has the button's size, which here is also its own, so it is shown
    // unscaled.
    EXPECT_EQ(std::make_pair(button.Glyph->Width, button.Glyph->Height), std::make_pair(40, 20));
  }
}

// Right click on an existing button of each kind: the dialog shows the
// button, and OK copies the answers back.
TEST_F(ButtonDialogsTest, TheRightClickEditsEachKindInItsDialog) {
  // The dialogs work out the name "Pump" from this variable once its number stands in VarNo[0].
  const SmallInt valve = static_cast<SmallInt>(AddVariable("Pump.left", 0));
  // A plot button opens its dialog only while a plot exists.
  CreateMPRPtr()->UserCaption = "Pressure";
  // Two plots, so that the choice can move from the first to the second.
  CreateMPRPtr()->UserCaption = "Flow";
  const struct {
    TButtonType type;
    const char* dialog;
  } cases[] = {
      {TButtonType::CalcBButton, "calc"},
      {TButtonType::PlotBButton, "plot"},
      {TButtonType::LinkBButton, "link"},
      {TButtonType::PrintBButton, "print"},
      {TButtonType::HelpBButton, "help"},
      {TButtonType::SaveBButton, "Save Button Information"},
      {TButtonType::LoadBButton, "Load Button Information"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dialog);
    Diagram.ButtonList.clear();
    dialogs.shown.clear();
    DiagramButtonRec& button = Existing(c.type, "Before");
    // Every kind gets the same values, whether it uses them or not. LinkButtonNo 1 is read as the
    // external program kind by the link dialog and as the action by the print dialog.
    button.VarNo[0] = valve;
    button.Hidden = true;
    button.ShowsGlyph = true;
    button.LinkButtonNo = 1;
    button.LinkBitmapNo = 5;
    button.LinkButtonFileName = "pump.exe";
    // The Calculate action, or the plot shown.
    button.Tag = 1;
    std::vector<std::string> shown;
    // Shared by all the scripts. It reads the boxes before it overwrites them, and what it read is
    // compared after the dialog has closed.
    const auto check = [&](ButtonDialogFields& d) {
      shown = {d.Edit1, d.LeftE, d.TopE, d.WidthE, d.HeightE, d.NameEdit};
      EXPECT_TRUE(d.HideB);
      EXPECT_EQ(d.GlyphIndB, StandardGlyph);
      d.Edit1 = "After";
      d.LeftE = "15";
      d.TopE = "16";
      d.WidthE = "200";
      d.HeightE = "40";
      // Emptying the name is what brings VarNo[0] back to 0 below.
      d.NameEdit.clear();
      d.HideB = false;
    };
    calcDialogs.calc = OkAfter<TCalcButtonDlg>([&](TCalcButtonDlg& d) {
      check(d);
      EXPECT_EQ(d.theAction, 1);
      d.RadioButton1Click(2);
    });
    plotDialogs.plot = OkAfter<TDiagPlotButtonDlg>([&](TDiagPlotButtonDlg& d) {
      check(d);
      // Tag counts the plots from 1 and the list from 0: Tag 1 shows as index 0, and choosing
      // index 1 is stored as 2.
      EXPECT_EQ(d.PlotNameIndex, 0);
      d.PlotNameListChange(1);
    });
    dialogs.link = OkAfter<TDiagLinkButtonDlg>([&](TDiagLinkButtonDlg& d) {
      check(d);
      EXPECT_EQ(d.ExternalEdit, "pump.exe");
      EXPECT_EQ(d.ImageBox, 5);
      // Kind 2 takes its target from OpenZOLEdit, so the file already in ExternalEdit must not be
      // the one stored.
      d.KindClick(2);
      d.OpenZOLEdit = "pump.zol";
      d.ImageBox = 7;
    });
    dialogs.print = OkAfter<TPrintButtonDlg>([&](TPrintButtonDlg& d) {
      check(d);
      EXPECT_EQ(d.ActionGroup, 1);
      d.ActionGroup = 0;
    });
    dialogs.help = OkAfter<THelpButtonInfoDlg>([&](THelpButtonInfoDlg& d) {
      check(d);
      d.Edit2 = "pump.pdf";
    });
    dialogs.loadSave = OkAfter<TLoadSaveButtonInfoDlg>([&](TLoadSaveButtonInfoDlg& d) {
      check(d);
      EXPECT_EQ(d.FileName, "pump.exe");
    });
    // Set again on every turn, since the edit of the previous kind left it false.
    DocumentSaved = true;
    model.ButtonRightButtonDown(Main(), button);
    EXPECT_EQ(dialogs.shown, std::vector<std::string>{c.dialog});
    EXPECT_EQ(shown, (std::vector<std::string>{"Before", "40", "50", "120", "30", "Pump"}));
    EXPECT_EQ(button.Caption, "After");
    EXPECT_EQ(std::make_tuple(button.HoldLeft, button.HoldTop, button.Width, button.Height),
              std::make_tuple(15, 16, 200, 40));
    EXPECT_EQ(button.VarNo[0], 0);
    EXPECT_FALSE(button.Hidden);
    EXPECT_FALSE(DocumentSaved);
    // What each kind stores beyond the shared fields. The default branch is load and save:
    // clearing the name also unbinds the file name variable, so LinkButtonNo goes from 1 to 0.
    switch (c.type) {
      case TButtonType::CalcBButton:
      case TButtonType::PlotBButton: EXPECT_EQ(button.Tag, 2); break;
      case TButtonType::LinkBButton:
        EXPECT_EQ(button.LinkButtonNo, 2);
        EXPECT_EQ(button.LinkButtonFileName, "pump.zol");
        EXPECT_EQ(button.LinkBitmapNo, 7);
        break;
      case TButtonType::PrintBButton: EXPECT_EQ(button.LinkButtonNo, 0); break;
      case TButtonType::HelpBButton: EXPECT_EQ(button.LinkButtonFileName, "pump.pdf"); break;
      default: EXPECT_EQ(button.LinkButtonNo, 0); break;
    }
  }
}

TEST_F(ButtonDialogsTest, ALinkButtonsPictureFollowsItsNewBoundsAndDeleteRemovesIt) {
  DiagramButtonRec& link = Existing(TButtonType::LinkBButton, "Pump");
  link.LinkButtonNo = 4;
  link.LinkButtonFileName = "0";
  link.GlyphFileName = picture;
  link.GlyphInd = FileGlyph;
  link.ShowsGlyph = true;
  // Loads the picture up front, so that the check after the edit is about a Glyph that has to
  // follow new bounds and not about a first load.
  AssignGlyph(link);
  ASSERT_NE(link.Glyph, nullptr);
  dialogs.link = OkAfter<TDiagLinkButtonDlg>([&](TDiagLinkButtonDlg& d) {
    EXPECT_EQ(d.GlyphIndB, FileGlyph);
    // With the picture face the box shows the path, not the caption "Pump", and the list of stock
    // images is hidden.
    EXPECT_EQ(d.Edit1, picture);
    EXPECT_FALSE(d.ImageBoxVisible);
    d.WidthE = "80";
    d.HeightE = "60";
  });
  model.ButtonRightButtonDown(Main(), link);
  ASSERT_NE(link.Glyph, nullptr);
  // The picture measures 40 by 20 but takes the 80 by 60 typed for the button.
  EXPECT_EQ(std::make_pair(link.Glyph->Width, link.Glyph->Height), std::make_pair(80, 60));

  dialogs.link = [](TDiagLinkButtonDlg&) { return TDiagLinkButtonDlg::DeleteResult; };
  model.ButtonRightButtonDown(Main(), link);
  EXPECT_TRUE(Diagram.ButtonList.empty());
}

TEST_F(ButtonDialogsTest, TheRightClickOpensNothingInUseModeNorAPrintDialogWhenDistributed) {
  DiagramButtonRec& print = Existing(TButtonType::PrintBButton, "Print");
  DistributableMode = true;
  model.ButtonRightButtonDown(Main(), print);
  // The flag is global. It is put back before use mode is tried, so that each condition is tested
  // alone and later tests do not inherit it.
  DistributableMode = false;
  UseMode(Main());
  model.ButtonRightButtonDown(Main(), print);
  // In use mode a double click must not open the dialog either. The list checked next covers all
  // three attempts.
  ButtonDoubleClick(model, Main(), print);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ButtonDialogsTest, DeleteOnThePrintDialogGivesItsDefaultsBack) {
  TPrintButtonDlg dialog;
  // Both start away from the defaults, so the values checked at the end must come from the delete
  // button: "Print" and action 0.
  dialog.theCaption = "Print it";
  dialog.theAction = 1;
  dialog.FormActivate();
  dialog.DeleteBtnClick();
  EXPECT_EQ(dialog.theCaption, "Print");
  EXPECT_EQ(dialog.theAction, 0);
}

}  // namespace
}  // namespace zol::test
