/*
 * Builds the report dialog's widgets in code and moves values between them and LatexDialogModel,
 * which makes the decisions. The constructor creates and lays out the controls, opens the model,
 * shows its options and connects the signals last. A click on a group title, a unit panel, Browse,
 * Setup, "Landscape" or "Create PDF document" runs through Act: the controls are read into the
 * model, the model acts, and the controls are filled again. Create reads the controls itself and
 * closes the dialog when the model reports success; Cancel ends in reject, which lets the model
 * take its changes back first.
 */
#include "windows/dialogs/latex_report/qt/latex_dialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

#include "core/help_topic.h"
#include "platform/qt/qt_text.h"
#include "windows/dialogs/print/qt/print_select_dialog.h"

namespace zol {

namespace {

// The range also guards the model: QSpinBox clamps a value set outside it, so a stored font size
// of 14 in a 10 to 12 box shows 12, and TakeOptions then reads 12 back.
QSpinBox* Spin(int low, int high, QWidget* parent) {
  auto* spin = new QSpinBox(parent);
  spin->setRange(low, high);
  return spin;
}

// A flat button that reads as a label: a group's title or a unit panel.
QPushButton* FlatButton(QWidget* parent) {
  auto* button = new QPushButton(parent);
  button->setFlat(true);
  button->setStyleSheet(QStringLiteral("text-align: left; font-weight: bold;"));
  // A group that cannot be reported shows its title grey.
  QPalette palette = button->palette();
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
  button->setPalette(palette);
  return button;
}

// No validator is set, so the model receives widths and margins as the text that was typed and has
// to cope with text that is not a number.
QLineEdit* Edit(QWidget* parent, int width = 60) {
  auto* edit = new QLineEdit(parent);
  edit->setFixedWidth(width);
  return edit;
}

// Adding the widgets to the layout makes the row their parent, whatever parent they were created
// with. The stretch at the end keeps them together at the left.
QWidget* Row(QWidget* parent, std::initializer_list<QWidget*> widgets) {
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  for (QWidget* widget : widgets) layout->addWidget(widget);
  layout->addStretch();
  return row;
}

}  // namespace

TMakeLatexDlg::TMakeLatexDlg(const std::string& modelFileName, QWidget* parent)
    : TDlgForm(LatexHelpTopic, parent) {
  setWindowTitle(QStringLiteral("Create LaTeX/PDF Report"));
  // The title button goes into each group's layout first, so whatever add appends later stands
  // below it. The frame itself has no title text, because the caption must be clickable.
  for (int g = 0; g < LatexGroupCount; ++g) {
    Groups[static_cast<std::size_t>(g)] = new QGroupBox(this);
    GroupTitles[static_cast<std::size_t>(g)] = FlatButton(Groups[static_cast<std::size_t>(g)]);
    auto* layout = new QVBoxLayout(Groups[static_cast<std::size_t>(g)]);
    layout->setSpacing(2);
    layout->addWidget(GroupTitles[static_cast<std::size_t>(g)]);
  }
  const auto group = [this](LatexGroup g) { return Groups[static_cast<std::size_t>(g)]; };
  // Appends below what the group already holds, so the order of the add calls is the order on
  // screen.
  const auto add = [&group](LatexGroup g, QWidget* widget) {
    group(g)->layout()->addWidget(widget);
  };
  const auto label = [this](const char* text) { return new QLabel(QString::fromUtf8(text), this); };

  // This text is a placeholder: ShowOptions replaces it with the model's file name before the
  // constructor ends.
  LatexFNE = new QLineEdit(QStringLiteral("ZOLLatex.tex"), this);
  Browse = new QPushButton(QStringLiteral("Browse"), this);
  TitleE = new QLineEdit(this);

  DiagramWidthE = Edit(this);
  inCmPDiag = FlatButton(this);
  add(LatexDiagramGroup, Row(this, {label("Diagram width"), DiagramWidthE, inCmPDiag}));

  LineNumbersCB = new QCheckBox(QStringLiteral("Include line numbers"), this);
  NoMultipleCB = new QCheckBox(QStringLiteral("One equation per line"), this);
  CommentsSeparateCB = new QCheckBox(QStringLiteral("Comments on new line"), this);
  LeftJB = new QRadioButton(QStringLiteral("Left "), this);
  CenterJB = new QRadioButton(QStringLiteral("Center"), this);
  for (QWidget* widget : {static_cast<QWidget*>(LineNumbersCB), static_cast<QWidget*>(NoMultipleCB),
                          static_cast<QWidget*>(CommentsSeparateCB)})
    add(LatexEquationsGroup, widget);
  // Qt makes radio buttons with the same parent exclusive. Row gives these two a parent of their
  // own, so choosing one clears the other without a button group.
  add(LatexEquationsGroup, Row(this, {label("Justification"), LeftJB, CenterJB}));

  // The solution allows up to 8 columns, the four kinds of tables up to 20. The limits must cover
  // what the model may hold, since a larger stored number would be cut to the limit on the first
  // showing.
  NSolnCols = Spin(1, 8, this);
  NArrayCols = Spin(1, 20, this);
  NParTableCols = Spin(1, 20, this);
  NIntegralCols = Spin(1, 20, this);
  NLookupCols = Spin(1, 20, this);
  add(LatexSolutionGroup, Row(this, {label("Number of columns"), NSolnCols}));
  add(LatexArraysGroup, Row(this, {label("Number of columns"), NArrayCols}));
  add(LatexParametricGroup, Row(this, {label("Number of columns"), NParTableCols}));
  add(LatexIntegralGroup, Row(this, {label("Number of columns"), NIntegralCols}));
  add(LatexLookupGroup, Row(this, {label("Number of columns"), NLookupCols}));

  PlotWidthE = Edit(this);
  incmPPlot = FlatButton(this);
  add(LatexPlotsGroup, Row(this, {label("Width of plots"), PlotWidthE, incmPPlot}));

  // These controls get their box as parent at once, while the labels start as children of the
  // dialog and move into the box when the grid takes them.
  auto* settings = new QGroupBox(QStringLiteral("Document Settings"), this);
  FontSizeV = Spin(10, 12, settings);
  JPGQual = Spin(1, 99, settings);
  PageNoCB = new QCheckBox(QStringLiteral("Number pages"), settings);
  ColorCB = new QCheckBox(QStringLiteral("Color"), settings);
  auto* settingsLayout = new QGridLayout(settings);
  settingsLayout->addWidget(label("Font size"), 0, 0);
  settingsLayout->addWidget(FontSizeV, 0, 1);
  settingsLayout->addWidget(PageNoCB, 0, 2);
  settingsLayout->addWidget(label("JPG quality"), 1, 0);
  settingsLayout->addWidget(JPGQual, 1, 1);
  settingsLayout->addWidget(ColorCB, 1, 2);

  auto* margins = new QGroupBox(QStringLiteral("Margins"), this);
  TextWidthE = Edit(margins);
  TextHeightE = Edit(margins);
  LeftMarginE = Edit(margins);
  TopMarginE = Edit(margins);
  incmP = FlatButton(margins);
  LandScapeCB = new QCheckBox(QStringLiteral("Landscape"), margins);
  auto* marginsLayout = new QGridLayout(margins);
  marginsLayout->addWidget(label("Text width"), 0, 0);
  marginsLayout->addWidget(TextWidthE, 0, 1);
  marginsLayout->addWidget(label("Text height"), 0, 2);
  marginsLayout->addWidget(TextHeightE, 0, 3);
  marginsLayout->addWidget(label("Left margin"), 1, 0);
  marginsLayout->addWidget(LeftMarginE, 1, 1);
  marginsLayout->addWidget(label("Top margin"), 1, 2);
  marginsLayout->addWidget(TopMarginE, 1, 3);
  marginsLayout->addWidget(incmP, 2, 0);
  // The check box spans the three columns beside the unit button, so its text does not widen the
  // column of the edits.
  marginsLayout->addWidget(LandScapeCB, 2, 1, 1, 3);

  auto* pdf = new QGroupBox(QStringLiteral("PDFLaTeX"), this);
  doPDFCB = new QCheckBox(QStringLiteral("Create PDF document"), pdf);
  ShowPDFCB = new QCheckBox(QStringLiteral("Display PDF document"), pdf);
  DeleteTEXCB = new QCheckBox(QStringLiteral("Delete TEX and JPG files"), pdf);
  ConfigureB = new QPushButton(QStringLiteral("Setup"), pdf);
  auto* pdfLayout = new QGridLayout(pdf);
  pdfLayout->addWidget(doPDFCB, 0, 0);
  pdfLayout->addWidget(ConfigureB, 0, 1);
  pdfLayout->addWidget(ShowPDFCB, 1, 0);
  pdfLayout->addWidget(DeleteTEXCB, 2, 0);

  CreateB = new QPushButton(QStringLiteral("Create"), this);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  HelpBtn = new QPushButton(QStringLiteral("Help"), this);
  CreateB->setDefault(true);

  auto* file = new QGridLayout;
  file->addWidget(label("File Name"), 0, 0);
  file->addWidget(LatexFNE, 0, 1);
  file->addWidget(Browse, 0, 2);
  file->addWidget(label("Title"), 1, 0);
  file->addWidget(TitleE, 1, 1, 1, 2);
  auto* left = new QVBoxLayout;
  for (LatexGroup g : {LatexEquationsGroup, LatexSolutionGroup, LatexArraysGroup,
                       LatexParametricGroup, LatexIntegralGroup, LatexLookupGroup})
    left->addWidget(group(g));
  left->addStretch();
  // The report group receives no control from add, so its title button is its whole content.
  auto* right = new QVBoxLayout;
  for (LatexGroup g : {LatexDiagramGroup, LatexPlotsGroup, LatexReportGroup})
    right->addWidget(group(g));
  right->addWidget(settings);
  right->addWidget(margins);
  right->addWidget(pdf);
  right->addStretch();
  auto* columns = new QHBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* button : {CreateB, CancelBtn, HelpBtn}) buttons->addWidget(button);
  // Installing the outer layout on the dialog places the nested layouts and gives their widgets
  // the right parents, so it comes after the columns and buttons are put together.
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(file);
  layout->addLayout(columns);
  layout->addLayout(buttons);
  KeepContentSize(*this);

  // The model must be open before its options are shown; otherwise the controls would show the
  // defaults, and the first Act would read those back as the user's choice.
  Model.Open(modelFileName);
  ShowOptions();

  // The selection is passed by reference and edited in place by a modal dialog, so the model finds
  // the new choice in its own object when exec returns. The dialog's result is not needed for
  // that.
  const auto choose = [this](PrintSelection& selection) {
    TPrintSelectDlg dialog(selection, this);
    dialog.exec();
  };
  // The slot keeps copies of g and choose, since both are locals that are gone when a click
  // arrives. The inner lambda may capture by reference because Act runs it before returning.
  for (int g = 0; g < LatexGroupCount; ++g)
    connect(GroupTitles[static_cast<std::size_t>(g)], &QPushButton::clicked, this,
            [this, g, choose] { Act([&] { Model.Click(static_cast<LatexGroup>(g), choose); }); });
  connect(incmP, &QPushButton::clicked, this,
          [this] { Act([this] { Model.SwitchMarginUnit(); }); });
  connect(incmPPlot, &QPushButton::clicked, this,
          [this] { Act([this] { Model.SwitchPlotWidthUnit(); }); });
  connect(inCmPDiag, &QPushButton::clicked, this,
          [this] { Act([this] { Model.SwitchDiagramWidthUnit(); }); });
  // Qt emits clicked for a user's click but not for setChecked, so ShowOptions can set the boxes
  // inside Act without starting the handler again. The box has already changed when the signal
  // comes, so TakeOptions stores the new state before the model is told of it.
  connect(LandScapeCB, &QCheckBox::clicked, this,
          [this](bool checked) { Act([this, checked] { Model.LandscapeClicked(checked); }); });
  connect(doPDFCB, &QCheckBox::clicked, this,
          [this](bool checked) { Act([this, checked] { Model.PdfClicked(checked); }); });
  connect(Browse, &QPushButton::clicked, this, [this] { Act([this] { Model.Browse(); }); });
  connect(ConfigureB, &QPushButton::clicked, this, [this] { Act([this] { Model.Setup(); }); });
  // Create bypasses Act, because it may close the dialog and needs the wait cursor around the
  // model's work.
  connect(CreateB, &QPushButton::clicked, this, [this] { CreateBClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { reject(); });
  connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpTopic(LatexHelpTopic); });
}

// Fills the controls from the model. Besides the options it shows what the user cannot edit
// directly: group captions, enabled states and the unit names. It must run after each model
// action, since one click may change several of these.
void TMakeLatexDlg::ShowOptions() {
  const LatexReportOptions& o = Model.Options;
  for (int g = 0; g < LatexGroupCount; ++g) {
    const LatexGroupFacts& facts = Model.Groups[static_cast<std::size_t>(g)];
    GroupTitles[static_cast<std::size_t>(g)]->setText(ToQString(facts.Caption));
    Groups[static_cast<std::size_t>(g)]->setEnabled(facts.Enabled);
  }
  LatexFNE->setText(ToQString(o.LatexFileName));
  TitleE->setText(ToQString(o.Title));
  DiagramWidthE->setText(ToQString(o.DiagramWidth));
  inCmPDiag->setText(ToQString(o.DiagramWidthUnit));
  LineNumbersCB->setChecked(o.HasEquationNumber);
  NoMultipleCB->setChecked(o.OneEquationperLine);
  CommentsSeparateCB->setChecked(o.CommentsSeparate);
  LeftJB->setChecked(o.LeftJustified);
  // Both buttons need setting. Qt ignores unchecking the checked button of an exclusive pair, so
  // going from left to centre works through this line, which checks the centre button and thereby
  // clears the left one.
  CenterJB->setChecked(!o.LeftJustified);
  NSolnCols->setValue(o.NSolnCols);
  NArrayCols->setValue(o.NArrayCols);
  NParTableCols->setValue(o.NParTableCols);
  NIntegralCols->setValue(o.NIntegralCols);
  NLookupCols->setValue(o.NLookupCols);
  PlotWidthE->setText(ToQString(o.PlotWidth));
  incmPPlot->setText(ToQString(o.PlotWidthUnit));
  FontSizeV->setValue(o.FontSize);
  JPGQual->setValue(o.JPGQuality);
  PageNoCB->setChecked(o.PageNumbers);
  ColorCB->setChecked(o.doColor);
  TextWidthE->setText(ToQString(o.TextWidth));
  TextHeightE->setText(ToQString(o.TextHeight));
  LeftMarginE->setText(ToQString(o.LeftMargin));
  TopMarginE->setText(ToQString(o.TopMargin));
  incmP->setText(ToQString(o.MarginUnit));
  LandScapeCB->setChecked(o.LandScape);
  doPDFCB->setChecked(o.doPDF);
  ShowPDFCB->setChecked(o.ShowPDF);
  // The check mark and the enabled state are separate, so a disabled box can still show the stored
  // choice.
  ShowPDFCB->setEnabled(Model.ShowPdfEnabled);
  DeleteTEXCB->setChecked(o.DeleteTEX);
}

// The reverse of ShowOptions, except for the three units. Those stand on buttons and change
// through the model's switch methods, so there is nothing to read back. A new editable option
// needs a line in both methods, or Act would overwrite what the user entered with the model's old
// value.
void TMakeLatexDlg::TakeOptions() {
  LatexReportOptions& o = Model.Options;
  o.LatexFileName = FromQString(LatexFNE->text());
  o.Title = FromQString(TitleE->text());
  o.DiagramWidth = FromQString(DiagramWidthE->text());
  o.HasEquationNumber = LineNumbersCB->isChecked();
  o.OneEquationperLine = NoMultipleCB->isChecked();
  o.CommentsSeparate = CommentsSeparateCB->isChecked();
  // One button is enough, since the other is its opposite.
  o.LeftJustified = LeftJB->isChecked();
  o.NSolnCols = NSolnCols->value();
  o.NArrayCols = NArrayCols->value();
  o.NParTableCols = NParTableCols->value();
  o.NIntegralCols = NIntegralCols->value();
  o.NLookupCols = NLookupCols->value();
  o.PlotWidth = FromQString(PlotWidthE->text());
  o.FontSize = FontSizeV->value();
  o.JPGQuality = JPGQual->value();
  o.PageNumbers = PageNoCB->isChecked();
  o.doColor = ColorCB->isChecked();
  o.TextWidth = FromQString(TextWidthE->text());
  o.TextHeight = FromQString(TextHeightE->text());
  o.LeftMargin = FromQString(LeftMarginE->text());
  o.TopMargin = FromQString(TopMarginE->text());
  o.LandScape = LandScapeCB->isChecked();
  o.doPDF = doPDFCB->isChecked();
  o.ShowPDF = ShowPDFCB->isChecked();
  o.DeleteTEX = DeleteTEXCB->isChecked();
}

// Reads the controls, then lets the model write the report. On failure the dialog stays open with
// the entries as they were.
void TMakeLatexDlg::CreateBClick() {
  TakeOptions();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool done = Model.Create();
  // Override cursors form a stack, so this call must match the one above on both outcomes; it
  // therefore stands before the test of the result.
  QApplication::restoreOverrideCursor();
  if (!done) return;
  if (!Model.PdfToShow.empty())
    QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(Model.PdfToShow)));
  // Closes without passing through reject, so the model's Cancel does not undo the choices just
  // used.
  accept();
}

// The model gives back the tables' and plots' earlier choice before the base class closes the
// dialog.
void TMakeLatexDlg::reject() {
  Model.Cancel();
  TDlgForm::reject();
}

}  // namespace zol
