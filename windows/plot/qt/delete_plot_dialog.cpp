/*
 * Shows the delete model's plots as a multi-selection list and hands the choice back to it. The
 * constructor activates the model, then fills the list from its Items and Selected; Delete copies
 * the rows' selection back before the model's handler runs, and Cancel closes without copying
 * anything.
 */
#include "windows/plot/qt/delete_plot_dialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"

namespace zol {

TDeletePlotDlg::TDeletePlotDlg(DeletePlotDialog& model, QWidget* parent)
    : TDlgForm(DeletePlotDialog::HelpTopic, parent), model_(model) {
  setWindowTitle(QStringLiteral("Delete Plot Window"));
  model_.FormActivate();
  PlotListBox = new QListWidget(this);
  PlotListBox->setSelectionMode(QAbstractItemView::MultiSelection);
  for (std::size_t i = 0; i < model_.Items.size(); ++i) {
    PlotListBox->addItem(ToQString(model_.Items[i]));
    PlotListBox->item(static_cast<int>(i))->setSelected(model_.Selected[i]);
  }
  if (model_.ItemIndex >= 0) {
    // NoUpdate makes the row current without changing the selection just restored from the model.
    PlotListBox->setCurrentRow(model_.ItemIndex, QItemSelectionModel::NoUpdate);
    PlotListBox->scrollToItem(PlotListBox->item(model_.ItemIndex),
                              QAbstractItemView::PositionAtTop);
  }
  Delete = new QPushButton(QStringLiteral("Delete"), this);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PlotListBox);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Delete);
  buttons->addWidget(CancelBtn);
  layout->addLayout(buttons);
  connect(Delete, &QPushButton::clicked, this, [this] {
    // Rows were added in the order of Items, so row i belongs to Selected[i]. Nothing is copied
    // earlier, so this must come before DeleteClick.
    for (int i = 0; i < PlotListBox->count(); ++i)
      model_.Selected[static_cast<std::size_t>(i)] = PlotListBox->item(i)->isSelected();
    model_.DeleteClick();
    accept();
  });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { reject(); });
}

void DeletePlotOpener::Open(const DialogRequest& /*request*/) {
  DeletePlotDialog model;
  TDeletePlotDlg dialog(model, parent_);
  dialog.exec();
}

}  // namespace zol
