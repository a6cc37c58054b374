#include "core/qt/qt_user_interface.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QFileInfo>
#include <QKeySequence>
#include <QMimeData>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QShortcut>
#include <QTimer>
#include <QUrl>

#include "core/clipboard_formats.h"
#include "core/help_topic.h"
#include "core/qt/compiling_dialog.h"
#include "core/qt/idle_hold.h"
#include "core/qt/progress_dialog.h"
#include "platform/qt/qt_text.h"

namespace zol {

int QtUserInterface::ShowMessageBox(const std::string& text, AlertIcon icon, unsigned buttons,
                                    int helpContext) {
  MessageBoxDialog box(text, icon, buttons, helpContext, showHelp, QApplication::activeWindow());
  return box.Ask();
}

int QtUserInterface::ShowTitledMessageBox(const std::string& title, const std::string& text,
                                          AlertIcon icon, unsigned buttons) {
  MessageBoxDialog box(text, icon, buttons, 0, showHelp, QApplication::activeWindow());
  box.setWindowTitle(ToQString(title));
  return box.Ask();
}

int QtUserInterface::ShowCaptionedMessageBox(const std::string& title, const std::string& text,
                                             AlertIcon icon, unsigned buttons,
                                             const std::vector<ButtonCaption>& captions) {
  MessageBoxDialog box(text, icon, buttons, 0, showHelp, QApplication::activeWindow());
  box.setWindowTitle(ToQString(title));
  // The captions have to be in place before Ask, which puts the box to the user.
  for (const ButtonCaption& caption : captions)
    box.SetCaption(caption.button, ToQString(caption.text));
  return box.Ask();
}

int QtUserInterface::ShowErrorDialog(const std::string& text, bool hasWarnings, bool showWarnings,
                                     int helpContext) {
  TAlert2 dialog(text, hasWarnings, showWarnings, helpContext, showHelp);
  return dialog.Ask();
}

void QtUserInterface::ProcessMessages() {
  // The compile lets input through once per statement; one pass of the event
  // loop costs far more than a statement (it draws what changed), and input
  // that waits 50 ms is still served at once for the user.  The pass of the
  // main loop that started the calculation counts.
  constexpr std::int64_t IntervalMs = 50;
  // Static, so the interval holds across all calls, whichever part of the program makes them.
  static std::int64_t lastPass = 0;
  const std::int64_t now = CoarseMs();
  // The later of the two times counts: with the last pass at 1000 and the main loop left at 1030,
  // a call at 1070 returns and one at 1080 makes a pass.
  if (now - std::max(lastPass, MainLoopLeftMs()) < IntervalMs) return;
  // Comes before processEvents so that this same pass can draw the window.
  ShowPendingCompilingWindow();
  QCoreApplication::processEvents();
  // The clock is read again because the pass itself may take long; with the time from before it,
  // the next call could make another pass at once.
  lastPass = CoarseMs();
}

// False means only that the path names no file. True says the request was taken up, even if the
// bell rang in place of the sound.
bool QtUserInterface::PlaySoundFile(const std::string& path) {
  const QString file = ToQString(path);
  if (!QFileInfo(file).isFile()) return false;
  // Without an audio output an effect would wait for one forever, holding its
  // audio thread open: ring the bell instead.
  if (QMediaDevices::audioOutputs().isEmpty()) {
    QApplication::beep();
    return true;
  }
  // The effect loads and plays in the background and removes itself when
  // done; a file it cannot play rings the bell instead.
  auto* effect = new QSoundEffect(this);
  // Connected before setSource so that a failure during loading is not missed. The effect is freed
  // with deleteLater because it is still sending this signal.
  connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
    if (effect->status() == QSoundEffect::Error) {
      QApplication::beep();
      effect->deleteLater();
    }
  });
  // The signal comes at the start of playing as well as at its end; the test of isPlaying lets
  // only the end free the effect.
  connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
    if (!effect->isPlaying() && effect->status() == QSoundEffect::Ready) effect->deleteLater();
  });
  effect->setSource(QUrl::fromLocalFile(file));
  effect->play();
  return true;
}

void QtUserInterface::Beep() { QApplication::beep(); }

bool QtUserInterface::CopyTextToClipboard(const std::string& text, bool emptyFirst) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) return false;
  // setText replaces the whole content in either case; emptyFirst adds a separate clear before it.
  if (emptyFirst) clipboard->clear();
  clipboard->setText(ToQString(text));
  return true;
}

bool QtUserInterface::CopyDataToClipboard(const std::string& mimeType, const std::string& bytes) {
  return CopyFormatsToClipboard({{mimeType, bytes}});
}

// Puts all formats on the clipboard as one content, since each setMimeData replaces the one
// before; separate calls would leave only the last format. If a type occurs twice, its later bytes
// win.
bool QtUserInterface::CopyFormatsToClipboard(
    const std::vector<std::pair<std::string, std::string>>& formats) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) return false;
  auto* data = new QMimeData;
  for (const auto& [type, bytes] : formats)
    data->setData(QString::fromStdString(type),
                  QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
  // The clipboard owns the data from here on, so it is not deleted here.
  clipboard->setMimeData(data);
  return true;
}

// No value means that the format is absent; a format that is there without bytes gives an empty
// string.
std::optional<std::string> QtUserInterface::ClipboardData(const std::string& mimeType) {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
  const QString type = QString::fromStdString(mimeType);
  if (!data || !data->hasFormat(type)) return std::nullopt;
  const QByteArray bytes = data->data(type);
  // The size is passed along because the bytes may contain zeros, at which a plain C string would
  // end.
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void QtUserInterface::EmptyClipboard() {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->clear();
}

std::optional<std::string> QtUserInterface::ClipboardText() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
  if (!data || !data->hasText()) return std::nullopt;
  return FromQString(data->text());
}

bool QtUserInterface::ClipboardHasText() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
  return data && data->hasText();
}

std::vector<std::string> QtUserInterface::ClipboardFormats() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
  if (!data) return {};
  std::vector<std::string> formats;
  // Text and pictures under the names the program asks for, whatever the
  // platform calls them.
  if (data->hasText()) formats.emplace_back(TextClipboardFormat);
  if (data->hasHtml()) formats.emplace_back(HtmlClipboardFormat);
  if (data->hasImage()) formats.emplace_back(BitmapClipboardFormat);
  // The platform's own names follow the program's, so a format can be listed under both, and twice
  // if the two names are equal.
  for (const QString& format : data->formats()) formats.push_back(format.toStdString());
  return formats;
}

// "Caption|*.EXT|..." as Qt's list of "Caption (*.EXT)" entries (a caption
// that shows its pattern already stays); "*.*" is every file.
static QStringList QtFileFilters(const std::string& filter) {
  const QStringList parts = ToQString(filter).split('|');
  QStringList filters;
  // Caption and pattern go in pairs; a last caption without a pattern is dropped, so
  // "Text|*.TXT|Rest" gives one entry.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString& caption = parts[i];
    // As a wildcard "*.*" would demand a dot in the name. The changed pattern is added even behind
    // a caption that shows the old one: "All (*.*)|*.*" becomes "All (*.*) (*)".
    const QString pattern = parts[i + 1] == "*.*" ? QString("*") : parts[i + 1];
    // The pattern in brackets at the end is what Qt filters by.
    filters << (caption.contains("(" + parts[i + 1] + ")") && pattern == parts[i + 1]
                    ? caption
                    : caption + " (" + pattern + ")");
  }
  return filters;
}

// The extension of a filter entry's first pattern ("*.ZOL": "ZOL"); none
// for "*.*" and "*".
static QString FilterExtension(const QString& qtFilter) {
  // The last bracket counts, as the caption may have brackets of its own. "Text (*.TXT *.ASC)" is
  // cut to "*.TXT" and gives "TXT"; "All (*.*) (*)" gives none.
  const qsizetype open = qtFilter.lastIndexOf('(');
  const QString pattern = qtFilter.mid(open + 1).section(' ', 0, 0).remove(')');
  if (!pattern.startsWith("*.") || pattern.mid(2).contains('*')) return {};
  return pattern.mid(2);
}

// The request's check boxes in a row below the dialog's controls, named
// "FileDialogCheckBox1" and on; its rule runs as the dialog opens, as the
// user picks a filter entry and as a box is ticked.  The default extension
// the rule sets counts for entries without an extension of their own.
static std::vector<QCheckBox*> AddCheckBoxes(QFileDialog& dialog, const QStringList& filters,
                                             const FileDialogRequest& request,
                                             FileDialogState& state) {
  // The boxes belong to the panel and so to the dialog; the caller may read them only while the
  // dialog lives.
  std::vector<QCheckBox*> boxes;
  if (request.checkBoxes.empty()) return boxes;
  auto* panel = new QWidget(&dialog);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);
  for (std::size_t i = 0; i < state.checkBoxes.size(); ++i) {
    auto* box = new QCheckBox(ToQString(state.checkBoxes[i].text), panel);
    box->setObjectName(QString("FileDialogCheckBox%1").arg(i + 1));
    column->addWidget(box);
    boxes.push_back(box);
  }
  // rowCount() is the first row after those in use, so a panel added later, such as that of
  // AddLists, lands below this one.
  if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
    grid->addWidget(panel, grid->rowCount(), 0, 1, grid->columnCount());
  const auto show = [&dialog, boxes, &state] {
    for (std::size_t i = 0; i < boxes.size() && i < state.checkBoxes.size(); ++i) {
      // Without the blocker setChecked would send toggled, which runs the rule again from within
      // its own update.
      const QSignalBlocker quiet(boxes[i]);
      boxes[i]->setChecked(state.checkBoxes[i].checked);
      boxes[i]->setVisible(state.checkBoxes[i].visible);
    }
    const QString own = FilterExtension(dialog.selectedNameFilter());
    // An entry with its own extension is left alone here: the handler in RunFileDialog has set the
    // suffix for it.
    if (own.isEmpty()) dialog.setDefaultSuffix(ToQString(state.defaultExtension));
  };
  // Here box is the index of the box just ticked or unticked, or -1 when the dialog opens or the
  // filter changes. The rule may alter any part of the state, so the boxes are redrawn from it
  // afterwards. The request and the state are held by reference and must stay alive while the
  // dialog can send signals.
  const auto changed = [&request, &state, show](int box) {
    if (request.onChange) request.onChange(state, box);
    show();
  };
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [filters, &state, changed](const QString& filter) {
                     // Entries count from 1 in the state: the first gives 0 + 1 = 1, and a filter
                     // not in the list gives -1 + 1 = 0.
                     state.filterIndex = static_cast<int>(filters.indexOf(filter)) + 1;
                     changed(-1);
                   });
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    QObject::connect(boxes[i], &QCheckBox::toggled, &dialog, [i, &state, changed](bool on) {
      // Stored before the rule runs, so that it sees the new tick.
      state.checkBoxes[i].checked = on;
      changed(static_cast<int>(i));
    });
  }
  // Runs the rule once before the dialog shows, so that hidden boxes and the default extension are
  // right from the start.
  changed(-1);
  return boxes;
}

// The request's lists, each behind its label, in a row below the dialog's
// controls, named "FileDialogList1" and on.
static std::vector<QComboBox*> AddLists(QFileDialog& dialog, const FileDialogRequest& request) {
  std::vector<QComboBox*> lists;
  if (request.lists.empty()) return lists;
  auto* panel = new QWidget(&dialog);
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(0, 0, 0, 0);
  for (std::size_t i = 0; i < request.lists.size(); ++i) {
    const FileDialogList& list = request.lists[i];
    row->addWidget(new QLabel(ToQString(list.label), panel));
    auto* box = new QComboBox(panel);
    box->setObjectName(QString("FileDialogList%1").arg(i + 1));
    for (const std::string& item : list.items) box->addItem(ToQString(item));
    // With -1 nothing is selected, and -1 is also what the answer reports if the user leaves the
    // list alone.
    box->setCurrentIndex(list.chosen);
    row->addWidget(box);
    lists.push_back(box);
  }
  row->addStretch();
  if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
    grid->addWidget(panel, grid->rowCount(), 0, 1, grid->columnCount());
  return lists;
}

// Qt's own dialog looks the same on any desktop and runs offscreen.  Its
// name filters match any letter case.
static std::optional<FileDialogAnswer> RunFileDialog(const FileDialogRequest& request, bool save) {
  QFileDialog dialog(QApplication::activeWindow(), ToQString(request.title));
  // Also needed for the added rows: the check boxes and lists go into the grid layout of Qt's own
  // dialog, which a native one does not offer.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
  } else {
    dialog.setFileMode(request.several ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  }
  const QStringList filters = QtFileFilters(request.filter);
  dialog.setNameFilters(filters);
  if (!request.startFolder.empty()) dialog.setDirectory(ToQString(request.startFolder));
  const auto suffixFor = [&request](const QString& filter) {
    const QString own = FilterExtension(filter);
    return own.isEmpty() ? ToQString(request.defaultExtension) : own;
  };
  dialog.setDefaultSuffix(ToQString(request.defaultExtension));
  // The index counts from 1: with three entries 1 to 3 select one, while 0 or 4 leaves Qt's own
  // choice and the request's default extension.
  if (request.filterIndex >= 1 && request.filterIndex <= filters.size()) {
    dialog.selectNameFilter(filters[request.filterIndex - 1]);
    dialog.setDefaultSuffix(suffixFor(filters[request.filterIndex - 1]));
  }
  // Connected before AddCheckBoxes on purpose: Qt calls handlers in the order of connecting, so
  // the rule's default extension, set there, replaces the request's one set here.
  QObject::connect(
      &dialog, &QFileDialog::filterSelected, &dialog,
      [&dialog, suffixFor](const QString& filter) { dialog.setDefaultSuffix(suffixFor(filter)); });
  if (!request.initialName.empty()) dialog.selectFile(ToQString(request.initialName));
  // Topic 0 stands for no help, and F1 then gets no shortcut.
  if (request.helpTopic != 0) {
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), &dialog);
    QObject::connect(help, &QShortcut::activated, &dialog,
                     [topic = request.helpTopic] { ShowHelpTopic(topic); });
  }
  // A copy for the rule to change; the request itself stays as the caller gave it.
  FileDialogState state{request.filterIndex, request.defaultExtension, request.checkBoxes};
  const std::vector<QCheckBox*> boxes = AddCheckBoxes(dialog, filters, request, state);
  const std::vector<QComboBox*> lists = AddLists(dialog, request);
  const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
  FileDialogAnswer answer;
  // A selected filter that is not in the list would give 0; the answer then says 1. Of two equal
  // entries the first is reported.
  answer.filterIndex =
      std::max(static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1, 1);
  for (const QComboBox* list : lists) answer.chosen.push_back(list->currentIndex());
  // Called on Cancel too, so the caller learns the last filter and list choices even when no
  // answer is returned.
  if (request.onClose) request.onClose(answer.filterIndex, answer.chosen);
  if (!accepted) return std::nullopt;
  for (const QString& file : dialog.selectedFiles()) answer.files.push_back(FromQString(file));
  for (const QCheckBox* box : boxes) answer.checked.push_back(box->isChecked());
  return answer;
}

std::optional<FileDialogAnswer> QtUserInterface::OpenFileDialog(const FileDialogRequest& request) {
  return RunFileDialog(request, false);
}

std::optional<FileDialogAnswer> QtUserInterface::SaveFileDialog(const FileDialogRequest& request) {
  return RunFileDialog(request, true);
}

std::optional<std::string> QtUserInterface::InputBox(const std::string& caption,
                                                     const std::string& prompt,
                                                     const std::string& text) {
  // Tells Cancel from an empty text that was confirmed with OK.
  bool ok = false;
  const QString answer =
      QInputDialog::getText(QApplication::activeWindow(), ToQString(caption), ToQString(prompt),
                            QLineEdit::Normal, ToQString(text), &ok);
  if (!ok) return std::nullopt;
  return FromQString(answer);
}

bool QtUserInterface::ModifierKeyDown(ModifierKey key) {
  // Asks the system for the keys held now; keyboardModifiers() would know only the state as of the
  // last event handled, which is stale while a calculation keeps the event loop waiting.
  const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
  switch (key) {
    case ModifierKey::Alt: return held & Qt::AltModifier;
    case ModifierKey::Ctrl: return held & Qt::ControlModifier;
    case ModifierKey::Shift: return held & Qt::ShiftModifier;
  }
  return false;
}

bool QtUserInterface::PollInterrupt() {
  ShowPendingCompilingWindow();
  return TakeStopRequest();
}

void QtUserInterface::DrawProgressWindow(const TProgressDlg& content) {
  DrawProgressDialog(content);
}

void QtUserInterface::HideProgressWindow() { HideProgressDialog(); }

void QtUserInterface::ShowCompilingLine(int lineNo) {
  compilingLine_ = lineNo;
  // A visible window is updated at once. Otherwise only the latest line is kept: after 10, 20 and
  // 30 without a pass between them, the window appears with 30.
  if (TheCompilingDialog().isVisible())
    ShowCompilingDialog(lineNo);
  else
    compilingPending_ = true;
}

void QtUserInterface::ShowPendingCompilingWindow() {
  if (!compilingPending_) return;
  // Cleared first, so that a further call made while the window is being shown returns at once.
  compilingPending_ = false;
  ShowCompilingDialog(compilingLine_);
}

void QtUserInterface::HideCompilingWindow() {
  // Without this a later pass would bring up the window of a compile that is already over.
  compilingPending_ = false;
  HideCompilingDialog();
}

void QtUserInterface::WaitForEvents() {
  const IdleHold calculationPumping;
  // processEvents with a time limit never sleeps: the summary's wait would
  // spin for its ten seconds.  The timer bounds a real sleep instead.
  QTimer wake;
  wake.setSingleShot(true);
  wake.start(50);
  ShowPendingCompilingWindow();
  // Returns once some events have been handled, at the latest when the timer fires after about 50
  // ms; a caller that has longer to wait calls again.
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void QtUserInterface::SetCalcCursor(CalcCursor cursor) { SetCalculationCursor(cursor); }

}  // namespace zol
