// TFormattedForm: the Formatted Equations window.  It paints the model's
// view (windows/formatted/formatted_window.h) on a scrolled canvas, turns
// clicks and drags into calls on the model and offers its pop-up menu and
// the copies.
#pragma once

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QMenu>

#include "core/qt/window_bases.h"
#include "core/windows/formatted_equations_window.h"
#include "windows/formatted/formatted_print.h"
#include "windows/formatted/formatted_window.h"

namespace zol {

class TFormattedForm : public TGForm {
 public:
  explicit TFormattedForm(QWidget* parent = nullptr);
  ~TFormattedForm() override;
  static constexpr int HelpContext = 10;

  FormattedWindowModel Model;
  QAbstractScrollArea* Canvas;

  QMenu* PopupMenu1;
  QAction* JumptoEquationWindow1;
  QAction* DisplayComments1;
  QAction* DisplayUnitsforConstants1;
  QAction* DisplayUnitsforVariables1;
  QAction* CopyPic;
  QAction* CopyasLaTeX1;
  QAction* CopyasMathType1;

  // The pop-up menu set for a right click at a point of the viewport (its
  // screen place shows it; none: it is only prepared).
  void PreparePopup(const QPoint& at);
  void CopytoClip();
  void CopyPicClick();
  void CopyasLaTeX1Click();
  void CopyasMathType1Click();
  void SelectAll();
  void doBookmark(std::int32_t lineNo);
  void JumptoEquationWindow1Click();
  // A mouse press at a viewport point: ignored within 100 ms of activation.
  bool AcceptsClicks() const;
  void Repaint();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  class Area;
  class FormattedModel : public FormModel<FormattedEquationsWindow> {
   public:
    using FormModel::FormModel;
    TFormattedForm& Form() { return static_cast<TFormattedForm&>(form_); }
    void Repaint() override { Form().Repaint(); }
    void Print() override { PrintFormattedView(); }
    // Hides the window; the next document window comes to the front when
    // this one was there.
    void Hide() override;
    void ShowAtCaret() override;
    void ShowFocus() override;
    void BringToFront() override { ShowFocus(); }
    EditFacts EditState() override;
    void Edit(EditCommand command) override;
    void GoToBookmark(std::int32_t line) override { Form().doBookmark(line); }
  };
  void MakeMenus();
  FormattedModel model_{*this};
  EquationRec* jumpEquation_ = nullptr;
  QElapsedTimer activated_;
  bool copying_ = false;  // painting waits while a copy lays the view out
  friend class Area;
};

}  // namespace zol
