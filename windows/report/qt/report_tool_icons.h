// The pictures of the Report window's tool buttons, by the button's name
// ("BoldButton", "SubScriptBtn" ...): the file and print buttons show the
// Diagram buttons' pictures, the others are drawn here.
#pragma once

#include <QIcon>
#include <QString>

namespace zol {

QIcon ReportToolIcon(const QString& buttonName);

}  // namespace zol
