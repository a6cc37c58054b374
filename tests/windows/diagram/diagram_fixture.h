// A Diagram model in slot 6 over a main block of named variables, drawing
// on the recording canvas (6 pixels a byte, 10 pixels high).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/model.h"
#include "compiler/variables.h"
#include "core/model_status.h"
#include "diagram/diagram_input_lines.h"
#include "diagram/diagram_items.h"
#include "plot/diagram_objects.h"
#include "plot/recording_canvas.h"
#include "windows/diagram/diagram_hit_test.h"
#include "windows/diagram/diagram_model.h"
#include "windows/diagram/diagram_shell.h"

namespace zol::test {

// The recorded lines hold that line.
inline bool ContainsLine(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A main-block variable with a value, units and in use; answers its number.
inline SmallInt AddMainVariable(const std::string& name, Extended value,
                                const std::string& units = "") {
  CreateVariable(name);
  VariableRec& var = *MainBlock->Variable[MainBlock->NVars];
  var.Value = value;
  var.Units = units;
  var.InUse = 1;
  return MainBlock->NVars;
}

// A shown text item of window windowNo appended to the items.
inline DiagramTextRec& AddTextItem(DiagTextType type, const std::string& text, SmallInt varNo = 0,
                                   SmallInt windowNo = 0) {
  auto item = std::make_unique<DiagramTextRec>();
  item->TextType = type;
  item->SetText(text);
  item->VarNo = varNo;
  item->WindowNo = windowNo;
  item->Hidden = false;
  Diagram.TextList.push_back(std::move(item));
  return *Diagram.TextList.back();
}

// A graphic object of window windowNo, drawn with line style 1, appended
// to the objects.
inline PlotObjectRec& AddObjectItem(PlotObjecttype type, SmallRect rect, SmallInt windowNo = 0) {
  auto object = std::make_unique<PlotObjectRec>();
  object->ObjectType = type;
  object->theRect = rect;
  object->LineNo = 1;
  object->WindowNo = windowNo;
  DiagramObjects.ObjectList.push_back(std::move(object));
  return *DiagramObjects.ObjectList.back();
}

// A button of the main window at the stored place (left, top), not
// scrolled, appended to the buttons.
inline DiagramButtonRec& AddButtonItem(TButtonType type, std::int32_t left, std::int32_t top,
                                       std::int32_t width, std::int32_t height) {
  auto& button = *Diagram.ButtonList.emplace_back(std::make_unique<DiagramButtonRec>());
  button.ButtonType = type;
  button.HoldLeft = button.Left = left;
  button.HoldTop = button.Top = top;
  button.Width = width;
  button.Height = height;
  return button;
}

// A poly-line through the points (a polygon unless open), appended to the
// objects with its bounding rectangle.
inline PlotObjectRec& AddPolyLineItem(const std::vector<PlotPoint>& points, bool open) {
  PlotObjectRec& object = AddObjectItem(PlotObjecttype::PPolyLine, {});
  object.SingleArrow = open;
  object.Pts.emplace();
  for (std::size_t i = 0; i < points.size(); ++i) (*object.Pts)[i] = points[i];
  object.NPts = static_cast<SmallInt>(points.size());
  SetPolyLineRect(object);
  return object;
}

// The statements the Diagram input lines collect now.
inline std::vector<std::string> CollectedStatements() {
  struct : DiagramStringInputs {
    void StringVariableSet(std::int32_t) override {}
  } strings;
  CollectDiagramInputs(strings);
  std::vector<std::string> statements;
  for (const auto& line : DiagramInputLines) statements.push_back(line.Statement);
  return statements;
}

// The main window's calls that the Diagram makes, in order.
struct RecordingShell : DiagramShell {
  std::vector<std::string> calls;
  void DoDiagramUpdate() override { calls.push_back("update"); }
  void CheckShowWindow() override { calls.push_back("show"); }
};

class DiagramFixture : public ::testing::Test {
 protected:
  DiagramModel model;
  RecordingCanvas canvas;

  void SetUp() override {
    SetWindow<DiagramWindow>(&model);
    BlockList.clear();
    CreateMainBlock();
  }
  void TearDown() override { SetWindow<DiagramWindow>(nullptr); }

  SmallInt AddVariable(const std::string& name, Extended value, const std::string& units = "") {
    return AddMainVariable(name, value, units);
  }
  DiagramTextRec& AddText(DiagTextType type, const std::string& text, SmallInt varNo = 0,
                          SmallInt windowNo = 0) {
    return AddTextItem(type, text, varNo, windowNo);
  }

  DiagramWindowState& Main() { return model.MainWindow(); }
  void UseMode(DiagramWindowState& window) {
    if (window.ToolBarVisible) model.HideorShowToolBar(window);
  }

  // The text lines the canvas recorded, and the recording emptied.
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const std::string& line : canvas.Lines)
      if (line.rfind("text ", 0) == 0) texts.push_back(line);
    canvas.Lines.clear();
    return texts;
  }
  std::vector<std::string> Painted(DiagramWindowState& window, PaintKeys keys = {}) {
    canvas.Lines.clear();
    model.FormPaint(window, canvas, keys);
    return canvas.Lines;
  }
};

}  // namespace zol::test
