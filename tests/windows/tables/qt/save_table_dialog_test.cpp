// The Save Table dialog and its save dialog's option boxes, offscreen, as a
// user chooses a window, a table and a file type.
#include "windows/tables/qt/save_table_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <utility>

#include "core/qt/qt_user_interface.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "tests/support/qt_application.h"
#include "tests/support/temp_folder.h"
#include "tests/tables/table_fixture.h"
#include "tests/windows/tables/qt/table_window_fixture.h"

namespace zol {
namespace {

// Walks through saving a table: the Save Table dialog picks window and table, then a Qt file
// dialog picks type and options. SaveTableWindow installs the Qt user interface so that the second
// dialog really opens. One ModalAnswerer serves both, telling them apart by type, and the Save
// press is queued so that the file dialog comes up after the callback has returned. The helpers
// read the lists and option boxes and choose a file type as a user would.
std::vector<std::string> Items(const QComboBox& box) {
  std::vector<std::string> items;
  for (int i = 0; i < box.count(); ++i) items.push_back(box.itemText(i).toStdString());
  return items;
}

// The file dialog's option boxes, in order.
std::vector<QCheckBox*> Boxes(QFileDialog& dialog) {
  // findChild gives null for a box the dialog does not have, so callers must allow for null
  // entries.
  std::vector<QCheckBox*> boxes;
  for (int i = 1; i <= 3; ++i)
    boxes.push_back(dialog.findChild<QCheckBox*>(QString("FileDialogCheckBox%1").arg(i)));
  return boxes;
}

std::vector<bool> Shown(QFileDialog& dialog) {
  std::vector<bool> shown;
  // isVisibleTo asks whether the box would show together with the dialog, so the result does not
  // depend on the dialog itself being on screen. A missing box counts as not shown.
  for (QCheckBox* box : Boxes(dialog)) shown.push_back(box && box->isVisibleTo(&dialog));
  return shown;
}

// Picks file type n as a user does, in the dialog's type list.
void ChooseType(QFileDialog& dialog, int n) {
  // This is the object name inside Qt's own file dialog; a native system dialog has no such child.
  auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
  ASSERT_NE(types, nullptr);
  // n counts from 1 and the list from 0. Changing the index does not emit the activated signals,
  // so both are emitted here to let the dialog react as to a user's choice.
  types->setCurrentIndex(n - 1);
  emit types->activated(n - 1);
  emit types->textActivated(types->itemText(n - 1));
}

class SaveTableWindow : public test::TableWindowFixture {
 protected:
  void SetUp() override {
    // The base fixture goes first, so its set-up cannot replace the interface installed after it.
    TableWindowFixture::SetUp();
    SetUserInterface(&qtUi);
  }
  void TearDown() override {
    // qtUi is a member, so the global must let go of it before the fixture is destroyed.
    SetUserInterface(test::CurrentFakeUI);
    TableWindowFixture::TearDown();
  }
  // Save opens the file dialog, which the answerer meets once this call
  // has returned.
  static void PressSave(TSaveTableDlg& dialog) {
    QTimer::singleShot(0, dialog.OKBtn, &QPushButton::click);
  }
  QtUserInterface qtUi;
  test::TempFolder folder;
  // Set when the Save Table dialog is first met; a later meeting with the same dialog then does
  // nothing, and Save is not pressed twice.
  bool answered = false;
};

TEST_F(SaveTableWindow, TheLookupWindowInFrontProposesItsTableAsALookupFile) {
  main->ReadaFile(ZOL_SOURCE_DIR "/tests/models/param.zol");
  test::MakeLookupTable(3, 2, "Pump");
  // Made last, so it is the table in front and the one the dialog proposes further down.
  test::MakeLookupTable(3, 2, "Fan");
  TTableForm& lookup = *FormOf(LookupKind);
  lookup.SyncTabs();
  ShowAndSettle(lookup);
  bool sawFileDialog = false;
  test::ModalAnswerer answerer([&](QWidget& modal) {
    if (auto* file = qobject_cast<QFileDialog*>(&modal)) {
      sawFileDialog = true;
      EXPECT_EQ(file->windowTitle(), "Save Lookup Table:Pump");
      EXPECT_EQ(file->nameFilters(),
                (QStringList{"Data only (*.txt)", "Data only (*.csv)", "ZOL Lookup table (*.lkt)",
                             "Column names+data (*.txt)", "ZOL Lookup table (*.txt)"}));
      EXPECT_EQ(file->selectedNameFilter(), "ZOL Lookup table (*.lkt)");
      EXPECT_EQ(Shown(*file), (std::vector<bool>{false, false, false}));
      ChooseType(*file, 1);
      // The text type offers all three options.
      EXPECT_EQ(Shown(*file), (std::vector<bool>{true, true, true}));
      const std::vector<QCheckBox*> boxes = Boxes(*file);
      EXPECT_EQ(boxes[0]->text(), "Include column header information");
      EXPECT_EQ(boxes[1]->text(), "Use ZOL Lookup file text format");
      EXPECT_EQ(boxes[2]->text(), "Transpose rows and columns");
      EXPECT_TRUE(test::SaveScreenshot(*file, "save-table-dialog"));
      // The Lookup text format leaves no room for transposing, so the third box goes; the second
      // click below brings it back.
      boxes[1]->click();
      EXPECT_EQ(Shown(*file), (std::vector<bool>{true, true, false}));
      boxes[1]->click();
      ChooseType(*file, 2);
      // The csv type keeps just the transpose option.
      EXPECT_EQ(Shown(*file), (std::vector<bool>{false, false, true}));
      file->reject();
      return;
    }
    auto* dialog = dynamic_cast<TSaveTableDlg*>(&modal);
    ASSERT_NE(dialog, nullptr);
    if (std::exchange(answered, true)) return;
    EXPECT_EQ(dialog->windowTitle(), "Save Table");
    EXPECT_EQ(Items(*dialog->WhichTableBox),
              (std::vector<std::string>{"Parametric Table", "Lookup Table"}));
    // The Lookup window is in front, so its entry is chosen and not the first one.
    EXPECT_EQ(dialog->WhichTableBox->currentIndex(), 1);
    EXPECT_EQ(Items(*dialog->TableIDBox), (std::vector<std::string>{"Pump", "Fan"}));
    EXPECT_EQ(dialog->TableIDBox->currentText(), "Fan");
    dialog->TableIDBox->setCurrentIndex(0);
    emit dialog->TableIDBox->activated(0);
    // The choice changes the table shown in the window at once, before Save is pressed.
    EXPECT_EQ("Pump", TableWindows[LookupKind]->TableName);
    PressSave(*dialog);
  });
  OpenSaveTableDialog();
  EXPECT_TRUE(sawFileDialog);
  // Nothing saved, and the table chosen stays shown.
  EXPECT_EQ("Pump", TableWindows[LookupKind]->TableName);
  EXPECT_TRUE(folder.Names().empty());
}

TEST_F(SaveTableWindow, ANewUserSavesTheSolvedTableAsCsv) {
  ASSERT_NE(SolvedParamTable(), nullptr);
  const std::string out = folder.Text() + "/out.csv";
  test::ModalAnswerer answerer([&](QWidget& modal) {
    if (auto* file = qobject_cast<QFileDialog*>(&modal)) {
      EXPECT_EQ(file->selectedNameFilter(), "Data only (*.txt)");
      ChooseType(*file, 2);
      file->selectFile(QString::fromStdString(out));
      // QFileDialog declares accept protected while QDialog has it public; the call is virtual, so
      // the file dialog's own version still runs.
      static_cast<QDialog*>(file)->accept();
      return;
    }
    auto* dialog = dynamic_cast<TSaveTableDlg*>(&modal);
    ASSERT_NE(dialog, nullptr);
    if (std::exchange(answered, true)) return;
    EXPECT_EQ(dialog->WhichTableBox->currentText(), "Parametric Table");
    PressSave(*dialog);
  });
  OpenSaveTableDialog();
  // Three runs of X and 2*X, without a header line and with CR LF after each row.
  EXPECT_EQ("1,2\r\n2,4\r\n3,6\r\n", test::ReadFileBytes(out));
}

}  // namespace
}  // namespace zol
