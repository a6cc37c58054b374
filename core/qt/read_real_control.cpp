/*
 * Leaves parsing and the range check to ReadRealFromText; only a rejected entry touches the field,
 * so on false the caller can keep its dialog open for retyping.
 */
#include "core/qt/read_real_control.h"

#include <QLineEdit>

#include "core/number_text.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "platform/qt/qt_text.h"

namespace zol {

bool ReadRealFromControl(QLineEdit* control, Extended low, Extended high, int kind,
                         Extended& value) {
  std::string text = FromQString(control->text());
  if (ReadRealFromText(text, low, high, kind, value)) return true;
  PlaySoundNumber(FormatInfo.Sounds[1]);
  control->setFocus();
  control->selectAll();
  return false;
}

}  // namespace zol
