/*
 * Runs the modal dialog for the curves of a 3D plot and copies state between its widgets and the
 * model. The constructor activates the model, builds and connects the widgets, and ends with Load.
 * List clicks, Apply and Delete follow one path: ReadControls brings the widgets into the model,
 * the model's handler runs, and Load shows the outcome. While Load runs, loading_ keeps the size
 * and colour signals from acting as user input. The model draws the symbol samples itself, so that
 * list is rebuilt when size or colour changes.
 */
#include "windows/plot/qt/plot_3d_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QPainter>
#include <QVBoxLayout>

#include "core/qt/line_drawing.h"
#include "core/qt/palette_colors.h"
#include "plot/qt/painter_canvas.h"
#include "platform/qt/qt_text.h"
#include "windows/plot/qt/object_dialog_view.h"

namespace zol {

namespace {

constexpr int ItemWidth = 60, ItemHeight = 20;

}  // namespace

TModPlot3DDlg::TModPlot3DDlg(ModPlot3DDialog& model, QWidget* parent)
    : TDlgForm(ModPlot3DDialog::HelpTopic, parent), model_(model) {
  // Comes before the widgets so that the caption below, and Load at the end, show the activated
  // state.
  model_.FormActivate();
  setWindowTitle(ToQString(model_.Caption));
  TitleEdit = new QLineEdit(this);
  TitleEdit->setMaxLength(CaptionCapacity);
  PlotListBox = new QListWidget(this);
  // A click toggles one item and leaves the others selected, so several curves can be selected at
  // once. The current row is separate from the selection.
  PlotListBox->setSelectionMode(QAbstractItemView::MultiSelection);
  Apply = new QPushButton(QStringLiteral("Apply"), this);
  Delete = new QPushButton(QStringLiteral("Delete"), this);
  Reordered = new QLabel(QStringLiteral("reordered"), this);
  Reordered->setStyleSheet(QStringLiteral("color: red"));
  ColorBox = new QComboBox(this);
  ColorBox->setIconSize(QSize(ItemWidth, 14));
  // The index in the list is the colour number, 0 to 15; number 0 is painted black directly.
  for (int i = 0; i < 16; ++i)
    ColorBox->addItem(SampleIcon(ItemWidth, ItemHeight,
                                 [i](QPainter& painter, const QRect& rect) {
                                   painter.fillRect(rect,
                                                    i == 0 ? QColor(Qt::black) : ColorNoToColor(i));
                                   painter.setPen(Qt::white);
                                   // drawRect paints one pixel beyond the given width and height,
                                   // so a 60 by 20 sample needs a 59 by 19 rectangle to keep its
                                   // right and bottom edges in the picture.
                                   painter.drawRect(rect.adjusted(0, 0, -1, -1));
                                 }),
                      QString());
  LineBox = new QComboBox(this);
  LineBox->setIconSize(QSize(ItemWidth, 14));
  // The model's LineBox holds the index, not the style: index 2 is drawn as style 3.
  for (int style : {0, 1, 3})
    LineBox->addItem(SampleIcon(ItemWidth, ItemHeight,
                                [style](QPainter& painter, const QRect& rect) {
                                  DrawLineStyleSample(painter, style, rect, true, 0);
                                }),
                     QString());
  SymbolBox = new QComboBox(this);
  SymbolBox->setIconSize(QSize(ItemWidth, ItemHeight));
  SplineBox = new QCheckBox(QStringLiteral("Spline fit"), this);
  SizeTrack = new QSlider(Qt::Horizontal, this);
  SizeTrack->setRange(ModPlot3DDialog::MinSymbolSize, ModPlot3DDialog::MaxSymbolSize);
  ShowSymbolEdit = new QLineEdit(this);
  ShowSymbolEdit->setMaxLength(3);
  ShowSymbolEdit->setMaximumWidth(40);
  ShowSymbolEdit->setValidator(new QIntValidator(0, 999, ShowSymbolEdit));
  SpinShowUp = new QToolButton(this);
  SpinShowUp->setArrowType(Qt::UpArrow);
  SpinShowDown = new QToolButton(this);
  SpinShowDown->setArrowType(Qt::DownArrow);
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);

  auto* layout = new QVBoxLayout(this);
  auto* title = new QHBoxLayout;
  title->addWidget(new QLabel(QStringLiteral("Title:"), this));
  title->addWidget(TitleEdit);
  layout->addLayout(title);
  layout->addWidget(PlotListBox);
  auto* listButtons = new QHBoxLayout;
  listButtons->addWidget(Apply);
  listButtons->addWidget(Delete);
  listButtons->addWidget(Reordered);
  listButtons->addStretch();
  layout->addLayout(listButtons);
  auto* settings = new QGridLayout;
  settings->addWidget(new QLabel(QStringLiteral("Color"), this), 0, 0);
  settings->addWidget(ColorBox, 1, 0);
  settings->addWidget(new QLabel(QStringLiteral("Line"), this), 0, 1);
  settings->addWidget(LineBox, 1, 1);
  settings->addWidget(SplineBox, 2, 1);
  settings->addWidget(new QLabel(QStringLiteral("Symbol"), this), 0, 2);
  settings->addWidget(SymbolBox, 1, 2);
  settings->addWidget(SizeTrack, 2, 2);
  auto* every = new QHBoxLayout;
  every->addWidget(new QLabel(QStringLiteral("Show every"), this));
  every->addWidget(ShowSymbolEdit);
  every->addWidget(SpinShowUp);
  every->addWidget(SpinShowDown);
  every->addWidget(new QLabel(QStringLiteral("pts"), this));
  settings->addLayout(every, 3, 2);
  layout->addLayout(settings);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  layout->addLayout(buttons);
  SplineBox->hide();
  Reordered->hide();

  // The widgets are read before the handler runs, because Load then overwrites them all. Load also
  // clears the list, which deletes item, so item must not be used after it.
  connect(PlotListBox, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    ReadControls();
    model_.ItemSelected[static_cast<std::size_t>(PlotListBox->row(item))] = item->isSelected();
    model_.PlotListBoxClick(PlotListBox->row(item));
    Load();
  });
  connect(Apply, &QPushButton::clicked, this, [this] {
    ReadControls();
    model_.ApplyClick();
    Load();
  });
  connect(Delete, &QPushButton::clicked, this, [this] {
    ReadControls();
    model_.DeleteClick();
    Load();
  });
  connect(SizeTrack, &QSlider::valueChanged, this, [this](int size) {
    if (loading_) return;
    // Goes into the model before the refill, since DrawSymbolItem paints from the model.
    model_.SizeTrack = size;
    FillSymbolBox();
  });
  connect(ColorBox, &QComboBox::currentIndexChanged, this, [this](int color) {
    if (loading_) return;
    model_.ColorBox = color;
    FillSymbolBox();
  });
  // Reading first makes the step start from the number just typed. Only the edit is refreshed
  // afterwards, as a full Load is not needed for one value.
  const auto spin = [this](bool up) {
    ReadControls();
    up ? model_.SpinShowUpClick() : model_.SpinShowDownClick();
    ShowSymbolEdit->setText(ToQString(model_.ShowSymbolEdit));
  };
  // Each slot holds its own copy of spin, a local variable that is gone once the constructor
  // returns.
  connect(SpinShowUp, &QToolButton::clicked, this, [spin] { spin(true); });
  connect(SpinShowDown, &QToolButton::clicked, this, [spin] { spin(false); });
  connect(ShowSymbolEdit, &QLineEdit::editingFinished, this, [this] {
    model_.ShowSymbolEdit = FromQString(ShowSymbolEdit->text());
    model_.ShowSymbolEditExit();
  });
  // Unlike the object dialogs, this one closes without asking the model for a result.
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    ReadControls();
    model_.OKBtnClick();
    accept();
  });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { reject(); });
  // Comes last, when all widgets exist and the lists of colours and lines are full; an index set
  // on an empty list would be lost.
  Load();
}

// Keeps the list's own choice over the model's, as the user may have picked a symbol that has not
// been read yet. With entry 2 picked and 1 still in the model, moving the size slider leaves 2
// chosen. The model's value is used only while the list has no current entry, as on the first
// fill.
void TModPlot3DDlg::FillSymbolBox() {
  const int index = SymbolBox->currentIndex();
  SymbolBox->clear();
  SymbolBox->addItem(QStringLiteral("None"));
  for (int item = 1; item <= 2; ++item)
    SymbolBox->addItem(SampleIcon(ItemWidth, ItemHeight,
                                  [this, item](QPainter& painter, const QRect& rect) {
                                    PainterCanvas canvas(painter);
                                    model_.DrawSymbolItem(
                                        canvas, item,
                                        {rect.left(), rect.top(), rect.right(), rect.bottom()});
                                  }),
                       QString());
  SymbolBox->setCurrentIndex(index < 0 ? model_.SymbolBox : index);
}

void TModPlot3DDlg::Load() {
  loading_ = true;
  TitleEdit->setText(ToQString(model_.TitleEdit));
  PlotListBox->clear();
  for (std::size_t i = 0; i < model_.Items.size(); ++i) {
    PlotListBox->addItem(ToQString(model_.Items[i]));
    PlotListBox->item(static_cast<int>(i))->setSelected(model_.ItemSelected[i]);
  }
  // NoUpdate moves the current row without touching the selection just restored; a negative
  // ItemIndex leaves no row current.
  if (model_.ItemIndex >= 0)
    PlotListBox->setCurrentRow(model_.ItemIndex, QItemSelectionModel::NoUpdate);
  ColorBox->setCurrentIndex(model_.ColorBox);
  LineBox->setCurrentIndex(model_.LineBox);
  SizeTrack->setValue(model_.SizeTrack);
  FillSymbolBox();
  // Needed after FillSymbolBox, which would otherwise keep the entry of the curve shown before.
  SymbolBox->setCurrentIndex(model_.SymbolBox);
  SplineBox->setChecked(model_.SplineBox);
  ShowSymbolEdit->setText(ToQString(model_.ShowSymbolEdit));
  Reordered->setVisible(model_.Reordered);
  loading_ = false;
}

// Row i is the model's item i, because Load fills the list from Items in order. Code that changes
// Items must call Load before this runs again.
void TModPlot3DDlg::ReadControls() {
  model_.TitleEdit = FromQString(TitleEdit->text());
  for (int i = 0; i < PlotListBox->count(); ++i)
    model_.ItemSelected[static_cast<std::size_t>(i)] = PlotListBox->item(i)->isSelected();
  model_.ColorBox = ColorBox->currentIndex();
  model_.LineBox = LineBox->currentIndex();
  // Qt gives -1 when no entry is current; the model then gets 0, "None".
  model_.SymbolBox = std::max(SymbolBox->currentIndex(), 0);
  model_.SizeTrack = SizeTrack->value();
  model_.ShowSymbolEdit = FromQString(ShowSymbolEdit->text());
  // Run here too, because Qt sends no editingFinished for text the validator does not accept, such
  // as an empty field.
  model_.ShowSymbolEditExit();
}

void ShowModPlot3DDialog(QWidget* parent) {
  // Declared before the dialog, which refers to it, and so destroyed after it.
  ModPlot3DDialog model;
  TModPlot3DDlg dialog(model, parent);
  dialog.exec();
}

}  // namespace zol
