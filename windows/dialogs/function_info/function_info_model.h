// The Function Information dialog (TFuncInfoDlg) without its widgets: the
// browser of every routine an equation can call.  Each mode lists its
// routines: the math functions, the property functions for a chosen
// substance, the library routines and the external routines; the routine
// selected gives an example call that Paste puts into the Equations window.
// The dialog is made once and keeps its lists and choices between showings.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "windows/dialogs/function_info/picture_libraries.h"
#include "windows/dialogs/function_info/property_examples.h"
#include "windows/dialogs/function_info/table_libraries.h"

namespace zol {

enum FunctionInfoMode : int {
  NoMode = 0,
  MathMode = 1,
  FluidMode = 2,
  LibraryMode = 3,
  ExternalMode = 4,
  SolidLiquidMode = 5,
  PictureMode = 6,
};

// Outline data above this names a Module: 750 plus its block's position.
inline constexpr std::int32_t ModuleDataBase = 750;

struct FunctionInfoItem {
  std::string text;
  std::int32_t data = 0;
};

// One item of the outline of modes 3 and 4, in display order: a top-level
// node, then its children.
struct OutlineItem {
  std::string text;
  std::int32_t data = 0;  // below 0: a library's help file
  bool topLevel = true;
  bool operator==(const OutlineItem&) const = default;
};

// Which controls a mode shows.
struct FunctionInfoControls {
  bool listBox1 = true;
  bool listBox2 = false;
  bool kindGroup = false;
  bool independentBox = false;
  bool indexEdit = false;
  bool outline = false;
  bool fluidInfo = false;
  bool view = false;
  bool helpEnabled = true;
  bool viewEnabled = false;
  bool solidLiqIndex = false;  // the material category box
  bool picGroup = false;       // a picture library's page
  bool gridGroup = false;      // a table library's page
  bool listFuncHelp = false;   // the table library's Help
  bool indexBtn = false;
  bool autoLoad = false;
  bool autoLoadEnabled = false;
  std::string fluidInfoCaption = "Fluid Info";
};

class FunctionInfoForm {
 public:
  static constexpr const char* Caption = "Function Information";
  static constexpr int HelpContext = 36;
  static constexpr const char* KindCaptions[] = {"Real fluids", "Ideal gases", "AirH2O", "NASA",
                                                 "Brines"};

  // Creation: whether a library manager file and the solid-liquid property
  // folder exist.
  FunctionInfoForm();

  // Each showing begins with FormActivate and ends with FormDeactivate.
  void FormActivate();
  void FormDeactivate();

  // The mode radios.
  void MathfunctionsClick();
  void ThermoFunctionsClick();
  void UserlibraryClick();
  void ExternalfunctionsClick();
  // Solid-liquid properties: the property list and the materials that
  // hold the chosen property.
  void SolidLiquidRBClick();
  // A category of the material box (index into SolidLiquidCategories).
  void SolidLiqIndexChange(int index);

  // Picture and table libraries.
  void PicLibRBClick();
  void PicLibBoxChange(int index);
  void PicLibSubMenuBoxChange(int index);
  void PicLibScrollChange(int position);
  // View: the listing of the entry's library file; Info and Index: its help
  // (Index at the help's index page); ID4: the link of the fourth ID line.
  void ViewPicLibClick() const;
  void HelpPicLibClick(bool index) const;
  void ID4Click() const;
  // A click in the table library's grid.
  void GridListClick(int row);
  // Auto Load: shown with a library manager, usable where settings may be
  // written.
  void SetAutoLoadBtn();
  // The library manager closed with OK: its choices are applied and the
  // library routines listed anew.
  void AutoLoadBtnClick();
  // A kind radio of the fluid-properties mode.
  void KindClick(SubstanceKind kind);

  // Selections and boxes; each ends with SetExample.
  void ListBox1Click(int index);
  void ListBox2Click(int index);
  void Outline1Click(int index);
  void IPBox1Change(int index);
  void IPBox2Change(int index);
  void IndexEditChange(const std::string& text);
  void SetExample();

  // Paste: the example goes into the Equations window at its caret.
  void PasteClick() const;
  // Function Info: the help of the selection.
  void HelpBtnClick() const;
  // View Code: the listing of the selected routine's library.
  void ViewClick() const;
  // Fluid Info: information on the substance.
  void FluidInfoClick();

  int CurrentButton = NoMode;
  SubstanceKind Kind = SubstanceKind::RealFluids;
  std::vector<FunctionInfoItem> ListBox1;
  std::vector<FunctionInfoItem> ListBox2;
  int ListBox1Index = -1;
  int ListBox2Index = -1;
  std::vector<OutlineItem> Outline1;
  int Outline1Index = -1;
  IndependentProperties Boxes;
  std::string IndexEdit = "[1]";
  std::string Example;
  std::string ViewFileName;
  FunctionInfoControls Controls;
  bool UserlibraryEnabled = false;
  bool ExternalfunctionsEnabled = false;
  // Found at creation.
  bool HasLibraryManager = false;
  bool SolidLiquidAvailable = false;
  // Mode 5: the lines of the property list and the category chosen.
  std::vector<std::string> SolidLiquidLines;
  int SolidLiqIndex = 0;
  int SolidSubstanceNo = 0;

  // Mode 6: the libraries found (PicLibBox and PicDirList), the one chosen
  // and its page.
  std::vector<TocLibrary> PicLibBox;
  int PicLibIndex = -1;
  PictureLibrary Pictures;  // PicLibList and the submenus of a picture library
  int PicLibSubMenuIndex = 0;
  int PicLibScrollPosition = 0;
  int PicLibScrollMax = 0;
  bool PicLibScrollVisible = false;
  std::string PicGroupCaption;
  std::string PictureFile;  // empty: no picture shown
  std::string GridGroupCaption;
  TableLibraryGrid Grid;

  // Per mode (1 to 6), the selected position of its list; -1 none.
  std::array<int, 7> SelectedFuncNo{};
  int SubstanceNo = 0;
  std::int32_t NZOLFunc = 0;
  int FluidType = 0;
  int PropFuncIndex = 0;  // the property function selected, 1 to 38

  // The data of the selected outline item; 0 when none is selected.
  std::int32_t SelectedOutlineData() const;

 private:
  void UpdateIndependentProperties();
  void SelectInList(std::vector<FunctionInfoItem>& list, int& index, int wanted);
  void EnableOutlineButtons();
  std::string LibraryExample(std::int32_t d);
  void BuildMaterialList();
  void LoadPicLibList();
  const TPicInfo* ShownPicture() const;
  std::string SolidLiquidHelpPath() const;
  // False when the routine failed (the error was shown) or none has d.
  bool ExternalExample(std::int32_t d, std::string& example);
  void ShowHelpFile(const std::string& file, const std::string& topic, bool libraryFile) const;

  // The help files the outline's library nodes name, by minus their data.
  std::vector<std::string> helpFiles_;
};

}  // namespace zol
