/*
 * Shows a macro's message with clickable links and up to three buttons, and returns the number of
 * the button pressed. The text is escaped and turned into HTML with anchors; a click on one is
 * read by ReadLinkTarget and opened through the desktop. InstallMacroMessageShower must run before
 * a macro can reach this dialog.
 */
#include "windows/dialogs/macro_message/qt/macro_message_dialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QRegularExpression>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"
#include "core/link_target.h"

namespace zol {

namespace {

constexpr int DialogWidth = 668;
constexpr int DialogHeight = 137;
constexpr int PanelHeight = 53;
constexpr int ButtonWidth = 125;
constexpr int ButtonHeight = 30;

// Web, mail and file links in plain text.
const QRegularExpression& LinkPattern() {
  // Built once, on first use. A link runs to the next blank, quote or angle bracket, so a comma or
  // full stop right after it becomes part of it.
  static const QRegularExpression pattern(
      QStringLiteral(R"(((https?://|www\.|mailto:|file:)[^\s<>"']+))"),
      QRegularExpression::CaseInsensitiveOption);
  return pattern;
}

}  // namespace

TRichEditURL::TRichEditURL(QWidget* parent) : QTextBrowser(parent) {
  // The browser must not follow links itself; it just reports them, and OnURLClick decides.
  setOpenLinks(false);
  setReadOnly(true);
  setLineWrapMode(QTextEdit::WidgetWidth);
  QFont font = this->font();
  font.setPointSize(10);
  setFont(font);
  // Five average characters (20 / 4), measured after setFont because the width depends on the
  // font.
  setTabStopDistance(20 * fontMetrics().averageCharWidth() / 4.0);
  connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    if (OnURLClick) OnURLClick(FromQString(url.toString()));
  });
}

void TRichEditURL::SetLinkedText(const std::string& text) {
  const QString plain = ToQString(text);
  QString html;
  qsizetype from = 0;
  QRegularExpressionMatchIterator links = LinkPattern().globalMatch(plain);
  while (links.hasNext()) {
    const QRegularExpressionMatch link = links.next();
    // Each piece is escaped by itself, so a "<" in the message shows as text while the anchors
    // added here stay markup.
    html += plain.mid(from, link.capturedStart() - from).toHtmlEscaped();
    const QString shown = link.captured().toHtmlEscaped();
    html += "<a href=\"" + shown + "\">" + shown + "</a>";
    from = link.capturedEnd();
  }
  html += plain.mid(from).toHtmlEscaped();
  // Line breaks are replaced after escaping, or the tags would show as text.
  html.replace('\n', "<br>");
  setHtml("<div style=\"white-space: pre-wrap\">" + html + "</div>");
}

TMacroMessage::TMacroMessage(const MacroMessage& message, QWidget* parent) : TDlgForm(0, parent) {
  setWindowTitle("Message from Macro");
  // The title bar gets no close button.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
  setFixedSize(DialogWidth, DialogHeight);
  aMessage = new TRichEditURL(this);
  aMessage->setGeometry(0, 0, DialogWidth, DialogHeight - PanelHeight);
  aMessage->SetLinkedText(message.text);
  aMessage->OnURLClick = [](const std::string& link) { RichEditURLClick(link); };
  auto* panel = new QWidget(this);
  panel->setGeometry(0, DialogHeight - PanelHeight, DialogWidth, PanelHeight);
  Button1 = new QPushButton(panel);
  Button2 = new QPushButton(panel);
  Button3 = new QPushButton(panel);
  const std::array<QPushButton*, 3> byResult{Button1, Button2, Button3};
  for (QPushButton* button : byResult) {
    QFont bold = button->font();
    bold.setBold(true);
    button->setFont(bold);
    // With no default button, Return alone does not answer the question.
    button->setAutoDefault(false);
    button->hide();
  }
  // The numbers give top 11 and left edges 40, 271 and 503. A button without a caption is not
  // listed and stays hidden.
  const int top = (PanelHeight - ButtonHeight) / 2;
  for (const MacroMessageButton& shown : MacroMessageButtons(message)) {
    QPushButton* button = byResult[static_cast<std::size_t>(shown.result - 1)];
    button->setText(ToQString(shown.caption));
    const int left = shown.place == ButtonPlace::Left     ? 40
                     : shown.place == ButtonPlace::Centre ? (DialogWidth - ButtonWidth) / 2
                                                          : DialogWidth - ButtonWidth - 40;
    button->setGeometry(left, top, ButtonWidth, ButtonHeight);
    button->show();
    const int result = shown.result;
    // The number passed to done becomes the result of exec, which Show returns; leaving by Escape
    // gives 0.
    connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
  }
}

void TMacroMessage::RichEditURLClick(const std::string& link) {
  const LinkTarget target = ReadLinkTarget(link);
  switch (target.What) {
    case LinkTarget::Kind::None: return;
    case LinkTarget::Kind::Address:
      QDesktopServices::openUrl(QUrl::fromUserInput(ToQString(target.Target)));
      return;
    case LinkTarget::Kind::File:
      QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(target.Target)));
      return;
  }
}

namespace {
class QtShower : public MacroMessageShower {
 public:
  std::optional<int> Show(const MacroMessage& message) override {
    TMacroMessage dialog(message, QApplication::activeWindow());
    return dialog.exec();
  }
};
}  // namespace

void InstallMacroMessageShower() {
  // Static, because the registered pointer is used long after this call returns.
  static QtShower shower;
  SetMacroMessageShower(&shower);
}

}  // namespace zol
