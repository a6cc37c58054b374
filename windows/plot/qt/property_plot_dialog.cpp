/*
 * Shows a property plot model in widgets and builds the plot on OK. The model holds the state, and
 * the widgets are only a view of it: a change of substance, kind or reference, or a click that
 * flips a group, first runs Store to save what was typed, then changes the model, then runs Load
 * to show everything again. Leaving out Store would lose the user's unsaved entries, since Load
 * overwrites them. While Load runs, loading_ keeps the signal handlers from acting on half-filled
 * widgets.
 */
#include "windows/plot/qt/property_plot_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "core/error_state.h"
#include "core/help_topic.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/user_interface.h"
#include "core/user_interrupt.h"
#include "core/windows/plot_window.h"
#include "core/windows/window_slots.h"

namespace zol {

namespace {

// Model strings are Latin-1, one byte a character. Bytes is the way back, and characters outside
// Latin-1 do not survive it.
QString Text(const std::string& s) {
  return QString::fromLatin1(s.data(), static_cast<int>(s.size()));
}
std::string Bytes(const QString& s) { return s.toLatin1().toStdString(); }

// The caption strip of a group box, where a click flips its rows.
constexpr int CaptionStrip = 10;
constexpr int ReferenceHelpTopic = 409;
constexpr int FluidInfoHelpTopic = 36;

}  // namespace

// The widgets are built first, then the model is activated, the substance list filled and Load
// run. Load needs the widgets to exist, so it cannot move further up.
TPropPlotDlg::TPropPlotDlg(QWidget* parent) : TDlgForm(71, parent) {
  setWindowTitle(QStringLiteral("Property Plot Information"));
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  ListBox1 = new QListWidget;
  ListBox1->setMinimumWidth(160);
  left->addWidget(ListBox1);
  ReferenceBox = new QGroupBox(QStringLiteral("Reference"));
  auto* reference = new QHBoxLayout(ReferenceBox);
  ReferenceList = new QComboBox;
  ReferenceList->addItems(
      {QStringLiteral("DFT"), QStringLiteral("NBP"), QStringLiteral("ASH"), QStringLiteral("IIR")});
  reference->addWidget(ReferenceList);
  left->addWidget(ReferenceBox);
  FluidInfo = new QPushButton(QStringLiteral("Fluid Info"));
  left->addWidget(FluidInfo);
  layout->addLayout(left);
  // activated comes only from the user's choice, not from setCurrentIndex in Load.
  connect(ReferenceList, &QComboBox::activated, this, [this](int index) {
    if (loading_ || index < 0) return;
    Store();
    Model.ReferenceListChange(static_cast<std::uint8_t>(index));
    Load();
  });
  connect(FluidInfo, &QPushButton::clicked, this, [this] { Model.FluidInfoClick(); });

  auto* right = new QVBoxLayout;
  auto* kinds = new QGroupBox(QStringLiteral("Type"));
  auto* kindRow = new QHBoxLayout(kinds);
  const char* kindCaptions[] = {"T - s", "T - v", "P - v", "P - h", "", "h - s", "T - h"};
  for (int k = 0; k < 7; ++k) {
    // Psy gets no button here, so its slot in KindButtons stays nullptr and a loop over the array
    // has to test for that, as Load does.
    if (k == static_cast<int>(PropertyPlotType::Psy)) continue;
    KindButtons[k] = new QRadioButton(QString::fromLatin1(kindCaptions[k]));
    kindRow->addWidget(KindButtons[k]);
    connect(KindButtons[k], &QRadioButton::clicked, this, [this, k] {
      if (loading_) return;
      Store();
      Model.SetKind(static_cast<PropertyPlotType>(k));
      Load();
    });
  }
  right->addWidget(kinds);

  auto* families = new QHBoxLayout;
  for (int g = 0; g < 2; ++g) {
    Groups[g] = new QGroupBox;
    // The filter on the group catches clicks on its caption strip; the one on the row edits below
    // keeps their check boxes in step with the typing. Both end up in eventFilter.
    Groups[g]->installEventFilter(this);
    auto* grid = new QGridLayout(Groups[g]);
    for (int r = 0; r < 6; ++r) {
      RowChecks[g][r] = new QCheckBox;
      RowEdits[g][r] = new QLineEdit;
      RowEdits[g][r]->setMaximumWidth(90);
      RowEdits[g][r]->installEventFilter(this);
      RowUnits[g][r] = new QLabel;
      grid->addWidget(RowChecks[g][r], r, 0);
      grid->addWidget(RowEdits[g][r], r, 1);
      grid->addWidget(RowUnits[g][r], r, 2);
    }
    families->addWidget(Groups[g]);
  }
  right->addLayout(families);

  auto* chart = new QHBoxLayout;
  TemperatureGB = new QGroupBox(QStringLiteral("Temperature"));
  auto* temperatures = new QHBoxLayout(TemperatureGB);
  TLowEB = new QLineEdit;
  THighEB = new QLineEdit;
  TempUnits1 = new QLabel;
  TempUnits2 = new QLabel;
  temperatures->addWidget(new QLabel(QStringLiteral("from")));
  temperatures->addWidget(TLowEB);
  temperatures->addWidget(TempUnits1);
  temperatures->addWidget(new QLabel(QStringLiteral("to")));
  temperatures->addWidget(THighEB);
  temperatures->addWidget(TempUnits2);
  chart->addWidget(TemperatureGB);
  PressureGB = new QGroupBox(QStringLiteral("Pressure"));
  auto* pressure = new QHBoxLayout(PressureGB);
  PressureV = new QLineEdit;
  PressureUnits = new QLabel;
  pressure->addWidget(PressureV);
  pressure->addWidget(PressureUnits);
  chart->addWidget(PressureGB);
  for (QLineEdit* edit : {TLowEB, THighEB, PressureV}) edit->setFixedWidth(64);
  right->addLayout(chart);
  MollierCB = new QCheckBox(QStringLiteral("Mollier format"));
  right->addWidget(MollierCB);

  doQualityB = new QCheckBox;
  right->addWidget(doQualityB);
  connect(doQualityB, &QCheckBox::clicked, this, [this](bool checked) {
    if (!loading_) Model.DoQualityClick(checked);
  });
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] { OKBtnClick(); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  right->addWidget(buttons);
  layout->addLayout(right);

  Model.FormActivate();
  for (const auto& item : Model.items) ListBox1->addItem(Text(item.name));
  Load();
  // Connected after the list is filled and first loaded, so neither step counts as a choice by the
  // user. A row of -1 means no current item and is ignored. When the model reports objectFailed
  // the dialog beeps but still loads, so the screen matches the model.
  connect(ListBox1, &QListWidget::currentRowChanged, this, [this](int row) {
    if (loading_ || row < 0) return;
    Store();
    Model.Select(row);
    if (Model.objectFailed) UI().Beep();
    Load();
  });
}

void TPropPlotDlg::Load() {
  // setCurrentRow emits currentRowChanged when the row differs. Without this flag its handler
  // would call Store and write the old widget contents over the model that is about to be shown.
  loading_ = true;
  ListBox1->setCurrentRow(Model.selected);
  for (int k = 0; k < 7; ++k) {
    if (!KindButtons[k]) continue;
    KindButtons[k]->setChecked(static_cast<int>(Model.kind) == k);
    // The buttons' parent is the Type box, which has no member of its own, so this shows or hides
    // the whole box and not single buttons.
    KindButtons[k]->parentWidget()->setVisible(Model.kindButtonsShown);
  }
  KindButtons[static_cast<int>(PropertyPlotType::TH)]->setEnabled(Model.thEnabled);
  // Index 0 is the first family of lines and index 1 the second, as in Groups, RowChecks, RowEdits
  // and RowUnits. The rows are reached by pointer, while captions and units are copied.
  const std::array<const std::array<IsolineRow, 6>*, 2> rows{&Model.first, &Model.second};
  const std::array<std::string, 2> captions{Model.firstCaption, Model.secondCaption};
  const std::array<std::string, 2> units{Model.firstUnits, Model.secondUnits};
  for (int g = 0; g < 2; ++g) {
    Groups[g]->setTitle(Text(Model.GroupCaption(g == 1)));
    for (int r = 0; r < 6; ++r) {
      RowChecks[g][r]->setText(Text(captions[g]));
      RowChecks[g][r]->setChecked((*rows[g])[r].checked);
      RowEdits[g][r]->setText(Text((*rows[g])[r].text));
      RowUnits[g][r]->setText(Text(units[g]));
    }
  }
  Groups[1]->setVisible(Model.secondShown);
  doQualityB->setVisible(Model.qualityShown);
  doQualityB->setText(Text(Model.qualityCaption));
  doQualityB->setChecked(Model.qualityChecked);
  for (QWidget* w : std::initializer_list<QWidget*>{TemperatureGB, PressureGB, MollierCB})
    w->setVisible(Model.psychrometricShown);
  TLowEB->setText(Text(Model.tLow));
  THighEB->setText(Text(Model.tHigh));
  PressureV->setText(Text(Model.pressure));
  TempUnits1->setText(Text(Model.temperatureUnits));
  TempUnits2->setText(Text(Model.temperatureUnits));
  PressureUnits->setText(Text(Model.pressureUnits));
  MollierCB->setChecked(Model.mollier);
  ReferenceBox->setVisible(Model.referenceShown);
  ReferenceList->setCurrentIndex(Model.referenceChoice);
  loading_ = false;
}

// Copies the texts unparsed, so half-typed numbers survive a Store and Load. The selected
// substance, the plot kind and the reference are not copied here, because their handlers hand them
// to the model directly.
void TPropPlotDlg::Store() {
  std::array<std::array<IsolineRow, 6>*, 2> rows{&Model.first, &Model.second};
  for (int g = 0; g < 2; ++g)
    for (int r = 0; r < 6; ++r)
      (*rows[g])[r] = {Bytes(RowEdits[g][r]->text()), RowChecks[g][r]->isChecked()};
  Model.qualityChecked = doQualityB->isChecked();
  Model.tLow = Bytes(TLowEB->text());
  Model.tHigh = Bytes(THighEB->text());
  Model.pressure = Bytes(PressureV->text());
  Model.mollier = MollierCB->isChecked();
}

void TPropPlotDlg::RejectPropPlotEntry(QLineEdit* box) {
  box->setFocus();
  box->selectAll();
  PlaySoundNumber(FormatInfo.Sounds[1]);
}

// The model names the refused entry by a number: 1 to 6 are the rows of the first family, 11 to 16
// those of the second, 21 and 22 the temperature limits and 23 the pressure. So 13 gives
// RowEdits[1][2], the third row of the second family. Any other number leaves refused at nullptr,
// and no box is focused.
void TPropPlotDlg::OKBtnClick() {
  Store();
  const auto result = Model.OKBtnClick();
  BuiltPlot = result.plot;
  QLineEdit* refused = nullptr;
  if (result.rejectedRow >= 1 && result.rejectedRow <= 6)
    refused = RowEdits[0][result.rejectedRow - 1];
  if (result.rejectedRow >= 11 && result.rejectedRow <= 16)
    refused = RowEdits[1][result.rejectedRow - 11];
  if (result.rejectedRow == 21) refused = TLowEB;
  if (result.rejectedRow == 22) refused = THighEB;
  if (result.rejectedRow == 23) refused = PressureV;
  if (refused) RejectPropPlotEntry(refused);
  // A bad second-family value still lets the lines before it be drawn; a
  // substance without its property object may be changed for another.
  if ((refused && result.plot == 0) || result.objectFailed) return;
  // Reached also with a refused entry if a plot was built: row 13 with plot 2 closes the dialog,
  // row 3 with plot 0 keeps it open.
  accept();
}

// Sees the events of the two groups and the twelve row edits before they do. Pressing the mouse in
// an edit ticks its row, and leaving it blank, or with spaces only, clears the tick; both events
// then go on to the edit as usual.
bool TPropPlotDlg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    for (int g = 0; g < 2; ++g) {
      if (watched == Groups[g] &&
          static_cast<QMouseEvent*>(event)->position().y() <= CaptionStrip) {
        // The position is relative to the group, so a press at y 10 flips the rows and one at y 11
        // does not. Returning true ends the event here, after the rows have been saved, flipped
        // and shown again.
        Store();
        Model.ToggleGroup(g == 1);
        Load();
        return true;
      }
      for (int r = 0; r < 6; ++r)
        if (watched == RowEdits[g][r]) RowChecks[g][r]->setChecked(true);
    }
  }
  if (event->type() == QEvent::FocusOut) {
    for (int g = 0; g < 2; ++g)
      for (int r = 0; r < 6; ++r)
        if (watched == RowEdits[g][r] && RowEdits[g][r]->text().trimmed().isEmpty())
          RowChecks[g][r]->setChecked(false);
  }
  return TDlgForm::eventFilter(watched, event);
}

void TPropPlotDlg::keyPressEvent(QKeyEvent* event) {
  // The reference list and the Fluid Info button have topics of their own.
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
    // Other keys, and F1 with a modifier or with the focus elsewhere, go on to TDlgForm.
    if (focusWidget() == ReferenceList) return ShowHelpTopic(ReferenceHelpTopic);
    if (focusWidget() == FluidInfo) return ShowHelpTopic(FluidInfoHelpTopic);
  }
  TDlgForm::keyPressEvent(event);
}

void ShowPropertyPlotDialog(QWidget* parent) {
  TPropPlotDlg dialog(parent);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  // A build stopped by the user ends here, and the next one starts afresh.
  if (ErrorState == ErrUserCancelled) {
    // Cleared whether the dialog was accepted or not, as the state would otherwise outlast it.
    // Other error states are left alone.
    ErrorState = 0;
    InterruptRequested = false;
  }
  // The dialog can also be accepted without a plot, when nothing was refused but none was built;
  // BuiltPlot is then 0 and the Plot window is left as it is.
  if (accepted && dialog.BuiltPlot > 0) WindowOf<PlotWindow>().ShowFocus();
}

}  // namespace zol
