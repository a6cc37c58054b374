/*
 * Builds the tabbed Preferences dialog and keeps its widgets in step with a PreferencesForm, which
 * holds the page records and makes the decisions. The page makers bind widgets to fields of form_
 * by reference: an edit by the user writes its field, and a function put in refreshers_ carries
 * the field back to the widget. Refresh runs these functions with refreshing_ set, so that signals
 * raised by the program are not taken for input. OK, Store, the unit buttons and the plot entries
 * ask form_ for a verdict, and Refuse leads the user to the entry that failed.
 */
#include "windows/dialogs/preferences/qt/preferences_dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/qt/palette_colors.h"
#include "platform/qt/qt_text.h"

namespace zol {

namespace {

using Field = PreferencesForm::Field;

// An item's position is the number stored in the style field, so the order is part of the data.
// These lists disagree on purpose of their fields: style 1 is italic in FontStyles and
// CommentStyles but bold in PrintStyles. One list cannot stand in for another, and a new item
// belongs at the end.
const std::vector<const char*> FontStyles = {"plain", "italic", "bold"};
const std::vector<const char*> CommentStyles = {"plain", "italic", "bold", "underline"};
const std::vector<const char*> PrintStyles = {"plain", "bold", "italic"};
const std::vector<const char*> NameCases = {"as typed", "in lower case", "in upper case"};

// A group box with a vertical layout.
QGroupBox* Group(const char* caption, QVBoxLayout*& layout) {
  // The new layout comes back through the reference, replacing what the caller's pointer held. A
  // page can therefore reuse one pointer for several boxes, provided each box is filled before the
  // next call.
  auto* group = new QGroupBox(QString::fromLatin1(caption));
  layout = new QVBoxLayout(group);
  return group;
}

// A group box with a vertical layout that begins with a form.
struct FormPage {
  // The widget and layouts belong to Qt's parent tree once the group is placed in a page; the
  // record merely carries the pointers back to a page maker.
  QGroupBox* group;
  QVBoxLayout* layout;
  QFormLayout* form;
};
FormPage FormGroup(const char* caption) {
  QVBoxLayout* layout = nullptr;
  QGroupBox* group = Group(caption, layout);
  // The form is added first, so whatever a page later adds to layout, such as its check boxes,
  // stands below the form rows.
  auto* form = new QFormLayout;
  layout->addLayout(form);
  return {group, layout, form};
}

// Two radio buttons over one choice of the model.
struct RadioPair {
  QRadioButton* first;
  QRadioButton* second;
};

// Makes the pair exclusive through a button group of its own instead of through the common parent,
// so a second pair in the same box stays independent unless the caller merges the groups. The
// group is a child of the layout and is deleted with it.
RadioPair Radios(QBoxLayout* layout, const char* first, const char* second) {
  RadioPair pair{new QRadioButton(QString::fromLatin1(first)),
                 new QRadioButton(QString::fromLatin1(second))};
  auto* group = new QButtonGroup(layout);
  group->addButton(pair.first);
  group->addButton(pair.second);
  layout->addWidget(pair.first);
  layout->addWidget(pair.second);
  return pair;
}

}  // namespace

// The widgets keep references into form, so form has to outlive the dialog and its page records
// must stay where they are. Values may be replaced in place, followed by Refresh.
TPreferencesDlg::TPreferencesDlg(PreferencesForm& form, QWidget* parent)
    : TDlgForm(PreferencesForm::HelpContext, parent), form_(form) {
  setWindowTitle(ToQString(form_.Caption));
  // Has to come before the pages are made: some answers of form_, such as AutosaveEnabled, are
  // asked once while a page is built and are not asked again by Refresh.
  form_.FormActivate();

  Notebook = new QTabWidget(this);
  Notebook->setTabPosition(QTabWidget::South);
  // Every tab in sight, as the tab set shows them.
  Notebook->setUsesScrollButtons(false);
  // The order has to match both PreferencesPageNames and the values of PreferencesPage, because
  // tab indexes are cast to that type and back. With eleven entries here, PreferencesPageCount
  // must not exceed eleven.
  QWidget* pages[] = {MakeUnitSystemPage(),  MakeStopCritPage(), MakeIntegrationPage(),
                      MakeOptionsPage(),     MakeDisplayPage(),  MakeEquationsPage(),
                      MakePrinterPage(),     MakePlotsPage(),    MakeComplexPage(),
                      MakeDirectoriesPage(), MakeSoundsPage()};
  for (int i = 0; i < PreferencesPageCount; ++i) {
    Notebook->addTab(pages[i], QString::fromLatin1(PreferencesPageNames[i]));
  }
  Notebook->setCurrentIndex(static_cast<int>(form_.Page));
  // Connected after the tabs are added and the start page is chosen. Adding the first tab makes it
  // current and signals index 0, which would otherwise overwrite form_.Page before it was used to
  // open the right page.
  connect(Notebook, &QTabWidget::currentChanged, this,
          [this](int index) { form_.Page = static_cast<PreferencesPage>(index); });

  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  Store = new QPushButton(QStringLiteral("Store"), this);
  LoadButton = new QPushButton(QStringLiteral("Load"), this);
  LoadButton->setToolTip(QStringLiteral("Read Input File"));
  HelpBtn = new QPushButton(QStringLiteral("Help"), this);
  // Store and Load are enabled or disabled once, here; Refresh does not look at these two answers
  // again.
  Store->setEnabled(form_.StoreEnabled());
  LoadButton->setEnabled(form_.LoadEnabled());
  connect(OKBtn, &QPushButton::clicked, this, &TPreferencesDlg::OKBtnClick);
  connect(CancelBtn, &QPushButton::clicked, this, &TPreferencesDlg::CancelBtnClick);
  // A successful Store also closes the dialog with the accepted result, without passing through
  // OKBtnClick. A failed one leaves it open at the refused entry.
  connect(Store, &QPushButton::clicked, this, [this] {
    if (form_.StoreButtonClick()) {
      closing_ = true;
      accept();
    } else {
      Refuse();
    }
  });
  // A successful load changes the fields behind the widgets, so all pages are shown anew. On
  // failure nothing is redrawn and the user's entries stay.
  connect(LoadButton, &QPushButton::clicked, this, [this] {
    if (form_.LoadButtonClick()) Refresh();
  });
  connect(HelpBtn, &QPushButton::clicked, this, [this] { form_.HelpClick(); });

  auto* buttons = new QVBoxLayout;
  for (QPushButton* button : {OKBtn, CancelBtn, Store, LoadButton, HelpBtn}) {
    buttons->addWidget(button);
  }
  buttons->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(Notebook, 1);
  layout->addLayout(buttons);
  // The first fill, run when every page has registered its refreshers. Until now the widgets hold
  // Qt's defaults or the makers' placeholder captions.
  Refresh();
}

// Finds the edit registered by Edit for a refusal field. Gives null for a field without one,
// Field::None among them, so callers that may meet such a field have to test the result.
QLineEdit* TPreferencesDlg::EditOf(Field field) const {
  const auto found = refusedEdits_.find(field);
  return found == refusedEdits_.end() ? nullptr : found->second;
}

void TPreferencesDlg::OKBtnClick() {
  if (form_.OKBtnClick() == PreferencesForm::OKOutcome::Close) {
    // Set before accept, since hiding the dialog takes the focus from a plot edit and so raises
    // editingFinished; the handler in MakePlotsPage must then keep quiet instead of refusing an
    // entry.
    closing_ = true;
    accept();
  } else {
    Refuse();
  }
}

void TPreferencesDlg::CancelBtnClick() { reject(); }

// Cancel is routed here rather than handled in its own slot because Qt also ends a dialog through
// reject on Escape or the window's close button. All these ways thus give form_ its CancelBtnClick
// before the base class closes the dialog.
void TPreferencesDlg::reject() {
  closing_ = true;
  form_.CancelBtnClick();
  TDlgForm::reject();
}

void TPreferencesDlg::Refuse() {
  // The page is turned before the focus is set, so that the edit is in sight when it receives it.
  // The refused text is left as typed and selected, ready to be typed over. Without a registered
  // edit, turning the page is all that happens.
  Notebook->setCurrentIndex(static_cast<int>(form_.Page));
  if (QLineEdit* edit = EditOf(form_.Refused)) {
    edit->setFocus();
    edit->selectAll();
  }
}

void TPreferencesDlg::Refresh() {
  // The flag is a plain bool, not a counter: a Refresh started from inside another would clear it
  // too early, and the remaining widgets' signals would pass for user input. Handlers that call
  // Refresh on a signal the program can raise therefore test refreshing_ first.
  refreshing_ = true;
  for (const auto& refresh : refreshers_) refresh();
  refreshing_ = false;
}

QCheckBox* TPreferencesDlg::Check(QBoxLayout* layout, const char* caption, bool& field) {
  auto* box = new QCheckBox(QString::fromLatin1(caption));
  layout->addWidget(box);
  refreshers_.push_back([box, &field] { box->setChecked(field); });
  // Setting the box from Refresh also raises toggled, but then writes back the value just read.
  // After a user's click the whole dialog is refreshed because other widgets may depend on the
  // field, as the memo on the Complex page depends on DoComplex.
  connect(box, &QCheckBox::toggled, this, [this, &field](bool on) {
    field = on;
    if (!refreshing_) Refresh();
  });
  return box;
}

// Binds a filled box to its field: adding the first item would choose it.
QComboBox* TPreferencesDlg::BindCombo(QFormLayout* layout, const char* caption, QComboBox* box,
                                      int& field) {
  // The box must arrive with its items in place, since the connection below would treat a change
  // of index during filling as a choice.
  layout->addRow(QString::fromLatin1(caption), box);
  refreshers_.push_back([box, &field] { box->setCurrentIndex(field); });
  // Index -1 means that no item is current. It is not stored, so a field is never replaced by
  // "nothing chosen".
  connect(box, &QComboBox::currentIndexChanged, this, [this, &field](int index) {
    if (!refreshing_ && index >= 0) field = index;
  });
  return box;
}

// The field stores the position of the item, not its text. Inserting or reordering items changes
// the meaning of values already stored.
QComboBox* TPreferencesDlg::Combo(QFormLayout* layout, const char* caption,
                                  const std::vector<const char*>& items, int& field) {
  auto* box = new QComboBox;
  for (const char* item : items) box->addItem(QString::fromLatin1(item));
  return BindCombo(layout, caption, box, field);
}

// Colour i drawn as a rectangle framed in white.
QComboBox* TPreferencesDlg::ColorCombo(QFormLayout* layout, const char* caption, int& field) {
  auto* box = new QComboBox;
  // Sixteen items without text, so the item index is the colour number itself, 0 to 15. Insetting
  // the 32 by 12 swatch by one pixel on each side leaves 30 by 10 pixels of colour inside the
  // white frame.
  for (int i = 0; i < 16; ++i) {
    QPixmap swatch(32, 12);
    swatch.fill(Qt::white);
    QPainter painter(&swatch);
    painter.fillRect(swatch.rect().adjusted(1, 1, -1, -1), ColorNoToColor(i));
    // Painting is finished before the pixmap is copied into the icon.
    painter.end();
    box->addItem(QIcon(swatch), QString());
  }
  box->setIconSize(QSize(32, 12));
  return BindCombo(layout, caption, box, field);
}

void TPreferencesDlg::ColorAndStyle(QFormLayout* layout, const char* caption, int& color,
                                    const std::vector<const char*>& styles, int& style) {
  // Takes two form rows: the colour box with the caption, and under it the style box with a blank
  // one. The styles list has to be the one whose order fits the style field.
  ColorCombo(layout, caption, color);
  Combo(layout, "", styles, style);
}

QLineEdit* TPreferencesDlg::Edit(QFormLayout* layout, const char* caption, std::string& field,
                                 Field refusal) {
  auto* edit = new QLineEdit;
  // With a null layout the caption is ignored and the caller has to place the edit itself, as the
  // Plots page does to put arrows beside it.
  if (layout) layout->addRow(QString::fromLatin1(caption), edit);
  refreshers_.push_back([edit, &field] { edit->setText(ToQString(field)); });
  // textEdited reports typing but not setText, so no test of refreshing_ is needed. The text goes
  // to the field unchecked at each keystroke; whether it is a valid entry is decided later by
  // form_.
  connect(edit, &QLineEdit::textEdited, this,
          [&field](const QString& text) { field = FromQString(text); });
  // Registers the edit for EditOf and Refuse. Each refusal field can lead to one edit; a second
  // registration would replace the first.
  if (refusal != Field::None) refusedEdits_[refusal] = edit;
  return edit;
}

QSpinBox* TPreferencesDlg::Spin(QFormLayout* layout, const char* caption, int low, int high,
                                int& field) {
  auto* spin = new QSpinBox;
  spin->setRange(low, high);
  layout->addRow(QString::fromLatin1(caption), spin);
  // A value held outside the range (an old file, the factory's -1) is shown
  // as it is, so that OK stores what the page shows.
  refreshers_.push_back([spin, low, high, &field] {
    // The range is widened before the value is set, because a spin box clamps values to its range.
    // With limits 10 and 99999 and a field of -1, the range becomes -1 to 99999 and -1 is shown;
    // once the field is back at 10 or more, the next Refresh restores the lower limit 10.
    spin->setRange(std::min(low, field), std::max(high, field));
    spin->setValue(field);
  });
  connect(spin, &QSpinBox::valueChanged, this, [this, &field](int value) {
    // Needed because setRange and setValue in the refresher both may raise valueChanged, and an
    // interim value from setRange must not reach the field.
    if (!refreshing_) field = value;
  });
  return spin;
}

QWidget* TPreferencesDlg::MakeUnitSystemPage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  QVBoxLayout* layout = nullptr;

  grid->addWidget(Group("Unit System", layout), 0, 0);
  const RadioPair system = Radios(layout, "SI", "English");
  grid->addWidget(Group("Temperature Units", layout), 1, 0);
  const RadioPair temperature = Radios(layout, "Celsius", "Kelvin");
  QGroupBox* energy = Group("Energy Units", layout);
  grid->addWidget(energy, 2, 0);
  const RadioPair joules = Radios(layout, "J", "kJ");
  grid->addWidget(Group("Trig Functions", layout), 0, 1);
  const RadioPair trig = Radios(layout, "Degrees", "Radians");
  grid->addWidget(Group("Pressure Units", layout), 1, 1);
  const RadioPair pressure = Radios(layout, "kPa", "bar");
  const RadioPair pascals = Radios(layout, "Pa", "MPa");
  // Moves the second pair into the first pair's group, so that the four pressure units exclude one
  // another. Without this, one button of each pair could be checked at once.
  for (QRadioButton* other : {pascals.first, pascals.second}) {
    other->group()->removeButton(other);
    pressure.first->group()->addButton(other);
  }
  grid->addWidget(Group("Specific Properties", layout), 2, 1);
  const RadioPair basis = Radios(layout, "Mass basis", "Molar basis");

  // Captures the button pairs by value, as the locals of this method are gone when Refresh runs.
  // Captions are taken from form_.UnitView at each refresh, so the texts given at construction are
  // replaced before the page is first seen.
  refreshers_.push_back([=, this] {
    const UnitSystemPageView view = form_.UnitView();
    const UnitInfoRec& u = UnitSettings;
    (u.Units == SI ? system.first : system.second)->setChecked(true);
    (u.TUnits == CF ? temperature.first : temperature.second)->setChecked(true);
    (u.EUnits == Joule ? joules.first : joules.second)->setChecked(true);
    (u.Trig == Degrees ? trig.first : trig.second)->setChecked(true);
    // The list follows the numeric order of PUnits. The mask keeps the index within the four
    // entries whatever is stored: 2 picks the third button, and 5 would become 1.
    QRadioButton* pressures[] = {pressure.first, pressure.second, pascals.first, pascals.second};
    pressures[u.PUnits & 3]->setChecked(true);
    (u.Specific == Mass ? basis.first : basis.second)->setChecked(true);
    temperature.first->setText(ToQString(view.CFCaption));
    temperature.second->setText(ToQString(view.KRCaption));
    pressure.first->setText(ToQString(view.KPCaption));
    pressure.second->setText(ToQString(view.BarAtmCaption));
    basis.first->setText(ToQString(view.MassCaption));
    basis.second->setText(ToQString(view.MolarCaption));
    energy->setVisible(view.EnergyGroupVisible);
    pascals.first->setVisible(view.PaVisible);
    pascals.second->setVisible(view.PaVisible);
  });
  // A click writes UnitSettings at once and shows the page again.
  const auto onClick = [this](QRadioButton* button, std::function<void()> choose) {
    connect(button, &QRadioButton::clicked, this, [this, choose] {
      choose();
      Refresh();
    });
  };
  onClick(system.first, [this] { form_.UnitSystemClick(SI); });
  onClick(system.second, [this] { form_.UnitSystemClick(Eng); });
  onClick(temperature.first, [this] { form_.TemperatureClick(CF); });
  onClick(temperature.second, [this] { form_.TemperatureClick(KR); });
  onClick(joules.first, [this] { form_.EnergyClick(Joule); });
  onClick(joules.second, [this] { form_.EnergyClick(kJoule); });
  onClick(trig.first, [this] { form_.TrigClick(Degrees); });
  onClick(trig.second, [this] { form_.TrigClick(Radians); });
  onClick(pressure.first, [this] { form_.PressureClick(kP); });
  onClick(pressure.second, [this] { form_.PressureClick(baratm); });
  onClick(pascals.first, [this] { form_.PressureClick(Pa); });
  onClick(pascals.second, [this] { form_.PressureClick(MPa); });
  onClick(basis.first, [this] { form_.SpecificClick(Mass); });
  onClick(basis.second, [this] { form_.SpecificClick(Molar); });
  return page;
}

QWidget* TPreferencesDlg::MakeStopCritPage() {
  auto* page = new QWidget;
  auto* form = new QFormLayout(page);
  Edit(form, "Number of iterations", form_.StopCrit.Iters, Field::Iters);
  Edit(form, "Relative residuals", form_.StopCrit.RelResid, Field::RelResid);
  Edit(form, "Change in variables", form_.StopCrit.ChgVars, Field::ChgVars);
  Edit(form, "Elapsed time (s)", form_.StopCrit.Elapsed, Field::Elapsed);
  return page;
}

QWidget* TPreferencesDlg::MakeIntegrationPage() {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  const RadioPair step = Radios(column, "Use fixed step size with", "Vary step at intervals of ");
  auto* form = new QFormLayout;
  column->addLayout(form);
  QSpinBox* fixed = Spin(form, "Number of steps", 10, 99999, form_.Integration.FixedSteps);
  // The arrows move by 10, but a typed number need not be a multiple of it.
  fixed->setSingleStep(10);
  QSpinBox* interval = Spin(form, "Steps between changes", 1, 100, form_.Integration.Interval);
  QVBoxLayout* group = nullptr;
  QGroupBox* variable = Group("Varying step", group);
  column->addWidget(variable);
  auto* varying = new QFormLayout;
  group->addLayout(varying);
  Spin(varying, "Minimum number of steps", 5, 99999, form_.Integration.MinSteps);
  Spin(varying, "Maximum number of steps", 50, 99999, form_.Integration.MaxSteps);
  Edit(varying, "Reduce step when error >", form_.Integration.Halve, Field::HalveEdit);
  Edit(varying, "Increase step when error <", form_.Integration.Double, Field::DoubleEdit);
  Check(column, "Use Richardson extrapolation", form_.Integration.Richardson);
  column->addStretch();
  // The chosen method decides which entries can be used. The two spin boxes are enabled or
  // disabled, while the group for the varying step is hidden altogether; the values of hidden
  // entries stay in form_.Integration.
  refreshers_.push_back([=, this] {
    (form_.Integration.FixedStep ? step.first : step.second)->setChecked(true);
    fixed->setEnabled(form_.FixedEditEnabled());
    interval->setEnabled(form_.IntervalEditEnabled());
    variable->setVisible(form_.VariableGroupVisible());
  });
  connect(step.first, &QRadioButton::clicked, this, [this] {
    form_.FixedStepClick(true);
    Refresh();
  });
  connect(step.second, &QRadioButton::clicked, this, [this] {
    form_.FixedStepClick(false);
    Refresh();
  });
  return page;
}

QWidget* TPreferencesDlg::MakeOptionsPage() {
  QVBoxLayout* layout = nullptr;
  QGroupBox* group = Group("Options", layout);
  auto& o = form_.Options;
  Check(layout, "Allow = in function/procedure equations", o.AllowEqual);
  Check(layout, "Hide Solution window after change", o.HideSolution);
  Check(layout, "Include a Sum row in the Parametric table", o.SumRow);
  Check(layout, "Put Main array variables in the Arrays Table", o.UseArrayWindow);
  Check(layout, "Display warning messages", o.Warnings);
  QCheckBox* recent =
      Check(layout, "Maintain list of most recent files in File menu", o.RecentFiles);
  Check(layout, "Display menu speedbar", o.Speedbar);
  auto* autosaveRow = new QHBoxLayout;
  layout->addLayout(autosaveRow);
  // Placed in the row instead of the column, which lets the minutes box stand beside its check
  // box.
  QCheckBox* autosave = Check(autosaveRow, "Autosave every", o.Autosave);
  auto* minutes = new QSpinBox;
  minutes->setObjectName(QStringLiteral("MinuteEd"));
  minutes->setRange(0, 999);
  autosaveRow->addWidget(minutes);
  autosaveRow->addWidget(new QLabel(QStringLiteral("minutes")));
  autosaveRow->addStretch();
  refreshers_.push_back([minutes, &o] { minutes->setValue(o.Minutes); });
  connect(minutes, &QSpinBox::valueChanged, this, [this, &o](int value) {
    // Without this test the setValue of a refresh would call Refresh again from within Refresh.
    // The new value is stored before MinuteEdExit, which takes no argument, and the refresh
    // afterwards shows whatever form_ then holds.
    if (refreshing_) return;
    o.Minutes = value;
    form_.MinuteEdExit();
    Refresh();
  });
  Check(layout, "Check units automatically", o.CheckUnits);
  Check(layout, "Use enhanced convergence techniques", o.EnhancedConvergence);
  QCheckBox* autoSet = Check(layout, "Set units automatically when possible", o.AutoSetUnits);
  // Asked at each refresh, unlike the autosave test below, which is settled once for the life of
  // the dialog.
  refreshers_.push_back([autoSet, this] { autoSet->setEnabled(form_.AutoSetUnitsEnabled); });
  if (!form_.AutosaveEnabled()) {
    for (QWidget* w : {static_cast<QWidget*>(recent), static_cast<QWidget*>(autosave),
                       static_cast<QWidget*>(minutes)}) {
      w->setEnabled(false);
    }
  }
  layout->addStretch();
  return group;
}

QWidget* TPreferencesDlg::MakeDisplayPage() {
  const auto [group, layout, form] = FormGroup("General Display");
  auto& d = form_.Display;
  Combo(form, "Font",
        {"MS Sans Serif", "Arial", "Times New Roman", "Courier New", "MS LineDraw",
         "Century SchoolBk", "Bookman Old Style", "System"},
        d.ScreenFont);
  // The stored size is a position, not a point size, and the lists differ by page: 3 means 12 here
  // but 11 in the Printer page's list.
  Combo(form, "Size", {"Default", "8", "10", "12", "14", "18", "24"}, d.ScreenSize);
  ColorAndStyle(form, "Calculated table values", d.CalculatedColor, FontStyles, d.CalculatedStyle);
  ColorAndStyle(form, "Entered table values", d.EnteredColor, FontStyles, d.EnteredStyle);
  ColorAndStyle(form, "Key variable comments", d.KeyVarColor, FontStyles, d.KeyVarStyle);
  Check(layout, "Display subscripts and Greek symbols", d.Subscripts);
  Check(layout, "Use thousands separator in numerical values", d.Thousands);
  layout->addStretch();
  return group;
}

QWidget* TPreferencesDlg::MakeEquationsPage() {
  const auto [group, layout, form] = FormGroup("Equations");
  auto& e = form_.Equations;
  Combo(form, "Display function names ", NameCases, e.FunctionCase);
  Combo(form, "Display keyword names ", NameCases, e.KeywordCase);
  ColorAndStyle(form, "Comment type 1", e.Comment1Color, CommentStyles, e.Comment1Style);
  ColorAndStyle(form, "Comment type 2", e.Comment2Color, CommentStyles, e.Comment2Style);
  Check(layout, "Wrap long lines in the Equations window", e.WordWrap);
  QCheckBox* breaks = Check(layout, "Display line-break indicator", e.LineBreaks);
  Check(layout, "Display uniform case for variable names", e.SameCase);
  QVBoxLayout* tabs = nullptr;
  layout->addWidget(Group("Tab Stops", tabs));
  auto* tabForm = new QFormLayout;
  tabs->addLayout(tabForm);
  Edit(tabForm, "", e.TabStops, Field::TabStops);
  auto* unit = new QPushButton;
  tabs->addWidget(unit);
  // The button's caption is the unit now in use, and pressing it asks form_ to change that unit.
  // It gets its text here alone, so it is blank until the first Refresh.
  refreshers_.push_back([=, this, &e] {
    unit->setText(ToQString(LengthUnitText(e.TabUnit)));
    breaks->setEnabled(form_.ShowLineBreakEnabled());
  });
  connect(unit, &QPushButton::clicked, this, [this] {
    // False means the change was refused, and the user is led to form_.Refused with the typed text
    // untouched. Refresh is left out in that case.
    if (form_.TabUnitsClick()) {
      Refresh();
    } else {
      Refuse();
    }
  });
  layout->addStretch();
  return group;
}

QWidget* TPreferencesDlg::MakePrinterPage() {
  const auto [group, layout, form] = FormGroup("Printer Display");
  auto& p = form_.Printer;
  Combo(form, "Font",
        {"Default", "Arial", "Times New Roman", "Courier New", "Symbol", "Century Schoolbook",
         "Bookman Old Style", "MS Sans Serif"},
        p.Font);
  Combo(form, "Size", {"Default", "9", "10", "11", "12", "14", "16", ""}, p.Size);
  Combo(form, "Printed output line spacing", {"Single", "1.5", "Double"}, p.Spacing);
  // Bold and italic are swapped against CommentStyles, which serves the screen comments: 1 is bold
  // in print but italic on screen.
  const std::vector<const char*> printedComments = {"plain", "bold", "italic", "underline"};
  Combo(form, "Printed comment style 1", printedComments, p.Comment1);
  Combo(form, "Printed comment style 2", printedComments, p.Comment2);
  Combo(form, "Printed entered table values", PrintStyles, p.EnteredTable);
  Combo(form, "Printed calculated table values", PrintStyles, p.CalculatedTable);
  Check(layout, "Indent long lines in Equations window", p.IndentEquations);
  layout->addStretch();
  return group;
}

// Down and up arrows beside an edit, stepping by one.
QHBoxLayout* TPreferencesDlg::SpinArrows(QLineEdit* edit, const std::function<void(int)>& step) {
  auto* row = new QHBoxLayout;
  row->addWidget(edit, 1);
  for (int delta : {-1, 1}) {
    auto* arrow = new QToolButton;
    arrow->setArrowType(delta < 0 ? Qt::DownArrow : Qt::UpArrow);
    // A held arrow repeats its clicked signal, so each repeat makes one more step and one more
    // refresh.
    arrow->setAutoRepeat(true);
    row->addWidget(arrow);
    // Captures step by value: the callers pass a temporary that is destroyed when the row has been
    // built, long before a click.
    connect(arrow, &QToolButton::clicked, this, [this, step, delta] {
      step(delta);
      Refresh();
    });
  }
  return row;
}

QWidget* TPreferencesDlg::MakePlotsPage() {
  QVBoxLayout* layout = nullptr;
  QGroupBox* group = Group("Plot Options", layout);
  auto& p = form_.Plots;
  auto* columns = new QHBoxLayout;
  layout->addLayout(columns);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right);

  QVBoxLayout* copy = nullptr;
  left->addWidget(Group("Clipboard Copy", copy));
  auto* copyForm = new QFormLayout;
  copy->addLayout(copyForm);
  Combo(copyForm, "Resolution ",
        std::vector<const char*>(ResolutionNames.begin(), ResolutionNames.end()), p.Resolution);
  Check(copy, "Copy in color", p.CopyInColor);
  QVBoxLayout* copyAs = nullptr;
  copy->addWidget(Group("Copy as", copyAs));
  auto* copyChoice = new QButtonGroup(copyAs);
  for (const char* caption : {"Picture", "Bitmap", "Both"}) {
    auto* button = new QRadioButton(QString::fromLatin1(caption));
    // The id is the number of buttons already in the group, which gives Picture 0, Bitmap 1 and
    // Both 2, the values of CopyAs. Reordering the captions would change what is stored.
    copyChoice->addButton(button, copyChoice->buttons().size());
    copyAs->addWidget(button);
  }
  refreshers_.push_back([copyChoice, &p] {
    // The group has no button for a CopyAs outside 0 to 2; the selection is then left alone and
    // the stored value kept until the user clicks.
    if (QAbstractButton* button = copyChoice->button(p.CopyAs)) button->setChecked(true);
  });
  connect(copyChoice, &QButtonGroup::idClicked, this, [&p](int id) { p.CopyAs = id; });

  QVBoxLayout* axes = nullptr;
  right->addWidget(Group("Axes", axes));
  auto* axesForm = new QFormLayout;
  axes->addLayout(axesForm);
  Combo(axesForm, "Font",
        {"Default", "Arial", "Times New Roman", "Courier New", "Symbol", "Century SchoolBk",
         "Bookman Old Style", "MS Sans Serif"},
        p.AxisFont);
  axesForm->addRow(QStringLiteral("Size"),
                   SpinArrows(Edit(nullptr, "", p.AxisSize, Field::AxisSize),
                              [this](int step) { form_.SpinAxisSize(step); }));
  Check(axes, "Bold", p.Bold);
  Check(axes, "Italic", p.Italic);

  auto* sizeForm = new QFormLayout;
  left->addLayout(sizeForm);
  sizeForm->addRow(QStringLiteral("Width"),
                   SpinArrows(Edit(nullptr, "", p.Width, Field::PlotWidth),
                              [this](int step) { form_.SpinWidth(step); }));
  sizeForm->addRow(QStringLiteral("Height"),
                   SpinArrows(Edit(nullptr, "", p.Height, Field::PlotHeight),
                              [this](int step) { form_.SpinHeight(step); }));
  // Leaving a size refuses a bad one at once, unless Cancel took the focus
  // or the dialog is closing.  Return keeps the focus and goes on to OK,
  // which refuses the entry itself.
  for (Field field : {Field::PlotWidth, Field::PlotHeight, Field::AxisSize}) {
    // Relies on the three edits having been made above with these refusal fields; this loop has to
    // stay below them, or EditOf would return null.
    QLineEdit* edit = EditOf(field);
    connect(edit, &QLineEdit::editingFinished, this, [this, field, edit] {
      // editingFinished comes with Return as well as with lost focus, and hasFocus tells the two
      // apart. closing_ covers the loss of focus caused by the dialog being hidden, when pulling
      // the user back to the entry would be pointless.
      if (closing_ || edit->hasFocus() || QApplication::focusWidget() == CancelBtn) return;
      if (!form_.PlotEntryExit(field)) Refuse();
    });
  }
  auto* unit = new QPushButton;
  sizeForm->addRow(QString(), unit);
  refreshers_.push_back([unit, &p] { unit->setText(ToQString(LengthUnitText(p.SizeUnit))); });
  connect(unit, &QPushButton::clicked, this, [this] {
    // A size that form_ cannot accept stops the change of unit, so the edits keep the old unit and
    // the caption of the button still matches them.
    if (form_.PlotWidthUnitsClick()) {
      Refresh();
    } else {
      Refuse();
    }
  });

  QVBoxLayout* tickGroup = nullptr;
  right->addWidget(Group("Tick size (pts)", tickGroup));
  auto* ticks = new QFormLayout;
  tickGroup->addLayout(ticks);
  Spin(ticks, "Major", -10, 10, p.MajorTick);
  Spin(ticks, "Minor", -10, 10, p.MinorTick);

  QVBoxLayout* grid = nullptr;
  right->addWidget(Group("Grid lines", grid));
  Check(grid, "Show grids", p.Grids);
  auto* gridForm = new QFormLayout;
  grid->addLayout(gridForm);
  ColorCombo(gridForm, "Color", p.GridColor);

  QVBoxLayout* border = nullptr;
  left->addWidget(Group("Border", border));
  const RadioPair thickness = Radios(border, "thin", "thick");
  refreshers_.push_back(
      [thickness, &p] { (p.ThickBorder ? thickness.second : thickness.first)->setChecked(true); });
  // One connection serves both buttons: they exclude each other, so choosing thin unchecks thick
  // and raises toggled with false. A change made by Refresh writes back the value it was given.
  connect(thickness.second, &QRadioButton::toggled, this, [&p](bool on) { p.ThickBorder = on; });
  left->addStretch();
  right->addStretch();
  return group;
}

QWidget* TPreferencesDlg::MakeComplexPage() {
  QVBoxLayout* layout = nullptr;
  QGroupBox* group = Group("Complex Numbers", layout);
  Check(layout, "Do complex algebra", form_.Complex.DoComplex);
  QVBoxLayout* symbol = nullptr;
  layout->addWidget(Group("Imaginary operator symbol", symbol));
  const RadioPair ij = Radios(symbol, "i", "j");
  // The second button stands for true, so the connection below can store its checked state
  // directly in Usingj.
  refreshers_.push_back(
      [ij, this] { (form_.Complex.Usingj ? ij.second : ij.first)->setChecked(true); });
  connect(ij.second, &QRadioButton::toggled, this, [this](bool on) { form_.Complex.Usingj = on; });
  auto* memo = new QLabel(QStringLiteral(
      "The Do complex algebra check box enables complex algebra in the Main Program.  Complex "
      "algebra can also be enabled with the $COMPLEX On/Off directive. \n\nSubprograms can be "
      "configured to do complex algebra by placing a $COMPLEX ON directive within the text of "
      "the Subprogram.  The real and imaginary parts of a complex variable must be separately "
      "passed as parameters to the Subprogram."));
  memo->setWordWrap(true);
  layout->addWidget(memo);
  // Greys the text while complex algebra is off. It follows a click at once because Check
  // refreshes the dialog after each change.
  refreshers_.push_back([memo, this] { memo->setEnabled(form_.Complex.DoComplex); });
  layout->addStretch();
  return group;
}

QWidget* TPreferencesDlg::MakeDirectoriesPage() {
  const auto [group, layout, form] = FormGroup("Default Directories");
  // The order of folders, captions and the numbers 1 to 3 passed to BrowseClick must agree. The
  // array of pointers is copied into the handler below, while the strings it points to remain
  // those of form_.
  std::string* folders[] = {&form_.Directories.DefaultFileDir, &form_.Directories.UserlibDir,
                            &form_.Directories.MacroFolder};
  const char* captions[] = {"Default file folder", "Additional user library folder",
                            "Default macro folder"};
  for (int i = 0; i < 3; ++i) {
    QLineEdit* edit = Edit(form, captions[i], *folders[i]);
    auto* browse = new QPushButton(QStringLiteral("Browse"));
    form->addRow(QString(), browse);
    connect(browse, &QPushButton::clicked, this, [this, i, edit, folders] {
      form_.BrowseClick(i + 1);
      // Shows the folder read back from the field after browsing. setText does not raise
      // textEdited, so nothing is written back, and no other widget needs a refresh.
      edit->setText(ToQString(*folders[i]));
    });
  }
  layout->addStretch();
  return group;
}

QWidget* TPreferencesDlg::MakeSoundsPage() {
  const auto [group, layout, form] = FormGroup("Sounds");
  const char* events[] = {"Error", "Warning", "Information", "Completed", "Unexpected"};
  // Events count from 1 to fit the Sounds array, whose element 0 is not shown on the page; the
  // captions count from 0, hence event - 1. Event 4 is "Completed".
  for (int event = 1; event <= 5; ++event) {
    auto* row = new QHBoxLayout;
    auto* box = new QComboBox;
    for (const char* name : SoundNames) box->addItem(QString::fromLatin1(name));
    auto* play = new QPushButton(QStringLiteral("Play"));
    row->addWidget(box, 1);
    row->addWidget(play);
    form->addRow(QString::fromLatin1(events[event - 1]), row);
    refreshers_.push_back([box, event, this] { box->setCurrentIndex(form_.Sounds.Sounds[event]); });
    // activated is raised by the user's choice and not by setCurrentIndex, so no test of
    // refreshing_ is needed. It also comes when the current item is chosen again, so SoundChosen
    // can be called with an unchanged index.
    connect(box, &QComboBox::activated, this,
            [this, event](int index) { form_.SoundChosen(event, index); });
    connect(play, &QPushButton::clicked, this, [this, event] { form_.PlaySoundOf(event); });
  }
  layout->addWidget(new QLabel(
      QStringLiteral("Sounds are stored in the Sounds folder of the ZOL program folder.")));
  layout->addStretch();
  return group;
}

}  // namespace zol
