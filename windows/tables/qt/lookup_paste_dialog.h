// TLookupTablePaste: "Paste Special into Lookup Table", the first column of
// the paste and what the first clipboard lines hold.  The program's
// DialogActive flag is set while it is open.
#pragma once

#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <array>

#include "core/qt/window_bases.h"
#include "windows/tables/table_popup.h"

namespace zol {

class TLookupTablePaste : public TDlgForm {
 public:
  explicit TLookupTablePaste(QWidget* parent = nullptr);
  ~TLookupTablePaste() override;

  QSpinBox* RowEdit;
  std::array<QRadioButton*, 3> OptionsRG;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

  // The choice as the user left it.
  LookupTablePaste Choice() const;

 protected:
  void done(int result) override;
};

}  // namespace zol
