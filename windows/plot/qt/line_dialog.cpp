/*
 * Shows a line object with its arrow heads, colour, kind and end points. Head, size, double arrow
 * and colour go to the model as soon as the user changes them, while the line kind waits for
 * ReadControls; the end point edits are bound through the base view. The preview draws from the
 * same model, and a click on it changes the model first and then calls back, so the dialog can
 * load the new state. Both hold the model by reference, so it must outlive them.
 */
#include "windows/plot/qt/line_dialog.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "core/qt/line_drawing.h"
#include "platform/qt/qt_text.h"

namespace zol {

ArrowPreview::ArrowPreview(PlotLineDialog& model, QWidget* parent)
    : QWidget(parent), model_(model) {
  setFixedSize(PlotLineDialog::PreviewWidth, PlotLineDialog::PreviewHeight);
}

void ArrowPreview::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(192, 192, 192));
  const int size = model_.SizeBar.Value;
  const int right = width() - 4;
  for (int row = 0; row < 5; ++row) {
    const int y = PlotLineDialog::PreviewRowY(row);
    painter.setPen(Qt::black);
    painter.drawLine(2, y, right, y);
    const ArrowHeadType head = PlotLineDialog::RowHead(row);
    if (head == ArrowHeadType::none) continue;
    // A dot is drawn around the point: it sits its size inside the end.
    const int inset = head == ArrowHeadType::Simple ? size : 0;
    // The head sits at the second point, and the double arrow swaps the ends to get one on the
    // left. With size 5 a Simple head is placed at right - 5 and at 2 + 5 = 7; other heads reach
    // right and 2 themselves.
    DrawArrowHead(painter, {2, y}, {right - inset, y}, size, QColor(Qt::black), head, 1);
    if (model_.DoubleArrowB.Checked)
      DrawArrowHead(painter, {right, y}, {2 + inset, y}, size, QColor(Qt::black), head, 1);
  }
}

void ArrowPreview::mousePressEvent(QMouseEvent* event) {
  // Only the height of the click counts, as it picks the row. The model is changed before the
  // callback, which loads the dialog from it; the test is needed because calling an empty
  // std::function throws.
  model_.SolidArrowImageMouseDown(static_cast<int>(event->position().y()));
  if (onClicked) onClicked();
}

TPlotLineDlg::TPlotLineDlg(PlotLineDialog& model, QWidget* parent)
    : ObjectDialogView(model, parent), model_(model) {
  model_.FormActivate();
  auto* arrows = new QGroupBox(QStringLiteral("Arrow type"), this);
  auto* arrowGrid = new QGridLayout(arrows);
  arrowGrid->setVerticalSpacing(0);
  for (int row = 0; row < 5; ++row) {
    HeadButtons[static_cast<std::size_t>(row)] = new QRadioButton(arrows);
    // With no vertical spacing in the grid, this height puts the buttons one PreviewRowStep apart,
    // level with the rows of the preview.
    HeadButtons[static_cast<std::size_t>(row)]->setFixedHeight(PlotLineDialog::PreviewRowStep);
    arrowGrid->addWidget(HeadButtons[static_cast<std::size_t>(row)], row, 0);
    connect(HeadButtons[static_cast<std::size_t>(row)], &QRadioButton::clicked, this,
            [this, row] { model_.ArrowHead = PlotLineDialog::RowHead(row); });
  }
  SolidArrowImage = new ArrowPreview(model_, arrows);
  SolidArrowImage->onClicked = [this] {
    // The line kind reaches the model only here; without this call Load would put the old kind
    // back into LineBox.
    ReadControls();
    Load();
  };
  arrowGrid->addWidget(SolidArrowImage, 0, 1, 5, 1, Qt::AlignTop);
  arrowGrid->addWidget(new QLabel(QStringLiteral("Arrow Size"), arrows), 5, 0, 1, 2);
  SizeBar = new QSlider(Qt::Horizontal, arrows);
  SizeBar->setRange(1, 10);
  arrowGrid->addWidget(SizeBar, 6, 0, 1, 2);
  DoubleArrowB = new QCheckBox(QStringLiteral("Double arrow"), arrows);
  arrowGrid->addWidget(DoubleArrowB, 7, 0, 1, 2);
  // Connected after setRange, which moves a new slider from 0 to 1 and would otherwise write 1
  // over the model's size. Load raises this signal too, and then the value just taken from the
  // model is written back.
  connect(SizeBar, &QSlider::valueChanged, this, [this](int size) {
    model_.SizeBar.Value = size;
    SolidArrowImage->update();
  });
  connect(DoubleArrowB, &QCheckBox::toggled, this, [this](bool on) {
    model_.DoubleArrowB.Checked = on;
    SolidArrowImage->update();
  });

  auto* line = new QGroupBox(QStringLiteral("Line"), this);
  auto* lineGrid = new QGridLayout(line);
  ColorLabel = new QLabel(QStringLiteral("Color"), line);
  LineColorBox = new ColorBoxButton(line);
  LineColorBox->onChosen = [this](TColor color) { model_.LineColor = color; };
  TypeLabel = new QLabel(QStringLiteral("Type"), line);
  LineBox = new QComboBox(line);
  FillLineKindBox(LineBox, ObjectLineSampleKinds);
  // Row i takes the name at index i, so LineKindNames must follow the order of the sample kinds
  // and have a name for each.
  for (int i = 0; i < LineBox->count(); ++i)
    LineBox->setItemData(
        i, QString::fromLatin1(PlotLineDialog::LineKindNames[static_cast<std::size_t>(i)]),
        Qt::ToolTipRole);
  lineGrid->addWidget(ColorLabel, 0, 0);
  lineGrid->addWidget(LineColorBox, 0, 1);
  lineGrid->addWidget(TypeLabel, 1, 0);
  lineGrid->addWidget(LineBox, 1, 1);

  // The labels and edits are passed as references to pointers, so one call creates a group and
  // also sets the dialog's members for it.
  const auto pointGroup = [this](const char* title, const char* x, const char* y, QLabel*& xLabel,
                                 QLabel*& yLabel, QLineEdit*& xEdit, QLineEdit*& yEdit) {
    auto* group = new QGroupBox(QString::fromLatin1(title), this);
    auto* grid = new QGridLayout(group);
    xLabel = new QLabel(QString::fromLatin1(x), group);
    yLabel = new QLabel(QString::fromLatin1(y), group);
    xEdit = new QLineEdit(group);
    yEdit = new QLineEdit(group);
    for (QLineEdit* edit : {xEdit, yEdit}) {
      // Four characters hold 9999 at most, or -999, as a minus sign counts too.
      edit->setMaxLength(4);
      edit->setMaximumWidth(60);
    }
    grid->addWidget(xLabel, 0, 0);
    grid->addWidget(xEdit, 0, 1);
    grid->addWidget(yLabel, 1, 0);
    grid->addWidget(yEdit, 1, 1);
    return group;
  };
  QGroupBox* start = pointGroup("Start (pixels)", "X1", "Y1", X1Label, Y1Label, StartXE, StartYE);
  QGroupBox* end = pointGroup("End (Pixels)", "X2", "Y2", X2Label, Y2Label, EndXE, EndYE);

  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(arrows);
  auto* right = new QVBoxLayout;
  right->addWidget(line);
  right->addWidget(start);
  right->addWidget(end);
  top->addLayout(right);
  layout->addLayout(top);
  AddCommonRows(layout);
  BindEdit(StartXE, model_.StartXE);
  BindEdit(StartYE, model_.StartYE);
  BindEdit(EndXE, model_.EndXE);
  BindEdit(EndYE, model_.EndYE);
  // The pair type is written out because bare braces have no type to deduce, and it lets each
  // QLabel pointer convert to QWidget.
  for (const auto& [caption, control] :
       std::initializer_list<std::pair<QWidget*, const ObjectDialogControl*>>{
           {X1Label, &model_.X1Label},
           {Y1Label, &model_.Y1Label},
           {X2Label, &model_.X2Label},
           {Y2Label, &model_.Y2Label},
           {ColorLabel, &model_.ColorLabel},
           {TypeLabel, &model_.TypeLabel}})
    BindCue(caption, *control);
  Load();
}

void TPlotLineDlg::Load() {
  LoadCommon();
  // The head's enum value is used as the row, while a click stores RowHead(row). The two agree
  // only as long as the values run from 0 to 4 in the order of the rows.
  HeadButtons[static_cast<std::size_t>(model_.ArrowHead)]->setChecked(true);
  SizeBar->setValue(model_.SizeBar.Value);
  DoubleArrowB->setChecked(model_.DoubleArrowB.Checked);
  LineColorBox->SetColor(model_.LineColor);
  LineBox->setCurrentIndex(model_.LineBox.Value);
  SolidArrowImage->update();
}

// Head, size, double arrow and colour are not read, because their own handlers have already stored
// them.
void TPlotLineDlg::ReadControls() {
  ReadCommon();
  model_.LineBox.Value = LineBox->currentIndex();
}

}  // namespace zol
