/*
 * Creates, docks and frees the one Macro window through Maker, which is installed as the program's
 * macro window maker; the window is held in a QPointer, so one deleted elsewhere reads as null and
 * can be made again.
 */
#include "app/qt/macro_window_maker.h"

#include <QMdiArea>
#include <QPointer>

#include "app/qt/main_window.h"
#include "windows/equations/qt/equation_form.h"
#include "windows/macro/qt/macro_window_form.h"

namespace zol {

namespace {

constexpr int DockedClientHeight = 86;

class Maker : public MacroWindowMaker {
 public:
  explicit Maker(TZOL_D& main) : main_(main) {}

  void Create() override {
    if (form_) return;
    form_ = new TMacroWindow;
    QMdiArea& area = main_.ClientArea();
    area.addSubWindow(form_);
    const QSize client = area.viewport()->size();
    form_->show();
    // Read after show(), when the frame has its size: a 700 pixel client and a 30 pixel frame give
    // top 584 and height 116.
    const QSize frame = form_->size() - form_->widget()->size();
    const int top = client.height() - DockedClientHeight - frame.height();
    form_->setGeometry(0, top, client.width() - 4, DockedClientHeight + frame.height());
    // The Equations window ends above the Macro window.
    if (TEquationForm* equations = main_.EquationForm()) {
      const QRect place = equations->geometry();
      if (place.bottom() >= top) equations->resize(place.width(), std::max(60, top - place.top()));
    }
    form_->ShowInFront();
  }

  void Free() override {
    if (!form_) return;
    TMacroWindow* form = form_;
    // Cleared first, so code run by close() finds none.
    form_ = nullptr;
    form->close();
    delete form;
  }

 private:
  TZOL_D& main_;
  QPointer<TMacroWindow> form_;
};

}  // namespace

void InstallMacroWindowMaker(TZOL_D& main) {
  static Maker* maker = nullptr;
  delete maker;
  maker = new Maker(main);
  SetMacroWindowMaker(maker);
}

}  // namespace zol
