/*
 * Hosts the formatted view in a Qt MDI window: a scrolling area paints it and passes mouse events
 * on, a pop-up menu offers jumps, display options and copies, and the copy commands fill the
 * clipboard. The area adds the scroll positions to mouse points, so the model works in view
 * coordinates. Each paint also sets the scroll ranges from the size that the model reports, and
 * carries out a pending jump. Closing the window just hides it, so the model's state lives on
 * until the form is destroyed.
 */
#include "windows/formatted/qt/formatted_form.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMdiArea>
#include <QPainter>
#include <QScrollBar>
#include <QSvgGenerator>
#include <QTimer>

#include "core/clipboard_formats.h"
#include "core/equation_fonts.h"
#include "core/model.h"
#include "core/qt/scroll_keys.h"
#include "core/program_flags.h"
#include "core/user_interface.h"
#include "core/window_commands.h"
#include "plot/qt/emf_writer.h"
#include "windows/formatted/formatted_command.h"
#include "windows/formatted/formatted_copy_document.h"
#include "windows/formatted/qt/formatted_painter.h"

namespace zol {

namespace {

// Keeps the press that brings the window to the front from also selecting or dragging an item.
inline constexpr int ActivationPause = 100;  // ms in which clicks are ignored
// The items before the bookmarks in the pop-up menu.
inline constexpr int FixedPopupItems = 9;

std::string PngBytes(const QImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  // The size is passed along because PNG data contains zero bytes, which would end a plain C
  // string early.
  return std::string(png.constData(), static_cast<size_t>(png.size()));
}

// One equation's picture: drawn at (5, 5) on a picture of its width + 20
// and its bottom + 10.
struct EquationPicture {
  QSize size;
  std::string png, svg, emf;
};

// One routine draws for the image, SVG and metafile devices, so the three pictures match. The
// piece is taken by value, which gives each device its own copy of the items. The painter ends on
// return, and callers rely on that before they read the device's output.
template <typename Device>
void DrawPiece(Device& device, FormattedCopyPiece piece) {
  QPainter painter(&device);
  PainterFormattedCanvas canvas(painter);
  FormattedFonts fonts;
  canvas.TextSizeStyle(fonts.FontSize, 0);
  fonts.FontHeight = canvas.GetFontHeight("Hg");
  FormattedLayout layout(canvas, fonts);
  FormattedDrawer drawer(layout, canvas, DrawTarget::Clipboard);
  int parens = 0;
  drawer.DrawFormattedEqn(piece.equation, 5, piece.eqn, parens, 5);
}

EquationPicture PictureOf(const FormattedCopyPiece& piece) {
  EquationPicture picture;
  // Bounds from 0 to 80 across with a bottom of 30 give a picture of 100 by 40. The lower limit of
  // 1 avoids an image without pixels.
  picture.size = QSize(std::max(piece.bounds.Right - piece.bounds.Left + 20, 1),
                       std::max(piece.bounds.Bottom + 10, 1));
  QImage image(picture.size, QImage::Format_RGB32);
  // A new QImage holds undefined pixels until it is filled.
  image.fill(Qt::white);
  DrawPiece(image, piece);
  picture.png = PngBytes(image);
  QByteArray svg;
  QBuffer svgBuffer(&svg);
  QSvgGenerator generator;
  generator.setOutputDevice(&svgBuffer);
  generator.setSize(picture.size);
  // A view box equal to the size makes one drawing unit one pixel of the picture; both must be set
  // before painting starts.
  generator.setViewBox(QRect(QPoint(0, 0), picture.size));
  DrawPiece(generator, piece);
  // The SVG is complete once the painter inside DrawPiece has ended, so it is read after that
  // call.
  picture.svg.assign(svg.constData(), static_cast<size_t>(svg.size()));
  EmfDevice metafile(picture.size, PictureFudge, ScreenDpi(), "ZOL", "Formatted equation");
  DrawPiece(metafile, piece);
  const std::vector<std::uint8_t> bytes = metafile.Finish();
  picture.emf.assign(bytes.begin(), bytes.end());
  return picture;
}

}  // namespace

class TFormattedForm::Area : public QAbstractScrollArea {
 public:
  explicit Area(TFormattedForm& form) : form_(form) {
    viewport()->setBackgroundRole(QPalette::Base);
    // Without tracking, move events arrive just while a button is down, which is all that a drag
    // needs.
    viewport()->setMouseTracking(false);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    // A paint can arrive during a copy, for instance while an alert of CopyForEquationEditor is
    // open. It is dropped here, and the copy commands ask for a new one when they end.
    if (form_.copying_) return;
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Qt::white);
    const int h = horizontalScrollBar()->value(), v = verticalScrollBar()->value();
    // Lets the model draw in view coordinates: scrolled down by 300, an item at 320 appears at 20.
    painter.translate(-h, -v);
    FormattedWindowModel& model = form_.Model;
    {
      PainterFormattedCanvas canvas(painter);
      // The comment width includes the horizontal scroll, so comments wrap at the visible right
      // edge: 600 wide and scrolled by 50 gives 650.
      model.Paint(canvas, {h, v, h + viewport()->width(), v + viewport()->height()},
                  UI().ModifierKeyDown(ModifierKey::Ctrl), viewport()->width() + h);
    }
    if (model.Dragging()) {
      const TRect box = model.DragOutline();
      painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top);
    }
    verticalScrollBar()->setPageStep(viewport()->height());
    horizontalScrollBar()->setPageStep(viewport()->width());
    // A view height of 960 counts as 1000 here, so a viewport of 400 gets a range of 0 to 600. A
    // view that fits gets 0 and can't scroll.
    verticalScrollBar()->setRange(0, std::max(0, model.MaxVPos * 100 / 96 - viewport()->height()));
    horizontalScrollBar()->setRange(0, std::max(0, model.MaxXPos + 25 - viewport()->width()));
    if (model.LayoutFailed) {
      // The error is reported; the window closes once the paint is over.
      QTimer::singleShot(0, &form_, [this] { form_.model_.Hide(); });
    } else if (model.JumptoEqn) {
      // Cleared before scrolling, since the new scroll value brings another paint, which must not
      // jump again. The jump waits until here because it needs the equations' places from this
      // layout and the range set above, which would otherwise cap the value.
      model.JumptoEqn = false;
      verticalScrollBar()->setValue(model.JumpPosition());
    }
  }
  void keyPressEvent(QKeyEvent* event) override {
    // The limits of 1 keep a key press from scrolling by nothing when the line or character size
    // is 0. Keys that don't scroll go on to the base class.
    if (!ScrollByKey(*this, event->key(), std::max(EquationLineHeight, 1),
                     std::max(EquationCharWidth, 1)))
      QAbstractScrollArea::keyPressEvent(event);
  }
  void wheelEvent(QWheelEvent* event) override {
    ScrollByWheel(*this, *event);
    // Accepting the event keeps the wheel from being passed on to the parent widget.
    event->accept();
  }

 public:
  // With the view scrolled down by 300, the viewport point (10, 20) becomes (10, 320).
  FormattedPoint ViewPoint(const QPoint& at) const {
    return {at.x() + horizontalScrollBar()->value(), at.y() + verticalScrollBar()->value()};
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (!form_.AcceptsClicks()) return;
    if (event->button() == Qt::LeftButton) {
      form_.Model.MouseDown(ViewPoint(event->position().toPoint()));
    } else if (event->button() == Qt::RightButton && !EquationsHiddenFromUser()) {
      // A model that keeps its equations from the user offers no menu.
      form_.PreparePopup(event->position().toPoint());
      form_.PopupMenu1->popup(event->globalPosition().toPoint());
    }
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (!form_.Model.Dragging()) return;
    form_.Model.MouseMove(ViewPoint(event->position().toPoint()));
    viewport()->update();
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    // A release counts just when its press hit an item; a press dropped during the activation
    // pause leaves nothing to finish.
    if (event->button() != Qt::LeftButton || !form_.Model.Dragging()) return;
    form_.Model.MouseUp(ViewPoint(event->position().toPoint()));
    viewport()->update();
  }

 private:
  TFormattedForm& form_;
};

TFormattedForm::TFormattedForm(QWidget* parent)
    : TGForm(FormattedEquationsSlot + 1, QStringLiteral("Formatted Equations"), parent) {
  auto* area = new Area(*this);
  Canvas = area;
  setWidget(area);
  MakeMenus();
  SetModel(model_);
  InstallFormattedEquationsButton(true);
  // Starts the clock at once, so that AcceptsClicks has a time to measure from before the first
  // activation.
  activated_.start();
  // Activation: the window is in front, takes the Equations text anew and
  // ignores clicks for a moment.
  connect(this, &QMdiSubWindow::windowStateChanged, this,
          [this](Qt::WindowStates before, Qt::WindowStates now) {
            // The signal also comes for other state changes, such as maximizing. Checking the
            // state before as well limits this to the moment when the window becomes active.
            if (now.testFlag(Qt::WindowActive) && !before.testFlag(Qt::WindowActive)) {
              FrontWindow = this;
              Model.Activate();
              activated_.restart();
            }
          });
}

TFormattedForm::~TFormattedForm() { InstallFormattedEquationsButton(false); }

// The entries made here, separators included, number 1 + 1 + 3 + 1 + 3 = 9, which must equal
// FixedPopupItems: PreparePopup removes everything from that index on.
void TFormattedForm::MakeMenus() {
  PopupMenu1 = new QMenu(this);
  JumptoEquationWindow1 = PopupMenu1->addAction(QStringLiteral("Jump to Equation Window"));
  PopupMenu1->addSeparator();
  DisplayComments1 = PopupMenu1->addAction(QStringLiteral("Display Comments"));
  DisplayUnitsforConstants1 = PopupMenu1->addAction(QStringLiteral("Display Units for Constants"));
  DisplayUnitsforVariables1 = PopupMenu1->addAction(QStringLiteral("Display Units for Variables"));
  PopupMenu1->addSeparator();
  CopyPic = PopupMenu1->addAction(QStringLiteral("Copy as ZOL picture"));
  CopyasLaTeX1 = PopupMenu1->addAction(QStringLiteral("Copy as LaTeX"));
  CopyasMathType1 = PopupMenu1->addAction(QStringLiteral("Copy as MathType"));
  for (QAction* option : {DisplayComments1, DisplayUnitsforConstants1, DisplayUnitsforVariables1})
    option->setCheckable(true);
  connect(JumptoEquationWindow1, &QAction::triggered, this,
          [this] { JumptoEquationWindow1Click(); });
  // Takes the global flag by reference; the handlers hold their own copy of this lambda, because
  // the local one is gone when the menu is used.
  const auto toggle = [this](bool& flag) {
    flag = !flag;
    // The stored boxes no longer hold.
    Model.MaxVPos = 0;
    Repaint();
  };
  connect(DisplayComments1, &QAction::triggered, this, [toggle] { toggle(DisplayComments); });
  connect(DisplayUnitsforConstants1, &QAction::triggered, this,
          [toggle] { toggle(DisplayUnitsForConstants); });
  connect(DisplayUnitsforVariables1, &QAction::triggered, this,
          [toggle] { toggle(DisplayUnitsForVariables); });
  connect(CopyPic, &QAction::triggered, this, [this] { CopyPicClick(); });
  connect(CopyasLaTeX1, &QAction::triggered, this, [this] { CopyasLaTeX1Click(); });
  connect(CopyasMathType1, &QAction::triggered, this, [this] { CopyasMathType1Click(); });
}

bool TFormattedForm::AcceptsClicks() const { return activated_.elapsed() >= ActivationPause; }

void TFormattedForm::PreparePopup(const QPoint& at) {
  // This list is a copy, so removing actions from the menu does not disturb the loop. After a menu
  // with three bookmarks it removes the separator at 9 and the items at 10 to 12.
  const QList<QAction*> actions = PopupMenu1->actions();
  for (int k = FixedPopupItems; k < actions.size(); ++k) {
    PopupMenu1->removeAction(actions[k]);
    actions[k]->deleteLater();
  }
  auto* area = static_cast<Area*>(Canvas);
  const FormattedPopup popup = Model.OpenPopup(area->ViewPoint(at));
  CopyPic->setEnabled(popup.copyPictureEnabled);
  CopyasLaTeX1->setEnabled(true);
  CopyasMathType1->setEnabled(true);
  if (!popup.bookmarks.empty()) {
    PopupMenu1->addSeparator();
    for (const auto& [caption, line] : popup.bookmarks) {
      QAction* item = PopupMenu1->addAction(QString::fromLatin1(caption.c_str()));
      // The handler keeps its own copy of the line number, since the popup data is gone by the
      // time the item is chosen.
      const std::int32_t lineNo = line;
      connect(item, &QAction::triggered, this, [this, lineNo] { doBookmark(lineNo); });
    }
  }
  JumptoEquationWindow1->setEnabled(popup.jumpEnabled);
  // Kept for the click handler, which runs after this function has returned.
  jumpEquation_ = popup.jumpEquation;
  // setChecked does not emit triggered, so bringing the marks up to date does not flip the
  // options.
  DisplayComments1->setChecked(popup.displayComments);
  DisplayUnitsforConstants1->setChecked(popup.unitsForConstants);
  DisplayUnitsforVariables1->setChecked(popup.unitsForVariables);
}

void TFormattedForm::JumptoEquationWindow1Click() { Model.JumpToEquation(jumpEquation_); }

void TFormattedForm::doBookmark(std::int32_t lineNo) {
  Canvas->verticalScrollBar()->setValue(Model.BookmarkVPos(lineNo));
  Repaint();
}

void TFormattedForm::Repaint() { Canvas->viewport()->update(); }

void TFormattedForm::SelectAll() {
  // The painter needs some device to measure text on; a single pixel will do, as the drawn result
  // is thrown away.
  QImage scratch(1, 1, QImage::Format_RGB32);
  QPainter painter(&scratch);
  PainterFormattedCanvas canvas(painter);
  Model.SelectAll(canvas);
  Repaint();
}

void TFormattedForm::CopytoClip() {
  copying_ = true;
  std::vector<FormattedCopyPiece> pieces;
  {
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    PainterFormattedCanvas canvas(painter);
    pieces = Model.TakeCopyPieces(canvas);
  }
  int equations = 0;
  for (const FormattedCopyPiece& piece : pieces) equations += piece.eqn != nullptr;
  // One equation alone goes out as a picture in three formats. Several pieces, or a single header,
  // become a document, and an empty selection leaves the clipboard as it was.
  if (pieces.size() == 1 && equations == 1) {
    const EquationPicture picture = PictureOf(pieces[0]);
    UI().CopyFormatsToClipboard({{MetafileClipboardFormat, picture.emf},
                                 {SvgClipboardFormat, picture.svg},
                                 {BitmapClipboardFormat, picture.png}});
  } else if (!pieces.empty()) {
    std::vector<CopyDocumentPart> parts;
    for (const FormattedCopyPiece& piece : pieces) {
      CopyDocumentPart part;
      if (piece.eqn) {
        const EquationPicture picture = PictureOf(piece);
        // Equations are placed in the document as PNG; the size goes along with it.
        part.png = picture.png;
        part.width = picture.size.width();
        part.height = picture.size.height();
      } else {
        part.text = piece.headerText + "\r\n";
      }
      parts.push_back(std::move(part));
    }
    UI().CopyFormatsToClipboard({{RtfClipboardFormat, CopyDocumentRtf(parts)},
                                 {HtmlClipboardFormat, CopyDocumentHtml(parts)},
                                 {TextClipboardFormat, CopyDocumentText(parts)}});
  }
  copying_ = false;
  // Taking the pieces cleared the selection while painting was off, so the view must be drawn
  // again.
  Repaint();
}

void TFormattedForm::CopyPicClick() {
  if (UI().ModifierKeyDown(ModifierKey::Shift) && UI().ModifierKeyDown(ModifierKey::Ctrl)) {
    Model.DecodeEquationEditorText();
    return;
  }
  CopytoClip();
}

void TFormattedForm::CopyasLaTeX1Click() {
  Model.CopyAsLaTeX();
  Repaint();
}

void TFormattedForm::CopyasMathType1Click() {
  copying_ = true;
  Model.CopyForEquationEditor();
  copying_ = false;
  Repaint();
}

void TFormattedForm::closeEvent(QCloseEvent* event) {
  // Refusing the event keeps the window and its model alive; it is hidden instead.
  event->ignore();
  model_.Hide();
}

void TFormattedForm::FormattedModel::Hide() {
  TFormattedForm& form = Form();
  // Read before hiding, since that may change which window is in front. A window that was not in
  // front leaves the active one alone.
  const bool inFront = FrontWindow == &form;
  form.TGForm::Hide();
  if (!inFront) return;
  FrontWindow = nullptr;
  if (QMdiArea* area = form.mdiArea()) area->activateNextSubWindow();
}

void TFormattedForm::FormattedModel::ShowAtCaret() {
  TFormattedForm& form = Form();
  // Just leaves a request: the paint that ShowFocus asks for does the scrolling, once the layout
  // is known.
  form.Model.JumptoEqn = true;
  ShowFocus();
}

void TFormattedForm::FormattedModel::ShowFocus() {
  TFormattedForm& form = Form();
  form.Model.Activate();
  form.ShowInFront();
  // Restarted after the window is shown, so the pause in which clicks are ignored runs from now.
  form.activated_.restart();
  form.Repaint();
}

EditFacts TFormattedForm::FormattedModel::EditState() {
  EditFacts facts;
  // Passing false lets a selected comment count as a selection too.
  facts.selection = Form().Model.IsSelected(false);
  return facts;
}

void TFormattedForm::FormattedModel::Edit(EditCommand command) {
  TFormattedForm& form = Form();
  switch (command) {
    case EditCommand::Copy: form.CopytoClip(); break;
    case EditCommand::CopyWithHeaders: form.CopyasMathType1Click(); break;
    case EditCommand::SelectAll: form.SelectAll(); break;
    // Other edit commands have no effect in this window.
    default: break;
  }
}

}  // namespace zol
