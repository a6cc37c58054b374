/*
 * Shows the tab stop dialog and applies its result to the editor's paragraph format. The widgets
 * keep no state of their own: a handler changes the model, then Show redraws the widgets from it.
 * RunSetTabsDialog converts the stops to points for the model and, on OK only, back to pixels.
 */
#include "windows/report/qt/set_tabs_form.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <cmath>

#include "core/qt/rich_text_document.h"
#include "core/qt/rich_text_edit.h"

#include "platform/qt/qt_text.h"

namespace zol {

TSetTabsForm::TSetTabsForm(TSetTabsDlg& model, QWidget* parent)
    : TDlgForm(0, parent), model_(model) {
  setWindowTitle(QStringLiteral("Set Tab Positions"));
  auto* layout = new QGridLayout(this);
  ListBox1 = new QListWidget;
  Edit1 = new QLineEdit;
  Units = new QPushButton;
  Units->setFlat(true);
  AddButton = new QPushButton(QStringLiteral("Add"));
  RemoveButton = new QPushButton(QStringLiteral("Remove"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  layout->addWidget(Edit1, 0, 0);
  layout->addWidget(Units, 0, 1);
  layout->addWidget(ListBox1, 1, 0, 3, 1);
  layout->addWidget(AddButton, 1, 1);
  layout->addWidget(RemoveButton, 2, 1);
  layout->addWidget(buttons, 4, 0, 1, 2);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(Units, &QPushButton::clicked, this, [this] {
    model_.ToggleUnits();
    Show();
  });
  connect(Edit1, &QLineEdit::textEdited, this, [this](const QString& text) {
    model_.Edit = FromQString(text);
    Show();
  });
  connect(AddButton, &QPushButton::clicked, this, [this] {
    model_.Add();
    Show();
  });
  connect(RemoveButton, &QPushButton::clicked, this, [this] {
    model_.Remove();
    Show();
  });
  // Show is not called here, since it would clear and refill the list from within the list's own
  // signal.
  connect(ListBox1, &QListWidget::currentRowChanged, this, [this](int row) {
    model_.Selected = row;
    RemoveButton->setEnabled(model_.RemoveEnabled());
  });
  Show();
}

void TSetTabsForm::Show() {
  // Clearing the list would otherwise report row -1 and overwrite model_.Selected before it is
  // used below.
  const QSignalBlocker blocker(ListBox1);
  ListBox1->clear();
  for (const std::string& item : model_.Items) ListBox1->addItem(ToQString(item));
  ListBox1->setCurrentRow(model_.Selected);
  // Show runs at each keystroke, and setText would send the caret to the end, so equal text is
  // left alone.
  if (Edit1->text() != ToQString(model_.Edit)) Edit1->setText(ToQString(model_.Edit));
  Units->setText(QString(model_.UnitText()));
  AddButton->setEnabled(model_.AddEnabled());
  RemoveButton->setEnabled(model_.RemoveEnabled());
}

void RunSetTabsDialog(RichTextEdit& RTF, QWidget* parent) {
  QTextCursor cursor = RTF.textCursor();
  QTextBlockFormat block = cursor.blockFormat();
  // The model works in whole points. With 15 twips to a pixel and 20 to a point, a stop at 48
  // pixels becomes 720 / 20 = 36.
  std::vector<std::int32_t> points;
  for (const QTextOption::Tab& tab : block.tabPositions())
    points.push_back(
        static_cast<std::int32_t>(std::lround(tab.position * TwipsPerPixel / TwipsPerPoint)));
  // Declared before the dialog, which refers to it until destroyed.
  TSetTabsDlg model(points);
  TSetTabsForm dialog(model, parent);
  if (dialog.exec() != QDialog::Accepted) return;
  QList<QTextOption::Tab> tabs;
  for (const std::int32_t stop : model.StopsInPoints())
    tabs.append(QTextOption::Tab(stop * TwipsPerPoint / TwipsPerPixel, QTextOption::LeftTab));
  // The format is a copy, so the stops reach the document only through setBlockFormat; its other
  // properties go back as they were read.
  block.setTabPositions(tabs);
  cursor.setBlockFormat(block);
}

}  // namespace zol
