#include "windows/equations/qt/equation_form.h"

#include <algorithm>

#include "core/equations_text.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "platform/codepage.h"

namespace zol {

TEquationForm::TEquationForm(QWidget* parent)
    : TGForm(EquationsWindowSlot + 1, QStringLiteral("Equations Window"), parent),
      editor_(new QPlainTextEdit(this)) {
  setWidget(editor_);
  SetModel(model_);
  connect(editor_, &QPlainTextEdit::textChanged, this, [this] { TextEdited(); });
}

void TEquationForm::ShowEquationsText() {
  std::string text = EquationsText;
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  filling_ = true;
  editor_->setPlainText(QString::fromStdString(Cp1252ToUtf8(text)));
  filling_ = false;
}

void TEquationForm::ClearEditor() {
  filling_ = true;
  editor_->clear();
  filling_ = false;
}

void TEquationForm::TextEdited() {
  if (filling_) return;
  // The program holds the text with CR LF line breaks.
  std::string text = Utf8ToCp1252(editor_->toPlainText().toStdString());
  std::string withBreaks;
  for (char c : text) {
    if (c == '\n') withBreaks += '\r';
    withBreaks += c;
  }
  EquationsText = withBreaks;
  ModelCompiled = false;
  DocumentSaved = false;
}

}  // namespace zol
