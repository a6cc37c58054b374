// The corpus document diagram_button_tools.zol: the buttons that the save,
// load, help, link and print tools make come back from the document as the
// tools left them.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "compiler/model_reset.h"
#include "core/global_reset.h"
#include "core/windows/window_slots.h"
#include "diagram/diagram_items.h"
#include "files/document_reader.h"
#include "files/document_writer.h"
#include "tests/support/corpus_document.h"
#include "tests/support/solve_text.h"
#include "windows/diagram/button_dialog_runners.h"
#include "windows/diagram/button_tools.h"
#include "windows/diagram/help_button_dialog.h"
#include "windows/diagram/link_button_dialog.h"
#include "windows/diagram/load_save_button_dialog.h"
#include "windows/diagram/diagram_model.h"

namespace zol {
namespace {

// The dialogs answer as a user fills them in.
struct FilledDialogs : ButtonDialogRunner {
  // Each override fills in its fields and then goes through the dialog's own OKBtnClick, so an
  // entry that the dialog refuses comes back as ButtonDialogCancel.
  int ShowHelpDialog(THelpButtonInfoDlg& d) override {
    d.Edit2 = "pump.txt";
    d.NameEdit = "Help";
    return d.OKBtnClick() ? ButtonDialogOK : ButtonDialogCancel;
  }
  int ShowLinkDialog(TDiagLinkButtonDlg& d) override {
    d.Edit1 = "Pump";
    d.KindClick(4);
    d.ChildIndex = 0;
    d.LeftE = "120";
    return d.OKBtnClick() ? ButtonDialogOK : ButtonDialogCancel;
  }
  int ShowLoadSaveDialog(TLoadSaveButtonInfoDlg& d) override {
    // The save and load tools share this dialog, and ButtonType tells them apart. The different
    // captions and tops (50 and 90) let a mix-up of the two buttons show in the comparison.
    d.NameEdit = d.ButtonType == TLoadSaveButtonInfoDlg::SaveType ? "Inputs" : "";
    d.TopE = d.ButtonType == TLoadSaveButtonInfoDlg::SaveType ? "50" : "90";
    return d.OKBtnClick() ? ButtonDialogOK : ButtonDialogCancel;
  }
};

// These are plain copies, so they stay valid when ResetModel empties Diagram.ButtonList. A field
// added here joins the defaulted comparison, but Buttons must also fill it, in declaration order.
struct ButtonFacts {
  TButtonType Type;
  std::string Caption;
  std::int32_t Left, Top, Width, Height, LinkButtonNo;
  std::string FileName;
  bool ShowsGlyph;
  std::int32_t VarNo;
  bool operator==(const ButtonFacts&) const = default;
};

// Keeps the order of the list, so comparing two results also checks that the buttons come back in
// the order they were made.
std::vector<ButtonFacts> Buttons() {
  std::vector<ButtonFacts> facts;
  for (const auto& b : Diagram.ButtonList)
    facts.push_back({b->ButtonType, b->Caption, b->HoldLeft, b->HoldTop, b->Width, b->Height,
                     b->LinkButtonNo, b->LinkButtonFileName, b->ShowsGlyph, b->VarNo[0]});
  return facts;
}

// "Y = 2*X" with X = 3 (Y = 6 by hand), and one button of each tool.
TEST(ButtonToolsDocument, TheToolsButtonsSurviveSaveAndReopen) {
  ResetAllGlobalState();
  DiagramModel model;
  SetWindow<DiagramWindow>(&model);
  FilledDialogs dialogs;
  ButtonDialogRunners().Set(&dialogs);
  ResetModel();
  test::CheckLines({"Y = 2*X", "X = 3"});
  Diagram.HotAreaList.clear();
  DiagramWindowState& main = model.MainWindow();
  MakeSaveButtonClick(model, main);
  MakeLoadButtonClick(model, main);
  AddHelpBtnClick(model, main);
  ZOLLinkClick(model, main);
  MakePrintButtonClick(model, main);
  // Only the clicks above need answers. The runner is a local object, so its pointer must not stay
  // registered after the test.
  ButtonDialogRunners().Set(nullptr);
  const std::vector<ButtonFacts> made = Buttons();
  ASSERT_EQ(made.size(), 5u);
  const std::vector<std::uint8_t> document = WriteDocument(false);
  test::ExpectStoredCorpusDocument(document, "diagram_button_tools");

  // Emptying the list first means that every button found after the reopening came from the
  // document's bytes.
  ResetModel();
  ASSERT_TRUE(Diagram.ButtonList.empty());
  ASSERT_TRUE(OpenModelBytes(false, "DIAGRAM_BUTTON_TOOLS.ZOL", document));
  EXPECT_EQ(Buttons(), made);
  // Writing the reopened model must give the same bytes, which also covers stored data that
  // ButtonFacts does not hold.
  EXPECT_EQ(WriteDocument(false), document);
  // The slot points at the local model, so it is cleared before that goes out of scope.
  SetWindow<DiagramWindow>(nullptr);
}

}  // namespace
}  // namespace zol
