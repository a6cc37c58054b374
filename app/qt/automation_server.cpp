/*
 * Carries automation requests over a local socket in a folder of the user's own, one line of text
 * for a request and one for its reply. Listen prepares the folder, probes for another server and
 * then takes the name. From there Accept hooks up each client, Read cuts the bytes into lines, and
 * HandleQueued works them off from one queue shared by the clients. SendAutomationRequest is the
 * client side and blocks until a line arrives or the connection ends.
 */
#include "app/qt/automation_server.h"

#include <QLocalSocket>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "macros/automation_requests.h"
#include "platform/codepage.h"

namespace zol {

namespace {

constexpr int ConnectTimeoutMs = 1000;
constexpr mode_t PrivateFolderMode = 0700;
constexpr mode_t SocketMode = 0600;
constexpr qint64 MaxRequestBytes = 1 << 20;

QString ToQ(const std::string& path) { return QString::fromStdString(path); }

}  // namespace

// With XDG_RUNTIME_DIR as /run/user/1000 the socket is /run/user/1000/zol/ZOL. When it is unset or
// empty, user 1000 gets zol-1000/ZOL in the temporary folder, the user number keeping users apart.
AutomationSocketPlace AutomationSocketPath() {
  AutomationSocketPlace place;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && *runtime != '\0') {
    place.folder = std::string(runtime) + "/zol";
  } else {
    place.folder = (std::filesystem::temp_directory_path() /
                    ("zol-" + std::to_string(static_cast<unsigned long>(getuid()))))
                       .string();
  }
  place.path = place.folder + "/ZOL";
  return place;
}

bool PrepareAutomationFolder(const AutomationSocketPlace& place, std::string& error) {
  // mkdir does not follow a link at the name, and fails when anything is there.
  if (mkdir(place.folder.c_str(), PrivateFolderMode) != 0 && errno != EEXIST) {
    error = std::strerror(errno);
    return false;
  }
  struct stat info {};
  // lstat looks at the name itself, so a symbolic link does not pass as a directory. 077 selects
  // the group and other bits: mode 0700 passes, while 0750 leaves 050 and is refused.
  const bool safe = lstat(place.folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
                    info.st_uid == getuid() && (info.st_mode & 077) == 0;
  if (safe) return true;
  SetErrorArg(1, Utf8ToCp1252(place.folder));
  error = GetMessageText(ErrAutomationFolderUnsafe);
  return false;
}

AutomationServer::AutomationServer(std::function<void()> onQuit, QObject* parent)
    : QObject(parent), onQuit_(std::move(onQuit)) {
  connect(&server_, &QLocalServer::newConnection, this, [this] { Accept(); });
}

AutomationServer::~AutomationServer() { server_.close(); }

ListenOutcome AutomationServer::Listen(std::string& error) {
  return Listen(AutomationSocketPath(), error);
}

ListenOutcome AutomationServer::Listen(const AutomationSocketPlace& place, std::string& error) {
  if (!PrepareAutomationFolder(place, error)) return ListenOutcome::Refused;
  QLocalSocket probe;
  // The probe has to come before removeServer, which would otherwise take the name away from a
  // running server.
  probe.connectToServer(ToQ(place.path));
  if (probe.waitForConnected(ConnectTimeoutMs)) {
    probe.disconnectFromServer();
    return ListenOutcome::AnotherServes;
  }
  // Nobody answers: what is left there is a stale socket.
  QLocalServer::removeServer(ToQ(place.path));
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_.listen(ToQ(place.path))) {
    error = server_.errorString().toStdString();
    return ListenOutcome::Refused;
  }
  chmod(place.path.c_str(), SocketMode);
  path_ = place.path;
  return ListenOutcome::Listening;
}

void AutomationServer::Accept() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Read(socket); });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // Bytes may have arrived before readyRead was connected, and no signal would then announce
    // them.
    if (socket->bytesAvailable() > 0) Read(socket);
  }
}

void AutomationServer::Read(QLocalSocket* socket) {
  // A partial line stays in the socket until a later readyRead brings its end.
  while (socket->canReadLine()) {
    QByteArray line = socket->readLine();
    while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
    queue_.push_back({socket, Utf8ToCp1252(line.toStdString())});
  }
  // A client that sends endless text without a line end is cut off.
  if (socket->bytesAvailable() > MaxRequestBytes) socket->abort();
  HandleQueued();
}

// One request at a time, in the order they came: a calculation that lets
// events through does not start the next one inside it.
void AutomationServer::HandleQueued() {
  // A call made from inside a running request returns here; its lines are already queued, and the
  // outer loop takes them up.
  if (busy_) return;
  busy_ = true;
  while (!queue_.empty()) {
    // Taken out of the queue before it is handled, because Read may append to the queue while the
    // request runs.
    Pending pending = std::move(queue_.front());
    queue_.pop_front();
    const AutomationReply reply = HandleAutomationRequest(pending.line);
    // The client may have gone while its request waited or ran; the request is carried out all the
    // same and only the reply is dropped.
    if (pending.socket && reply.send) {
      pending.socket->write(QByteArray::fromStdString(Cp1252ToUtf8(reply.text) + "\n"));
      pending.socket->flush();
    }
    if (reply.quit) {
      if (pending.socket) pending.socket->disconnectFromServer();
      // Requests still waiting behind the quit are dropped without a reply.
      queue_.clear();
      busy_ = false;
      if (onQuit_) onQuit_();
      return;
    }
  }
  busy_ = false;
}

bool SendAutomationRequest(const std::string& path, const std::string& request,
                           std::string& reply) {
  reply.clear();
  QLocalSocket socket;
  socket.connectToServer(ToQ(path));
  if (!socket.waitForConnected(ConnectTimeoutMs)) return false;
  socket.write(QByteArray::fromStdString(request + "\n"));
  socket.flush();
  QByteArray received;
  while (!received.contains('\n')) {
    // Bytes can remain buffered after the server has closed, so the loop ends only when the
    // connection is gone and nothing is left to read.
    if (socket.state() != QLocalSocket::ConnectedState && socket.bytesAvailable() == 0) break;
    // -1 waits without a time limit, since a calculation may take long to answer.
    if (!socket.waitForReadyRead(-1) && socket.bytesAvailable() == 0) break;
    received += socket.readAll();
  }
  // Without a line end all the text received is the reply, so a server that closes without
  // answering gives an empty reply and still true.
  const qsizetype end = received.indexOf('\n');
  if (end >= 0) received.truncate(end);
  while (received.endsWith('\r')) received.chop(1);
  reply = received.toStdString();
  return true;
}

}  // namespace zol
