// The windowed program with table windows, driven as a user drives them:
// a kind's window, its cells' places and clicks on them.
#pragma once

#include <QApplication>
#include <QTest>

#include "tables/table_form.h"
#include "tables/table_store.h"
#include "tests/app/qt/windowed_fixture.h"
#include "windows/tables/qt/table_window.h"

namespace zol::test {

class TableWindowFixture : public WindowedEquations {
 protected:
  TTableForm* FormOf(int kind) {
    TableForm* table = TableWindows[kind];
    return table ? dynamic_cast<TTableForm*>(table->Screen) : nullptr;
  }
  // Shows the window and waits out the first moments after its activation,
  // in which clicks are ignored.
  void ShowAndSettle(TTableForm& form) {
    form.ShowFocus();
    QApplication::processEvents();
    QTest::qWait(150);
    form.Grid->viewport()->repaint();
  }
  QPoint CellCentre(TTableForm& form, std::int32_t col, std::int32_t row) {
    const TRect r = form.Layout().CellRect(col, row);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
  void Click(TTableForm& form, QPoint at, Qt::KeyboardModifiers keys = {},
             Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(form.Grid->viewport(), button, keys, at);
    QApplication::processEvents();
  }
  // Types 1, 2, ... into the first column's rows 1 to runs, each cell
  // clicked, typed and entered.
  void TypeRunNumbers(TTableForm& form, std::int32_t runs) {
    for (std::int32_t r = 1; r <= runs; ++r) {
      Click(form, CellCentre(form, 1, r));
      QTest::keyClicks(form.Grid, QString::number(r));
      QTest::keyClick(form.Grid->Editor, Qt::Key_Return);
    }
  }
  // Opens tests/models/param.zol (Y = 2*X over X = 1, 2, 3) and solves its
  // table with the corner's triangle; its window, null when it has none.
  TTableForm* SolvedParamTable() {
    main->ReadaFile(ZOL_SOURCE_DIR "/tests/models/param.zol");
    TTableForm* form = FormOf(ParametricKind);
    if (!form) return nullptr;
    ShowAndSettle(*form);
    const TRect go = form->Layout().GoSquare;
    Click(*form, {go.Left + 2, go.Top + 7});
    return form;
  }
};

}  // namespace zol::test
