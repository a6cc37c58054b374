/*
 * Puts the model form_ on screen: the constructor builds the widgets and connects their signals to
 * the model's click and change methods. Most of those connections end in Reload, which copies the
 * model's state back into the widgets, so the model and not the widgets decides what is shown.
 * Filling widgets emits some of the same signals as a user's choice, so Reload holds loading_ true
 * meanwhile and the handlers of those signals return at once. Showing the dialog activates the
 * model, and closing it through done deactivates it.
 */
#include "windows/dialogs/function_info/qt/function_info_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QVBoxLayout>

#include "core/file_names.h"
#include "platform/qt/qt_text.h"
#include "windows/dialogs/function_info/qt/library_manager_dialog.h"
#include "windows/dialogs/function_info/solid_liquid_tables.h"

namespace zol {

namespace {

// The data role under which an outline node keeps its index in form_.Outline1, parents and
// children counted together. Outline1Click expects this number, not a row within a parent.
constexpr int FlatIndexRole = Qt::UserRole;

// Refills a list only when its texts changed, so that its scroll position
// stays while the user picks in it.
void ShowItems(QListWidget* list, const std::vector<FunctionInfoItem>& items, int current) {
  // The counts are compared first, so the loop indexes items only when both lists are equally
  // long.
  bool same = list->count() == static_cast<int>(items.size());
  for (int i = 0; same && i < list->count(); ++i)
    same = list->item(i)->text() == ToQString(items[static_cast<std::size_t>(i)].text);
  if (!same) {
    list->clear();
    for (const FunctionInfoItem& item : items) list->addItem(ToQString(item.text));
  }
  // Selecting the row emits currentRowChanged, so callers must have loading_ set. With current at
  // -1 no item is current, hence the test before scrolling.
  list->setCurrentRow(current);
  if (list->currentItem()) list->scrollToItem(list->currentItem());
}

// The item of the outline at a flat position (top-level nodes and their
// children in display order).
QTreeWidgetItem* OutlineItemAt(QTreeWidget* tree, int flat) {
  // Two levels are enough, since Reload never nests deeper. For a parent 0 with children 1 and 2
  // followed by a parent 3, position 2 is found as the second child of the first node.
  for (int top = 0; top < tree->topLevelItemCount(); ++top) {
    QTreeWidgetItem* node = tree->topLevelItem(top);
    if (node->data(0, FlatIndexRole).toInt() == flat) return node;
    for (int child = 0; child < node->childCount(); ++child) {
      if (node->child(child)->data(0, FlatIndexRole).toInt() == flat) return node->child(child);
    }
  }
  // Passing this null to setCurrentItem clears the selection, and the handler of
  // currentItemChanged ignores a null item.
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
  SolidLiquidRB = new QRadioButton(QStringLiteral("Solid/liquid properties"), this);
  PicLibRB = new QRadioButton(this);
  PicLibBox = new QComboBox(this);
  auto* pictures = new QHBoxLayout;
  pictures->addWidget(PicLibRB);
  pictures->addWidget(PicLibBox, 1);
  modes->addWidget(SolidLiquidRB, 2, 0);
  modes->addLayout(pictures, 2, 1);
  SolidLiqIndex = new QComboBox(this);
  for (const char* category : SolidLiquidCategories)
    SolidLiqIndex->addItem(QString::fromLatin1(category));

  // Qt makes radio buttons with the same parent exclude each other. The kind buttons become
  // children of this group when its layout takes them, so checking one leaves the mode radios,
  // which are children of the dialog, alone.
  NASARBGroup = new QGroupBox(this);
  auto* kinds = new QHBoxLayout(NASARBGroup);
  // Addresses of the members, so that the loop can fill them in. The order must agree with
  // kindValues and KindCaptions here and with the kinds array in Reload.
  QRadioButton** kindButtons[] = {&ZOLRB, &IdealGasB, &AirH2OB, &NASARB, &BrineB};
  const SubstanceKind kindValues[] = {SubstanceKind::RealFluids, SubstanceKind::IdealGases,
                                      SubstanceKind::AirH2O, SubstanceKind::Nasa,
                                      SubstanceKind::Brines};
  for (int k = 0; k < 5; ++k) {
    *kindButtons[k] = new QRadioButton(QString::fromLatin1(FunctionInfoForm::KindCaptions[k]));
    kinds->addWidget(*kindButtons[k]);
    const SubstanceKind kind = kindValues[k];
    // The clicked signal comes from the user and not from setChecked, so Reload can check a radio
    // without calling back into the model and no loading_ test is needed. The kind is captured by
    // value because the loop variable is gone when the slot runs.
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
  // Has to come before the layout below and the connections further down, since both use the
  // widgets it creates.
  BuildLibraryPages();
  auto* lists = new QHBoxLayout;
  lists->addWidget(ListBox1);
  lists->addWidget(ListBox2);
  lists->addWidget(Outline1);
  lists->addWidget(PicGroup);
  lists->addWidget(GridGroup);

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
  AutoLoadBtn = new QPushButton(QStringLiteral("Auto Load"), this);
  ListFuncHelp = new QPushButton(QStringLiteral("&Help"), this);
  OKBtn->setDefault(true);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* button :
       {OKBtn, HelpBtn, View, FluidInfo, ListFuncHelp, AutoLoadBtn, CancelBtn})
    buttons->addWidget(button);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(modes);
  layout->addWidget(NASARBGroup);
  layout->addWidget(SolidLiqIndex);
  layout->addLayout(lists, 1);
  layout->addLayout(properties);
  layout->addLayout(example);
  layout->addLayout(buttons);
  resize(500, 420);

  // Connects a mode radio to a member function of the model. The inner lambda copies click, as it
  // outlives this call.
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
  mode(SolidLiquidRB, &FunctionInfoForm::SolidLiquidRBClick);
  mode(PicLibRB, &FunctionInfoForm::PicLibRBClick);
  // The activated signal is emitted for a user's choice only, not when Reload refills the box or
  // sets its index, so these three boxes need no loading_ test. IPBox1 and IPBox2 use
  // currentIndexChanged, which fires in both cases, and do need it.
  connect(PicLibBox, &QComboBox::activated, this, [this](int index) {
    form_.PicLibBoxChange(index);
    Reload();
  });
  connect(SolidLiqIndex, &QComboBox::activated, this, [this](int index) {
    form_.SolidLiqIndexChange(index);
    Reload();
  });
  connect(PicLibSubMenuBox, &QComboBox::activated, this, [this](int index) {
    form_.PicLibSubMenuBoxChange(index);
    Reload();
  });
  // Setting the range or the value in ShowLibraryPages can emit this signal too; without the test
  // that would start another Reload inside the running one.
  connect(PicLibScroll, &QScrollBar::valueChanged, this, [this](int position) {
    if (loading_) return;
    form_.PicLibScrollChange(position);
    Reload();
  });
  // Row 0 of form_.Grid.rows holds the headings, so table row 0 is grid row 1 and the model gets
  // row + 1.
  connect(GridList, &QTableWidget::cellClicked, this, [this](int row) {
    form_.GridListClick(row + 1);
    Reload();
  });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { form_.ViewPicLibClick(); });
  connect(HelpPicLib, &QPushButton::clicked, this, [this] { form_.HelpPicLibClick(false); });
  connect(ListFuncHelp, &QPushButton::clicked, this, [this] { form_.HelpPicLibClick(false); });
  connect(IndexBtn, &QPushButton::clicked, this, [this] { form_.HelpPicLibClick(true); });
  connect(ID4, &QLabel::linkActivated, this, [this] { form_.ID4Click(); });
  connect(AutoLoadBtn, &QPushButton::clicked, this, [this] {
    // When the library manager is cancelled, the model is not told and the lists stay as they are.
    if (!OpenLibraryManager(this)) return;
    form_.AutoLoadBtnClick();
    Reload();
  });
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
  // The item is null when the tree loses its current item, for example while it is cleared.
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
  // Runs at each keystroke, so the model follows the subscript while it is typed.
  connect(IndexEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (loading_) return;
    form_.IndexEditChange(FromQString(text));
    Reload();
  });
  // PasteClick must come before accept, because accept leads to done, which deactivates the model.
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

void TFuncInfoDlg::BuildLibraryPages() {
  // The picture page: the picture's frame, the four ID lines, the scroll
  // bar through the submenu's entries and the submenu box.
  PicGroup = new QGroupBox(this);
  // The children are placed by pixel without a layout, so the group has a fixed size. The right
  // column starts at 230 and its widest widgets end at 455, inside the 460 available.
  PicGroup->setFixedSize(460, 250);
  PicLibImage = new QLabel(PicGroup);
  PicLibImage->setScaledContents(true);
  ID1 = new QLabel(PicGroup);
  ID2 = new QLabel(PicGroup);
  ID3 = new QLabel(PicGroup);
  ID4 = new QLabel(PicGroup);
  QLabel* ids[] = {ID1, ID2, ID3, ID4};
  // The lines start at 20, 42, 64 and 86; the last ends at 106, just above the submenu box at 112.
  for (int i = 0; i < 4; ++i) ids[i]->setGeometry(230, 20 + 22 * i, 225, 20);
  PicLibSubMenuBox = new QComboBox(PicGroup);
  PicLibSubMenuBox->setGeometry(230, 112, 220, 24);
  PicLibScroll = new QScrollBar(Qt::Horizontal, PicGroup);
  PicLibScroll->setGeometry(8, 185, 213, 18);
  HelpPicLib = new QPushButton(QStringLiteral("Info"), PicGroup);
  BitBtn1 = new QPushButton(QStringLiteral("View"), PicGroup);
  IndexBtn = new QPushButton(QStringLiteral("Index"), PicGroup);
  HelpPicLib->setGeometry(230, 150, 70, 26);
  BitBtn1->setGeometry(305, 150, 70, 26);
  IndexBtn->setGeometry(380, 150, 70, 26);
  // The table page.
  GridGroup = new QGroupBox(QStringLiteral("Values"), this);
  GridList = new QTableWidget(GridGroup);
  GridList->setColumnCount(3);
  GridList->verticalHeader()->hide();
  GridList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  GridList->setSelectionBehavior(QAbstractItemView::SelectRows);
  auto* grid = new QVBoxLayout(GridGroup);
  grid->addWidget(GridList);
}

void TFuncInfoDlg::ShowPicture() {
  const PictureFit nothing;
  QImage image;
  if (!form_.PictureFile.empty()) {
    // Any letter case of the name and of its extension; the reader tells
    // the format by the content.
    QImageReader reader(QString::fromStdString(ResolveFilePath(form_.PictureFile).string()));
    reader.setDecideFormatFromContent(true);
    image = reader.read();
  }
  // An empty file name and a failed read both leave the image null. FitPicture is then not called,
  // so it gets no zero size, and the label is emptied and hidden.
  const PictureFit fit = image.isNull() ? nothing : FitPicture(image.width(), image.height());
  // The label scales its contents, so the rectangle from FitPicture sets the size at which the
  // picture is drawn.
  PicLibImage->setGeometry(fit.left, fit.top, fit.width, fit.height);
  PicLibImage->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
  PicLibImage->setVisible(!image.isNull());
}

// Called from Reload while loading_ is set, which the scroll bar's signals below rely on.
void TFuncInfoDlg::ShowLibraryPages() {
  const FunctionInfoControls& c = form_.Controls;
  // The flags in Controls count for the two pages only in picture mode. The widgets used by other
  // modes as well are updated before the early return below.
  const bool pictures = form_.CurrentButton == PictureMode;
  PicGroup->setVisible(pictures && c.picGroup);
  GridGroup->setVisible(pictures && c.gridGroup);
  ListFuncHelp->setVisible(pictures && c.gridGroup && c.listFuncHelp);
  AutoLoadBtn->setVisible(c.autoLoad);
  AutoLoadBtn->setEnabled(c.autoLoadEnabled);
  SolidLiqIndex->setVisible(c.solidLiqIndex);
  SolidLiqIndex->setCurrentIndex(form_.SolidLiqIndex);
  FluidInfo->setText(ToQString(c.fluidInfoCaption));
  if (!pictures) return;
  if (c.picGroup) {
    const std::array<std::string, 4>& lines = form_.Pictures.idLines;
    QLabel* ids[] = {ID1, ID2, ID3, ID4};
    for (int i = 0; i < 3; ++i) ids[i]->setText(ToQString(lines[static_cast<std::size_t>(i)]));
    // The fourth line is a link.
    ID4->setText(lines[3].empty()
                     ? QString()
                     : "<a href=\"#\">" + ToQString(lines[3]).toHtmlEscaped() + "</a>");
    PicLibSubMenuBox->clear();
    for (const std::string& name : form_.Pictures.subMenus)
      PicLibSubMenuBox->addItem(ToQString(name));
    PicLibSubMenuBox->setCurrentIndex(form_.PicLibSubMenuIndex);
    // With a single submenu, or none, there is nothing to choose.
    PicLibSubMenuBox->setVisible(form_.Pictures.subMenus.size() > 1);
    // The range is set before the value, since setValue clamps to the range in force: with an old
    // maximum of 3, a new position of 5 would end up as 3.
    PicLibScroll->setRange(0, form_.PicLibScrollMax);
    PicLibScroll->setValue(form_.PicLibScrollPosition);
    PicLibScroll->setVisible(form_.PicLibScrollVisible);
    PicGroup->setTitle(ToQString(form_.PicGroupCaption));
    ShowPicture();
  }
  if (c.gridGroup) {
    GridGroup->setTitle(ToQString(form_.GridGroupCaption));
    const std::vector<std::array<std::string, 3>>& rows = form_.Grid.rows;
    QStringList headers;
    for (int col = 0; col < 3; ++col)
      headers << (rows.empty() ? QString() : ToQString(rows[0][static_cast<std::size_t>(col)]));
    GridList->setHorizontalHeaderLabels(headers);
    // The heading row is not counted: four grid rows give three table rows. Empty rows are handled
    // apart, as the subtraction would give -1.
    GridList->setRowCount(rows.empty() ? 0 : static_cast<int>(rows.size()) - 1);
    for (std::size_t r = 1; r < rows.size(); ++r) {
      for (int col = 0; col < 3; ++col) {
        // The table owns the new item and deletes the one it replaces, so repeated calls do not
        // pile up items.
        GridList->setItem(static_cast<int>(r) - 1, col,
                          new QTableWidgetItem(ToQString(rows[r][static_cast<std::size_t>(col)])));
      }
    }
    GridList->setColumnWidth(0, 200);
    GridList->setColumnWidth(2, 50);
    // The middle column takes what the outer two, 200 and 50 wide, leave over, less 4 pixels: a
    // viewport of 500 gives it 246. It never gets narrower than 50.
    GridList->setColumnWidth(1, std::max(GridList->viewport()->width() - 254, 50));
  }
}

// The model is activated before Reload, so that the widgets are filled from its activated state
// before the base class handles the event.
void TFuncInfoDlg::showEvent(QShowEvent* event) {
  form_.FormActivate();
  Reload();
  TDlgForm::showEvent(event);
}

// Accept, reject and closing the window all pass through here in a QDialog, so this one place
// deactivates the model.
void TFuncInfoDlg::done(int result) {
  form_.FormDeactivate();
  TDlgForm::done(result);
}

// Call it only with loading_ set, as clearing and filling the box emits currentIndexChanged. Items
// are added in the order of entries, so a box index is a position in that vector; a shown of -1
// leaves the box without a selection.
void TFuncInfoDlg::FillBox(QComboBox* box, const PropertyBox& entries) {
  box->clear();
  for (int entry : entries.entries)
    box->addItem(ToQString(IndependentPropertyText(entry, UnitSettings)));
  box->setCurrentIndex(entries.shown);
  box->setVisible(entries.visible);
  box->setEnabled(entries.enabled);
}

// Keep it free of early returns: loading_ must be lowered at the end, or the guarded handlers
// would stay deaf.
void TFuncInfoDlg::Reload() {
  loading_ = true;
  const FunctionInfoControls& c = form_.Controls;
  const int mode = form_.CurrentButton;
  // The call with true does the switching, as Qt then unchecks the sibling radios. Passing false
  // to the checked button of an exclusive set has no effect.
  Mathfunctions->setChecked(mode == MathMode);
  ThermoFunctions->setChecked(mode == FluidMode);
  Userlibrary->setChecked(mode == LibraryMode);
  Externalfunctions->setChecked(mode == ExternalMode);
  SolidLiquidRB->setChecked(mode == SolidLiquidMode);
  SolidLiquidRB->setEnabled(form_.SolidLiquidAvailable);
  PicLibRB->setChecked(mode == PictureMode);
  PicLibRB->setVisible(!form_.PicLibBox.empty());
  PicLibBox->setVisible(!form_.PicLibBox.empty());
  if (PicLibBox->count() != static_cast<int>(form_.PicLibBox.size())) {
    PicLibBox->clear();
    for (const TocLibrary& library : form_.PicLibBox) PicLibBox->addItem(ToQString(library.name));
  }
  PicLibBox->setCurrentIndex(form_.PicLibIndex);
  Userlibrary->setEnabled(form_.UserlibraryEnabled);
  Externalfunctions->setEnabled(form_.ExternalfunctionsEnabled);
  QRadioButton* kinds[] = {ZOLRB, IdealGasB, AirH2OB, NASARB, BrineB};
  // The enum's values index the array: Nasa is 3 and picks NASARB. A new kind needs an entry at
  // the same place here.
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
  // The tree is rebuilt only when the outline differs from the copy last shown; rebuilding each
  // time would reopen the nodes the user has collapsed.
  if (c.outline && shownOutline_ != form_.Outline1) {
    shownOutline_ = form_.Outline1;
    Outline1->clear();
    QTreeWidgetItem* node = nullptr;
    for (std::size_t i = 0; i < form_.Outline1.size(); ++i) {
      const OutlineItem& item = form_.Outline1[i];
      // A child goes under the latest top-level node. One that comes before any such node is put
      // at the top level instead, where OutlineItemAt still finds it.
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
  // Writing the text moves the cursor to the end, so it is left alone when equal; otherwise typing
  // in the middle of the subscript would throw the cursor out of place.
  if (IndexEdit->text() != ToQString(form_.IndexEdit))
    IndexEdit->setText(ToQString(form_.IndexEdit));
  ShowLibraryPages();
  Example->setText(ToQString(form_.Example));
  loading_ = false;
}

}  // namespace zol
