// The pictures of the Report window's tool buttons, by the button's name
// ("BoldButton", "SubScriptBtn" ...).  The file and clipboard buttons show
// the main tool bar's pictures of the same commands.
#pragma once

#include <QIcon>
#include <QString>

namespace zol {

QIcon ReportToolIcon(const QString& buttonName);

}  // namespace zol
