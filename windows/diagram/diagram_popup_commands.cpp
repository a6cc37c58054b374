// The pop-up menus of one item and of a selection in design mode: their
// items in order, and what each item does, by caption.
#include <string_view>

#include "windows/diagram/diagram_model.h"

namespace zol {

namespace {

using M = DiagramModel;
using W = DiagramWindowState;

// Run is a plain function pointer, so the lambdas in the table must capture nothing and get the
// model and window as arguments.
struct PopupItem {
  std::string_view Caption;
  void (*Run)(M& model, W& window);
};

// The caption is the key that links a menu entry to its command. An entry renamed in a menu must
// be renamed here too, or choosing it does nothing.
constexpr PopupItem PopupItems[] = {
    {"Properties", [](M& m, W& w) { m.FormDblClick(w); }},
    {"Cut", [](M& m, W& w) { m.CuttoClip(w); }},
    {"Copy", [](M& m, W& w) { m.CopytoClip(w); }},
    {"Move Forward", [](M& m, W& w) { m.MoveInDrawingOrder(w, DrawingOrderMove::Forward); }},
    {"Move to Front", [](M& m, W& w) { m.MoveInDrawingOrder(w, DrawingOrderMove::ToFront); }},
    {"Move Backward", [](M& m, W& w) { m.MoveInDrawingOrder(w, DrawingOrderMove::Backward); }},
    {"Move to Back", [](M& m, W& w) { m.MoveInDrawingOrder(w, DrawingOrderMove::ToBack); }},
    {"Group", [](M& m, W& w) { m.GroupBtnClick(w); }},
    {"Ungroup", [](M& m, W& w) { m.UnGroupBtnClick(w); }},
    {"Add Point", [](M& m, W& w) { m.AddPoint1Click(w); }},
    {"Delete Point", [](M& m, W& w) { m.Deletepoint1Click(w); }},
};

constexpr DiagramPopupEntry ItemMenu[] = {
    {"Properties", true}, {"Cut"},           {"Copy", true},         {"Move Forward"},
    {"Move to Front"},    {"Move Backward"}, {"Move to Back", true}, {"Ungroup", true},
    {"Add Point"},        {"Delete Point"},
};

constexpr DiagramPopupEntry SelectionMenu[] = {
    {"Properties", true},
    {"Cut"},
    {"Copy", true},
    {"Group"},
};

}  // namespace

// The spans refer to constant tables that last for the whole program, so callers may keep them.
// Any other popup value gives an empty span.
std::span<const DiagramPopupEntry> DiagramModel::PopupEntries(DiagramPopup popup) {
  switch (popup) {
    case DiagramPopup::Item: return ItemMenu;
    case DiagramPopup::Selection: return SelectionMenu;
    default: return {};
  }
}

// The match is exact, including case, and an unknown caption is ignored. The loop goes on after a
// match, so captions in the table must stay unique or one choice would run two commands.
void DiagramModel::PopupCommand(DiagramWindowState& window, const std::string& item) {
  for (const PopupItem& popup : PopupItems)
    if (item == popup.Caption) popup.Run(*this, window);
}

}  // namespace zol
