#include "windows/dialogs/function_info/qt/function_info_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"

namespace zol {

namespace {

constexpr int FlatIndexRole = Qt::UserRole;

// Refills a list only when its texts changed, so that its scroll position
// stays while the user picks in it.
void ShowItems(QListWidget* list, const std::vector<FunctionInfoItem>& items, int current) {
  bool same = list->count() == static_cast<int>(items.size());
  for (int i = 0; same && i < list->count(); ++i)
    same = list->item(i)->text() == ToQString(items[static_cast<std::size_t>(i)].text);
  if (!same) {
    list->clear();
    for (const FunctionInfoItem& item : items) list->addItem(ToQString(item.text));
  }
  list->setCurrentRow(current);
  if (list->currentItem()) list->scrollToItem(list->currentItem());
}

// The item of the outline at a flat position (top-level nodes and their
// children in display order).
QTreeWidgetItem* OutlineItemAt(QTreeWidget* tree, int flat) {
  for (int top = 0; top < tree->topLevelItemCount(); ++top) {
    QTreeWidgetItem* node = tree->topLevelItem(top);
    if (node->data(0, FlatIndexRole).toInt() == flat) return node;
    for (int child = 0; child < node->childCount(); ++child) {
      if (node->child(child)->data(0, FlatIndexRole).toInt() == flat) return node->child(child);
    }
  }
  return nullptr;
}

}  // namespace

TFuncInfoDlg::TFuncInfoDlg(QWidget* parent) : TDlgForm(FunctionInfoForm::HelpContext, parent) {
  setWindowTitle(QString::fromLatin1(FunctionInfoForm::Caption));
  Mathfunctions = new QRadioButton(QStringLiteral("Math functions"), this);
  ThermoFunctions = new QRadioButton(QStringLiteral("Fluid properties"), this);
  Userlibrary = new QRadioButton(QStringLiteral("ZOL library routines"), this);
  Externalfunctions = new QRadioButton(QStringLiteral("External routines"), this);
  auto* modes = new QGridLayout;
  modes->addWidget(Mathfunctions, 0, 0);
  modes->addWidget(ThermoFunctions, 0, 1);
  modes->addWidget(Userlibrary, 1, 0);
  modes->addWidget(Externalfunctions, 1, 1);

  NASARBGroup = new QGroupBox(this);
  auto* kinds = new QHBoxLayout(NASARBGroup);
  QRadioButton** kindButtons[] = {&ZOLRB, &IdealGasB, &AirH2OB, &NASARB, &BrineB};
  const SubstanceKind kindValues[] = {SubstanceKind::RealFluids, SubstanceKind::IdealGases,
                                      SubstanceKind::AirH2O, SubstanceKind::Nasa,
                                      SubstanceKind::Brines};
  for (int k = 0; k < 5; ++k) {
    *kindButtons[k] = new QRadioButton(QString::fromLatin1(FunctionInfoForm::KindCaptions[k]));
    kinds->addWidget(*kindButtons[k]);
    const SubstanceKind kind = kindValues[k];
    connect(*kindButtons[k], &QRadioButton::clicked, this, [this, kind] {
      form_.KindClick(kind);
      Reload();
    });
  }

  ListBox1 = new QListWidget(this);
  ListBox2 = new QListWidget(this);
  Outline1 = new QTreeWidget(this);
  Outline1->setHeaderHidden(true);
  for (QWidget* list : {static_cast<QWidget*>(ListBox1), static_cast<QWidget*>(ListBox2)})
    list->setMinimumWidth(225);
  auto* lists = new QHBoxLayout;
  lists->addWidget(ListBox1);
  lists->addWidget(ListBox2);
  lists->addWidget(Outline1);

  IndependentPropBox = new QGroupBox(QStringLiteral("Independent Properties"), this);
  IPBox1 = new QComboBox(IndependentPropBox);
  IPBox2 = new QComboBox(IndependentPropBox);
  auto* boxes = new QHBoxLayout(IndependentPropBox);
  boxes->addWidget(IPBox1);
  boxes->addWidget(IPBox2);
  IndexEdit = new QLineEdit(this);
  IndexEdit->setMaximumWidth(60);
  auto* properties = new QHBoxLayout;
  properties->addWidget(IndependentPropBox, 1);
  properties->addWidget(IndexEdit);

  Label1 = new QLabel(QStringLiteral("Ex:"), this);
  Example = new QLineEdit(this);
  auto* example = new QHBoxLayout;
  example->addWidget(Label1);
  example->addWidget(Example);

  OKBtn = new QPushButton(QStringLiteral("Paste"), this);
  HelpBtn = new QPushButton(QStringLiteral("Function Info"), this);
  CancelBtn = new QPushButton(QStringLiteral("Done"), this);
  View = new QPushButton(QStringLiteral("View Code"), this);
  FluidInfo = new QPushButton(QStringLiteral("Fluid Info"), this);
  OKBtn->setDefault(true);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {OKBtn, HelpBtn, View, FluidInfo, CancelBtn})
    buttons->addWidget(button);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(modes);
  layout->addWidget(NASARBGroup);
  layout->addLayout(lists, 1);
  layout->addLayout(properties);
  layout->addLayout(example);
  layout->addLayout(buttons);
  resize(500, 420);

  auto mode = [this](QRadioButton* button, void (FunctionInfoForm::*click)()) {
    connect(button, &QRadioButton::clicked, this, [this, click] {
      (form_.*click)();
      Reload();
    });
  };
  mode(Mathfunctions, &FunctionInfoForm::MathfunctionsClick);
  mode(ThermoFunctions, &FunctionInfoForm::ThermoFunctionsClick);
  mode(Userlibrary, &FunctionInfoForm::UserlibraryClick);
  mode(Externalfunctions, &FunctionInfoForm::ExternalfunctionsClick);
  connect(ListBox1, &QListWidget::currentRowChanged, this, [this](int row) {
    if (loading_) return;
    form_.ListBox1Click(row);
    Reload();
  });
  connect(ListBox2, &QListWidget::currentRowChanged, this, [this](int row) {
    if (loading_) return;
    form_.ListBox2Click(row);
    Reload();
  });
  connect(Outline1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (loading_ || !item) return;
    form_.Outline1Click(item->data(0, FlatIndexRole).toInt());
    Reload();
  });
  connect(IPBox1, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (loading_) return;
    form_.IPBox1Change(index);
    Reload();
  });
  connect(IPBox2, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (loading_) return;
    form_.IPBox2Change(index);
    Reload();
  });
  connect(IndexEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (loading_) return;
    form_.IndexEditChange(FromQString(text));
    Reload();
  });
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    form_.PasteClick();
    accept();
  });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(HelpBtn, &QPushButton::clicked, this, [this] { form_.HelpBtnClick(); });
  connect(View, &QPushButton::clicked, this, [this] { form_.ViewClick(); });
  connect(FluidInfo, &QPushButton::clicked, this, [this] {
    form_.FluidInfoClick();
    Reload();
  });
}

void TFuncInfoDlg::showEvent(QShowEvent* event) {
  form_.FormActivate();
  Reload();
  TDlgForm::showEvent(event);
}

void TFuncInfoDlg::done(int result) {
  form_.FormDeactivate();
  TDlgForm::done(result);
}

void TFuncInfoDlg::FillBox(QComboBox* box, const PropertyBox& entries) {
  box->clear();
  for (int entry : entries.entries)
    box->addItem(ToQString(IndependentPropertyText(entry, UnitSettings)));
  box->setCurrentIndex(entries.shown);
  box->setVisible(entries.visible);
  box->setEnabled(entries.enabled);
}

void TFuncInfoDlg::Reload() {
  loading_ = true;
  const FunctionInfoControls& c = form_.Controls;
  const int mode = form_.CurrentButton;
  Mathfunctions->setChecked(mode == MathMode);
  ThermoFunctions->setChecked(mode == FluidMode);
  Userlibrary->setChecked(mode == LibraryMode);
  Externalfunctions->setChecked(mode == ExternalMode);
  Userlibrary->setEnabled(form_.UserlibraryEnabled);
  Externalfunctions->setEnabled(form_.ExternalfunctionsEnabled);
  QRadioButton* kinds[] = {ZOLRB, IdealGasB, AirH2OB, NASARB, BrineB};
  kinds[static_cast<int>(form_.Kind)]->setChecked(true);

  NASARBGroup->setVisible(c.kindGroup);
  ListBox1->setVisible(c.listBox1);
  ListBox2->setVisible(c.listBox2);
  Outline1->setVisible(c.outline);
  IndependentPropBox->setVisible(c.independentBox);
  IndexEdit->setVisible(c.indexEdit);
  FluidInfo->setVisible(c.fluidInfo);
  View->setVisible(c.view);
  View->setEnabled(c.viewEnabled);
  HelpBtn->setEnabled(c.helpEnabled);

  if (c.listBox1) ShowItems(ListBox1, form_.ListBox1, form_.ListBox1Index);
  if (c.listBox2) ShowItems(ListBox2, form_.ListBox2, form_.ListBox2Index);
  if (c.outline && shownOutline_ != form_.Outline1) {
    shownOutline_ = form_.Outline1;
    Outline1->clear();
    QTreeWidgetItem* node = nullptr;
    for (std::size_t i = 0; i < form_.Outline1.size(); ++i) {
      const OutlineItem& item = form_.Outline1[i];
      QTreeWidgetItem* added =
          item.topLevel || !node ? new QTreeWidgetItem(Outline1) : new QTreeWidgetItem(node);
      added->setText(0, ToQString(item.text));
      added->setData(0, FlatIndexRole, static_cast<int>(i));
      if (item.topLevel) node = added;
    }
    Outline1->expandAll();
  }
  if (c.outline) Outline1->setCurrentItem(OutlineItemAt(Outline1, form_.Outline1Index));
  if (c.independentBox) {
    FillBox(IPBox1, form_.Boxes.box1);
    FillBox(IPBox2, form_.Boxes.box2);
  }
  if (IndexEdit->text() != ToQString(form_.IndexEdit))
    IndexEdit->setText(ToQString(form_.IndexEdit));
  Example->setText(ToQString(form_.Example));
  loading_ = false;
}

}  // namespace zol
