// The grid's in-place editor as the table sees it: the pending edit and its
// commit.
#include <algorithm>

#include "core/number_text.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "tables/table_form.h"

namespace zol {

void RemoveNulChars(std::string& S) { S.erase(std::remove(S.begin(), S.end(), '\0'), S.end()); }

std::string TableForm::GridGetEditText(std::int32_t Col, std::int32_t Row) {
  // An entry that RegisterEdit refused is shown again as typed, so that it can be corrected.
  if (EditErr && Row == EditRow && Col == EditCol) return EditS;
  bool entered = false;
  std::string text;
  GetMyCell(0, Row, 2, entered, text, Col);
  return text;
}

void TableForm::GridSetEditText(std::int32_t Col, std::int32_t Row, const std::string& Value) {
  // Rows after the last run, such as the sum row, take no entry. The text is only kept here;
  // RegisterEdit writes the cell.
  if (Row > TableNR[TN]) return;
  EditS = CutShortString(Value);
  EditRow = Row;
  EditCol = Col;
  const TDataLink* link = theDataLink(Col);
  EditStrVar = link && link->isStrVar;
}

void TableForm::ClearPendingEdit() {
  // EditRow alone tells whether an edit is pending, so EditCol can keep its value.
  EditRow = -1;
  EditS.clear();
  EditStrVar = false;
}

// Returns false only for text that is not a number; the edit then stays pending with EditErr set.
// An empty entry writes UnsetValue and so empties the cell.
bool TableForm::RegisterEdit() {
  EditErr = false;
  if (EditRow <= 0 || EditCol > TableNC[TN]) return true;
  Extended value = UnsetValue;
  if (StrVarType(EditCol)) {
    std::string text = EditS;
    TrimLeft(text);
    if (!text.empty()) value = InternString(text);
  } else {
    std::string text = EditS;
    RemoveBlanks(text);
    RemoveNulChars(text);
    if (!text.empty()) {
      int errorPos = 0;
      value = TextToReal(text, errorPos);
      if (errorPos != 0) {
        PlaySoundNumber(FormatInfo.Sounds[1]);
        Grid.Selection = {EditCol, EditRow, EditCol, EditRow};
        Grid.TopRow = std::min(Grid.TopRow, EditRow);
        Grid.LeftCol = std::min(Grid.LeftCol, EditCol);
        if (Screen) Screen->ShowCell(EditRow, EditCol);
        EditErr = true;
        return false;
      }
    }
    // Retyping what the cell shows keeps it computed.
    bool entered = false;
    std::string shown;
    GetMyCell(0, EditRow, 2, entered, shown, EditCol);
    // A computed 2.34567 may be shown as 2.346; writing that text back would lose digits and mark
    // the cell as entered.
    if (shown == EditS) {
      ClearPendingEdit();
      return true;
    }
  }
  SetmyCell(0, value, TN, EditRow, EditCol, 1);
  ClearPendingEdit();
  return true;
}

}  // namespace zol
