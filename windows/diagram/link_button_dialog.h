// "Link Button Properties": the caption, face, standard icon, place, size
// and name of a link button, and what it links to: a program, a model
// document, a model of the distributable program, a Diagram window, a macro
// or a lookup file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "windows/diagram/button_dialog_fields.h"

namespace zol {

class TDiagLinkButtonDlg : public ButtonDialogFields {
 public:
  static constexpr int DeleteResult = 6;
  // The standard link icons the icon list offers, "0" to "35".
  static constexpr int IconEntries = 36;
  // The entries of the lookup-file list and the patterns they store.
  static const std::vector<std::string>& LookupEntries();
  static const std::vector<std::string>& LookupPatterns();

  // The fields: the kind of link (1 to 6; others mean a new button), its
  // target, the standard icon and the calling plot window.
  std::int32_t ButtonNo = -1;
  std::string FileName;
  std::int32_t BitMapNo = 2;
  std::int32_t PlotWindowNo = -1;

  // The entries of the kinds.
  std::string ExternalEdit;
  std::string OpenZOLEdit = "*.ZOL";
  std::string DistribEdit = "1";
  std::vector<std::string> ChildNameList;
  int ChildIndex = -1;
  bool ChildWindowEnabled = true;
  std::string MacroInfoEdit = "*.EMF : Par1, Par2, ....";
  bool BrowseEMFEnabled = true;
  int LookupFileCB = 0;
  // The icon list, shown unless the face is a picture.
  int ImageBox = 2;
  bool ImageBoxVisible = true;
  bool HideBVisible = true;
  bool DeleteVisible = true;

  void FormActivate();
  // Choosing a kind enables its entries only.
  void KindClick(std::int32_t kind);
  bool KindEnabled(std::int32_t kind) const { return ButtonNo == kind; }
  void FixCaption() override;
  void GlyphIndBChange(std::uint8_t face) override;
  // Browse: the default extension and filter of the kind's open dialog;
  // empty for a kind without one.
  struct BrowseSetup {
    std::string DefaultExt;
    std::string Filter;
  };
  BrowseSetup BrowseFor() const;
  // The file chosen by Browse goes into the kind's entry; its folder is
  // remembered.
  void BrowseChosen(const std::string& fileName);
  bool OKBtnClick() override;
};

}  // namespace zol
