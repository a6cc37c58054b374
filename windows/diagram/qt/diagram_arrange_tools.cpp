// The tools that arrange what a diagram window holds: Group, Ungroup and
// the grid toggle, in a row of their own; with Align they are enabled as
// the model's selection allows.
#include <QGridLayout>
#include <QToolButton>

#include "windows/diagram/qt/diagram_form.h"

namespace zol {

void TDiagramForm::BuildArrangeTools(QGridLayout* tools) {
  const int row = tools->rowCount();
  int column = 0;
  const auto tool = [&](const char* letters, const char* hint) {
    auto* button = new QToolButton;
    button->setText(QString::fromLatin1(letters));
    button->setToolTip(QString::fromLatin1(hint));
    button->setFixedSize(22, 22);
    tools->addWidget(button, row, column++);
    return button;
  };
  groupTool_ = tool("G", "Group");
  connect(groupTool_, &QToolButton::clicked, this, [this] { model_.GroupBtnClick(*state_); });
  ungroupTool_ = tool("U", "Ungroup");
  connect(ungroupTool_, &QToolButton::clicked, this, [this] { model_.UnGroupBtnClick(*state_); });
  gridTool_ = tool("#", "Draw grid");
  gridTool_->setCheckable(true);
  connect(gridTool_, &QToolButton::clicked, this,
          [this](bool down) { model_.DrawGridBClick(*state_, down); });
}

void TDiagramForm::FollowArrangeTools() {
  // The model may ask for a refresh while the window is being built.
  if (gridTool_ == nullptr) return;
  const DiagramWindowState& state = *state_;
  alignTool_->setEnabled(state.AlignToolEnabled);
  groupTool_->setEnabled(state.GroupToolEnabled);
  ungroupTool_->setEnabled(state.UngroupToolEnabled);
  gridTool_->setChecked(state.Record->DrawGrid);
}

}  // namespace zol
