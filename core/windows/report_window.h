// The Report window as the layers below its view call it.
#pragma once

#include <cstdint>
#include <string>

#include "core/windows/window_slots.h"

namespace zol {

class ReportWindow : public WindowModel {
 public:
  static constexpr WindowSlot Slot = ReportWindowSlot;
  // The report's text and its length; empty while there is no report.
  virtual std::string Text() { return {}; }
  virtual std::int32_t TextLength() { return 0; }
  // Brings the report's live fields up to date with the model.
  virtual void RefreshLiveFields() {}
  // Prints the report on the print job's page.
  virtual void Print() {}
  // Hands the edits that the window still holds to the document's report
  // entry; the document writer calls it before writing the entry.
  virtual void StoreReport() {}
};

}  // namespace zol
