// The poly-line dialog on screen: the line, the smoothing or the fill, the
// place of the figure, and the shared groups.
#pragma once

#include "windows/plot/polyline_dialog.h"
#include "windows/plot/qt/object_dialog_view.h"

namespace zol {

class TPolyLineDlg : public ObjectDialogView {
 public:
  // The model is activated here.
  explicit TPolyLineDlg(PolyLineDialog& model, QWidget* parent = nullptr);

  QGroupBox *GridLineBox, *FillBox, *BoundsG;
  ColorBoxButton *LineColorBox, *FillColorBox;
  QComboBox *LineBox, *FillStyleBox;
  QCheckBox *SmoothBox, *TransparentCB;
  QLineEdit *LeftE, *TopE;
  QLabel *LineColorLabel, *FillColorLabel, *LineTypeLabel, *FillTypeLabel, *LeftLabel, *TopLabel;

 protected:
  void ReadControls() override;

 private:
  void Load();
  PolyLineDialog& model_;
};

}  // namespace zol
