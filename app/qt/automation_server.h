// The automation server on a local socket: one socket per user, "ZOL" in
// the folder "zol" of $XDG_RUNTIME_DIR (else "zol-UID" in the temporary
// folder), private to the user.  Each line a client sends is one request;
// each reply is one line (UTF-8 on the socket).
#pragma once

#include <QByteArray>
#include <QLocalServer>
#include <QObject>
#include <QPointer>
#include <deque>
#include <functional>
#include <string>

class QLocalSocket;

namespace zol {

// The socket's folder and full name.
struct AutomationSocketPlace {
  std::string folder;
  std::string path;
};
AutomationSocketPlace AutomationSocketPath();

// Creates the socket's folder with mode 0700 when missing.  False, with the
// message's text in error, when the folder belongs to another user or is
// open to the group or others.
bool PrepareAutomationFolder(const AutomationSocketPlace& place, std::string& error);

enum class ListenOutcome { Listening, AnotherServes, Refused };

class AutomationServer : public QObject {
 public:
  // onQuit: a client sent QUIT.
  AutomationServer(std::function<void()> onQuit, QObject* parent = nullptr);
  ~AutomationServer() override;

  // Listens on the user's socket; a socket file that does not answer is
  // replaced.  error holds the reason when it does not listen.
  ListenOutcome Listen(std::string& error);
  ListenOutcome Listen(const AutomationSocketPlace& place, std::string& error);
  const std::string& Path() const { return path_; }

 private:
  void Accept();
  void Read(QLocalSocket* socket);
  void HandleQueued();

  struct Pending {
    QPointer<QLocalSocket> socket;
    std::string line;
  };
  QLocalServer server_;
  std::function<void()> onQuit_;
  std::deque<Pending> queue_;
  bool busy_ = false;
  std::string path_;
};

// The client of "zol /SEND": sends one request, puts the reply line (empty
// when the server closed without one) in reply.  False when nothing listens.
bool SendAutomationRequest(const std::string& path, const std::string& request, std::string& reply);

}  // namespace zol
