/*
 * Lets the user edit the two grid spacings and the grid colour held in a TDGridDlg. The
 * constructor fills the controls from the model, and accept copies them back, so Cancel leaves the
 * model as it was. The dialog keeps a reference, so the model must outlive it.
 */
#include "windows/diagram/qt/diagram_grid_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>
#include <limits>

#include "core/qt/palette_colors.h"

namespace zol {

namespace {

// A solid swatch of the colour inside a white frame.
QIcon Swatch(const QColor& color) {
  QPixmap pixmap(40, 14);
  pixmap.fill(color);
  QPainter painter(&pixmap);
  painter.setPen(Qt::white);
  // The outline is drawn one pixel past the given size, so 39 by 13 keeps the right and bottom
  // edges inside the 40 by 14 picture.
  painter.drawRect(0, 0, pixmap.width() - 1, pixmap.height() - 1);
  return QIcon(pixmap);
}

QSpinBox* SpacingBox(std::int32_t value) {
  auto* box = new QSpinBox;
  // The spacing has no bounds.
  box->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  // Set after the range: a new QSpinBox allows 0 to 99 and would cut a spacing of 150 to 99.
  box->setValue(value);
  return box;
}

}  // namespace

TDGridDlgForm::TDGridDlgForm(TDGridDlg& model, QWidget* parent)
    : TDlgForm(0, parent), model_(model) {
  setWindowTitle(QStringLiteral("Diagram Grid Information"));
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  spinX_ = SpacingBox(model_.SpinX);
  spinY_ = SpacingBox(model_.SpinY);
  grid->addWidget(new QLabel(QStringLiteral("X-grid spacing")), 0, 0);
  grid->addWidget(spinX_, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("pixels")), 0, 2);
  grid->addWidget(new QLabel(QStringLiteral("Y-grid spacing")), 1, 0);
  grid->addWidget(spinY_, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("pixels")), 1, 2);
  colors_ = new QComboBox;
  colors_->setIconSize(QSize(40, 14));
  // The position in the list is the colour number itself, so the items must stay in this order.
  for (int n = 0; n < TDGridDlg::Colors; ++n)
    colors_->addItem(Swatch(ColorNoToColor(n)), QString());
  colors_->setCurrentIndex(model_.GridColorBox);
  grid->addWidget(new QLabel(QStringLiteral("Color")), 2, 0);
  grid->addWidget(colors_, 2, 1);
  layout->addLayout(grid);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  // accept is virtual, so OK runs the override below.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

void TDGridDlgForm::accept() {
  model_.SpinX = spinX_->value();
  model_.SpinY = spinY_->value();
  model_.GridColorBox = colors_->currentIndex();
  TDlgForm::accept();
}

}  // namespace zol
