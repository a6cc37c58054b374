#include "windows/debug/qt/debug_form.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include "core/model.h"
#include "core/model_disposal.h"
#include "core/settings.h"
#include "platform/qt/qt_text.h"

namespace zol {

namespace {

QColor KindColor(int kind) {
  switch (kind) {
    case KindRedUnderlined: return Qt::red;
    case KindBlue:
    case KindBlueItalic: return Qt::blue;
    case KindGreen: return QColor(0, 128, 0);
    case KindGrey: return QColor(128, 128, 128);
    default: return Qt::black;
  }
}

QFont KindFont(QFont font, int kind) {
  font.setUnderline(kind == KindRedUnderlined || kind == KindUnderlined);
  font.setBold(kind == KindBold);
  font.setItalic(kind == KindBlueItalic);
  return font;
}

}  // namespace

class TDebugForm::Area : public QAbstractScrollArea {
 public:
  explicit Area(TDebugForm& form) : form_(form) { viewport()->setBackgroundRole(QPalette::Base); }

 protected:
  void paintEvent(QPaintEvent*) override {
    form_.Relayout();
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Qt::white);
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    const DebugListing& listing = form_.Listing;
    for (const DebugTextRun& run : listing.Runs) {
      const QFont font = KindFont(font_(), run.Kind);
      painter.setFont(font);
      painter.setPen(KindColor(run.Kind));
      const int y = run.Row * listing.LineHeight + QFontMetrics(font).ascent();
      painter.drawText(run.X, y, ToQString(run.Text));
    }
    painter.setPen(Qt::black);
    for (const DebugRule& rule : listing.Rules) painter.drawLine(rule.X1, rule.Y, rule.X2, rule.Y);
  }
  void keyPressEvent(QKeyEvent* event) override {
    QScrollBar* v = verticalScrollBar();
    QScrollBar* h = horizontalScrollBar();
    const int page = viewport()->height() - form_.Listing.LineHeight;
    switch (event->key()) {
      case Qt::Key_PageUp: v->setValue(v->value() - page); break;
      case Qt::Key_PageDown: v->setValue(v->value() + page); break;
      case Qt::Key_End: v->setValue(v->maximum()); break;
      case Qt::Key_Home: v->setValue(0), h->setValue(0); break;
      case Qt::Key_Up: v->setValue(v->value() - form_.Listing.LineHeight); break;
      case Qt::Key_Down: v->setValue(v->value() + form_.Listing.LineHeight); break;
      case Qt::Key_Left: h->setValue(h->value() - form_.Listing.CharWidth); break;
      case Qt::Key_Right: h->setValue(h->value() + form_.Listing.CharWidth); break;
      default: QAbstractScrollArea::keyPressEvent(event); return;
    }
    viewport()->update();
  }
  void mousePressEvent(QMouseEvent* event) override {
    form_.LastHit = form_.Listing.HitTest(
        event->position().toPoint().x() + horizontalScrollBar()->value(),
        event->position().toPoint().y() + verticalScrollBar()->value(), form_.activated_.elapsed());
  }

 public:
  // The window's own font table; size numbers past 6 give 10 points.
  QFont font_() const {
    static const char* const Names[] = {"Arial",
                                        "Arial",
                                        "Times New Roman",
                                        "Courier New",
                                        "MS Sans Serif",
                                        "Century SchoolBook",
                                        "Bookman Old Style",
                                        "System"};
    static const int Points[] = {10, 8, 10, 12, 14, 16, 18};
    const int nameNo = std::clamp<int>(FormatInfo.SFontNo, 0, 7);
    const int sizeNo = FormatInfo.SFontSizeNo;
    QFont font(QString::fromLatin1(Names[nameNo]));
    font.setPointSize(sizeNo >= 0 && sizeNo <= 6 ? Points[sizeNo] : 10);
    return font;
  }

 private:
  TDebugForm& form_;
};

TDebugForm::TDebugForm(QWidget* parent)
    : TGForm(DebugWindowSlot + 1, QStringLiteral("Debug"), parent) {
  auto* area = new Area(*this);
  Canvas = area;
  setWidget(area);
  const QFontMetrics metrics(area->font_());
  Listing.CharWidth = metrics.averageCharWidth();
  Listing.LineHeight = metrics.height();
  Canvas->verticalScrollBar()->setSingleStep(Listing.LineHeight);
  Canvas->horizontalScrollBar()->setSingleStep(Listing.CharWidth);
  SetModel(model_);
  setGeometry(DebugGeometry.Left, DebugGeometry.Top, DebugGeometry.Width, DebugGeometry.Height);
  activated_.start();
}

DebugWindow* TDebugForm::Make() {
  auto* form = new TDebugForm;
  if (Host) Host->addSubWindow(form);
  return static_cast<DebugWindow*>(form->Model());
}

void TDebugForm::DebugModel::Hide() {
  TDebugForm& form = Form();
  const bool keepModel = form.Listing.Mode == DebugModeType::ChkUnitsMode;
  form.Hide();
  SetWindow<DebugWindow>(nullptr);
  form.deleteLater();
  if (!keepModel) ClearCompiledModel(1);
}

void TDebugForm::Open(DebugModeType mode, BlockRec* block) {
  DebugWindowBlock = block;
  Listing.Mode = mode;
  Relayout();
  Show();
  raise();
  activated_.restart();
  Canvas->viewport()->update();
}

void TDebugForm::Relayout() {
  if (!DebugWindowBlock) return;
  const QFont font = static_cast<Area*>(Canvas)->font_();
  const DebugTextWidth width = [&](const std::string& text, int kind) {
    return QFontMetrics(KindFont(font, kind)).horizontalAdvance(ToQString(text));
  };
  Listing.Paint(*DebugWindowBlock, width, services_);
  setWindowTitle(QString::fromStdString(Listing.Caption()));
  const int rangeX = std::max(0, Listing.Widest + 10 - Canvas->viewport()->width());
  const int rangeY =
      std::max(0, (Listing.Rows + 1) * Listing.LineHeight - Canvas->viewport()->height());
  Canvas->horizontalScrollBar()->setRange(0, rangeX);
  Canvas->verticalScrollBar()->setRange(0, rangeY);
  Canvas->verticalScrollBar()->setPageStep(Canvas->viewport()->height());
}

void TDebugForm::showEvent(QShowEvent* event) {
  TGForm::showEvent(event);
  activated_.restart();
}

void TDebugForm::closeEvent(QCloseEvent* event) {
  DebugGeometry.Left = static_cast<std::int16_t>(x());
  DebugGeometry.Top = static_cast<std::int16_t>(y());
  DebugGeometry.Width = static_cast<std::int16_t>(width());
  DebugGeometry.Height = static_cast<std::int16_t>(height());
  event->ignore();
  Hide();
}

}  // namespace zol
