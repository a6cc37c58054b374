// The "Delete Plot Window" dialog on screen: the plots' captions, each click
// choosing or dropping one, and Delete and Cancel.
#pragma once

#include <QListWidget>
#include <QPushButton>

#include "core/dialog_state.h"
#include "core/held_value.h"
#include "core/qt/window_bases.h"
#include "windows/plot/delete_plot_dialog.h"

namespace zol {

class TDeletePlotDlg : public TDlgForm {
 public:
  // The model is activated here.
  explicit TDeletePlotDlg(DeletePlotDialog& model, QWidget* parent = nullptr);

  QListWidget* PlotListBox;
  QPushButton* Delete;
  QPushButton* CancelBtn;

 private:
  DeletePlotDialog& model_;
  // Set while the dialog exists: the main window's key filter leaves keys
  // alone.
  Held<bool> dialogOpen_{DialogActive, true};
};

// The Plots menu's "Delete Plot Window" opens the dialog through this.
class DeletePlotOpener : public DialogOpener {
 public:
  explicit DeletePlotOpener(QWidget* parent) : parent_(parent) {}
  void Open(const DialogRequest& request) override;

 private:
  QWidget* parent_;
};

}  // namespace zol
