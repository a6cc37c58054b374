/*
 * Builds the tool bar from the ToolButtons table and draws its icons in code, without image files.
 * The constructor turns each table row into an action and stores it in buttons_ under the button's
 * enum value; Apply later finds the actions there to enable, hide or redraw them. A click goes out
 * through the run callback, so the bar knows nothing of the commands. Icons come from
 * ToolButtonIcon, which has Paint draw on a transparent pixmap with the help of a few shared
 * shapes.
 */
#include "app/qt/speedbar.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "app/qt/main_menu.h"

namespace zol {

namespace {

// The drawing coordinates below are written for a 20 by 20 canvas, so changing this number alone
// does not scale the pictures.
constexpr int IconSize = 20;

// A tile with a short text: the pictures of the commands that have no
// object to show.
void Tile(QPainter& p, const QColor& colour, const QString& text, int pointSize = 8) {
  p.setPen(colour.darker(160));
  p.setBrush(colour);
  // The half-pixel corner keeps the outline sharp under antialiasing: a pen one pixel wide centred
  // on 1.5 and 18.5 fills exactly pixels 1 and 18.
  p.drawRoundedRect(QRectF(1.5, 1.5, 17, 17), 3, 3);
  QFont font = QApplication::font();
  font.setPointSize(pointSize);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRect(1, 1, 18, 18), Qt::AlignCenter, text);
}

// A small grid of cells: the pictures of the tables.
void Grid(QPainter& p, const QColor& header) {
  p.setPen(QColor(70, 70, 70));
  p.setBrush(Qt::white);
  p.drawRect(2, 3, 15, 14);
  p.fillRect(3, 4, 14, 3, header);
  // Column lines fall at x = 7 and 12, row lines at y = 7, 10, 13 and 16. The header strip fills y
  // = 4 to 6, so the first row line closes it off.
  for (int x = 7; x < 17; x += 5) p.drawLine(x, 4, x, 16);
  for (int y = 7; y < 17; y += 3) p.drawLine(3, y, 16, y);
}

// Axes with a curve: the pictures of the plots.
void Chart(QPainter& p, const QColor& curve, bool second) {
  p.setPen(QPen(QColor(60, 60, 60), 1.2));
  p.drawLine(3, 2, 3, 17);
  p.drawLine(3, 17, 18, 17);
  QPainterPath path(QPointF(4, 15));
  path.cubicTo(8, 4, 12, 14, 17, 4);
  // Without this a brush left on the painter would fill the area between the curve and its chord.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(curve, 1.6));
  p.drawPath(path);
  if (second) {
    p.setPen(QPen(QColor(200, 60, 40), 1.6));
    p.drawLine(4, 8, 17, 13);
  }
}

void Document(QPainter& p) {
  p.setPen(QColor(70, 70, 70));
  p.setBrush(Qt::white);
  p.drawRect(4, 2, 12, 16);
  for (int y = 6; y <= 14; y += 3) p.drawLine(6, y, 14, y);
}

// Shapes drawn later cover earlier ones, so the order of the calls within a case is part of the
// picture. Only the Unit System button looks at englishUnits. There is no default case: a button
// missing here would get an empty, transparent icon.
void Paint(QPainter& p, ToolButton button, bool englishUnits) {
  const QColor blue(40, 90, 170), green(40, 130, 70), purple(110, 60, 150), teal(20, 120, 130),
      orange(200, 110, 20), grey(90, 90, 90);
  switch (button) {
    case ToolButton::Open:
      p.setPen(QColor(120, 90, 20));
      p.setBrush(QColor(240, 200, 90));
      p.drawRect(2, 5, 15, 12);
      p.drawRect(2, 3, 6, 3);
      return;
    case ToolButton::Save:
      p.setPen(QColor(30, 40, 90));
      p.setBrush(blue);
      p.drawRect(2, 2, 16, 16);
      p.fillRect(5, 3, 10, 6, Qt::white);
      p.fillRect(6, 12, 8, 6, QColor(200, 200, 200));
      return;
    case ToolButton::Print:
      p.setPen(QColor(60, 60, 60));
      p.setBrush(Qt::white);
      p.drawRect(5, 2, 10, 6);
      p.setBrush(QColor(150, 150, 150));
      p.drawRect(2, 8, 16, 7);
      p.setBrush(Qt::white);
      p.drawRect(5, 13, 10, 5);
      return;
    case ToolButton::Cut:
      p.setPen(QPen(grey, 1.5));
      p.drawLine(6, 2, 13, 12);
      p.drawLine(14, 2, 7, 12);
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(3, 12, 5, 5);
      p.drawEllipse(12, 12, 5, 5);
      return;
    case ToolButton::Copy:
      p.setPen(QColor(70, 70, 70));
      p.setBrush(Qt::white);
      p.drawRect(2, 2, 10, 12);
      // Drawn second, so that this sheet overlaps the first.
      p.drawRect(7, 6, 10, 12);
      return;
    case ToolButton::Paste:
      p.setPen(QColor(90, 60, 20));
      p.setBrush(QColor(190, 140, 70));
      p.drawRect(3, 3, 13, 15);
      p.setBrush(Qt::white);
      p.drawRect(7, 7, 10, 11);
      p.fillRect(7, 1, 6, 4, grey);
      return;
    case ToolButton::Hilite: return Tile(p, QColor(230, 200, 0), "ab");
    case ToolButton::VariableInfo: return Tile(p, teal, "x?");
    case ToolButton::FunctionInfo: return Tile(p, teal, "f", 10);
    case ToolButton::UnitSystem: return Tile(p, teal, englishUnits ? "lb" : "kg", 7);
    case ToolButton::CheckEquations: return Tile(p, green, QStringLiteral("\u2713"), 11);
    case ToolButton::Solve: return Tile(p, blue, "=", 13);
    case ToolButton::SolveTable: return Tile(p, blue, "T=", 8);
    case ToolButton::MinMax: return Tile(p, blue, QStringLiteral("\u2195"), 11);
    case ToolButton::UpdateGuesses: return Tile(p, blue, "G", 10);
    case ToolButton::NewTable:
      Grid(p, green);
      p.setPen(QPen(QColor(200, 40, 40), 2));
      // With the next line this makes a plus sign centred on (14, 4), over the upper right of the
      // grid.
      p.drawLine(14, 0, 14, 8);
      p.drawLine(10, 4, 18, 4);
      return;
    case ToolButton::NewPlot: return Chart(p, blue, false);
    case ToolButton::OverlayPlot: return Chart(p, blue, true);
    case ToolButton::PlotToolBar:
      Chart(p, grey, false);
      p.fillRect(10, 1, 9, 5, orange);
      return;
    case ToolButton::PropertyPlot: return Tile(p, purple, "Ts", 8);
    case ToolButton::EquationsWindow: return Tile(p, grey, "E", 10);
    case ToolButton::FormattedEquations: return Tile(p, grey, QStringLiteral("\u03A3"), 10);
    case ToolButton::SolutionWindow: return Tile(p, green, "S", 10);
    case ToolButton::ResidualsWindow: return Tile(p, orange, "R", 10);
    case ToolButton::ArraysTable: return Grid(p, purple);
    case ToolButton::ParametricTable: return Grid(p, blue);
    case ToolButton::IntegralTable: return Tile(p, purple, QStringLiteral("\u222B"), 11);
    case ToolButton::PlotWindow: return Chart(p, green, false);
    case ToolButton::LookupTable: return Grid(p, orange);
    case ToolButton::DiagramWindow:
      p.setPen(QColor(60, 60, 60));
      p.setBrush(QColor(120, 170, 220));
      p.drawEllipse(2, 2, 9, 9);
      p.setBrush(QColor(230, 150, 80));
      p.drawRect(9, 9, 9, 9);
      return;
    case ToolButton::ReportWindow: return Document(p);
    case ToolButton::MacroWindow: return Tile(p, grey, "M", 10);
    case ToolButton::HelpIndex: return Tile(p, blue, "?", 11);
    case ToolButton::Calculator:
      p.setPen(QColor(50, 50, 50));
      p.setBrush(QColor(210, 210, 210));
      p.drawRect(3, 1, 14, 18);
      p.fillRect(5, 3, 10, 4, QColor(160, 200, 160));
      // Rows at 9, 12 and 15 and columns at 5, 9 and 13 make nine keys.
      for (int y = 9; y <= 15; y += 3)
        for (int x = 5; x <= 13; x += 4) p.fillRect(x, y, 2, 2, QColor(50, 50, 50));
      return;
    case ToolButton::PlayMacro: {
      p.setPen(Qt::NoPen);
      p.setBrush(green);
      const QPointF triangle[] = {{5, 3}, {17, 10}, {5, 17}};
      p.drawPolygon(triangle, 3);
      return;
    }
  }
}

}  // namespace

// Needs a living QApplication, since QPixmap cannot be used before one exists.
QIcon ToolButtonIcon(ToolButton button, bool englishUnits) {
  QPixmap pixmap(IconSize, IconSize);
  // A new pixmap's contents are undefined, so it is cleared before anything is drawn.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  Paint(painter, button, englishUnits);
  return QIcon(pixmap);
}

TSpeedbar::TSpeedbar(const std::function<void(ToolButton)>& run, QWidget* highlightButton,
                     QWidget* parent)
    : QToolBar(QStringLiteral("Speedbar"), parent) {
  setObjectName(QStringLiteral("Speedbar"));
  setMovable(false);
  setIconSize(QSize(IconSize, IconSize));
  // Lets mouseMoveEvent run while no mouse button is held down; the arrow cursor set there depends
  // on it.
  setMouseTracking(true);
  for (const ToolButtonSpec& spec : ToolButtons) {
    if (spec.groupStart) addSeparator();
    QAction* action = nullptr;
    if (spec.button == ToolButton::Hilite && highlightButton != nullptr) {
      // addWidget hands the widget to the tool bar and returns an action for it, so Button and
      // Apply treat this entry like the others. Its clicks do not pass through run.
      action = addWidget(highlightButton);
      highlightButton->setToolTip(QString::fromLatin1(spec.hint));
    } else {
      // An empty hint falls back on the caption; the pointer itself must not be null, as its first
      // character is read.
      const QString hint = QString::fromLatin1(*spec.hint ? spec.hint : spec.caption);
      action = addAction(ToolButtonIcon(spec.button), hint);
      action->setToolTip(hint);
      const ToolButton button = spec.button;
      // Both run and button are captured by value, because the caller's function object and the
      // loop's variables are gone by the time of a click.
      connect(action, &QAction::triggered, this, [run, button] { run(button); });
    }
    action->setObjectName(QString::fromLatin1(spec.name));
    // The enum value is the index, so the values must stay below ToolButtonCount. A button without
    // a table row would leave a null pointer here, which Apply does not test for.
    buttons_[static_cast<std::size_t>(spec.button)] = action;
  }
}

void TSpeedbar::Apply(const ToolBarState& state) {
  for (const ToolButtonSpec& spec : ToolButtons)
    SetItemEnabled(Button(spec.button), state.Enabled(spec.button));
  // englishUnits_ starts false, matching the "kg" icon made by the constructor. The first state
  // with English units therefore redraws it as "lb", and later equal states leave it alone.
  if (state.englishUnits != englishUnits_) {
    englishUnits_ = state.englishUnits;
    Button(ToolButton::UnitSystem)->setIcon(ToolButtonIcon(ToolButton::UnitSystem, englishUnits_));
  }
  const auto show = [](QAction* action, bool visible) {
    if (action->isVisible() != visible) action->setVisible(visible);
  };
  // These two buttons leave the bar altogether when not wanted; the others are only enabled or
  // disabled here.
  show(Button(ToolButton::MacroWindow), state.macroWindowShown);
  show(Button(ToolButton::PlayMacro), state.playMacroShown);
}

void TSpeedbar::mouseMoveEvent(QMouseEvent* event) {
  setCursor(Qt::ArrowCursor);
  QToolBar::mouseMoveEvent(event);
}

}  // namespace zol
