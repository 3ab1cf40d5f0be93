// SPDX-License-Identifier: MIT
#include "support/x11test/PrivateServer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "support/x11test/WindowQueries.h"

// Runs an Xvfb process for one test and points DISPLAY at it. The constructor spawns the server,
// reads its display number from a pipe and only then changes the environment; the destructor
// undoes this. A window manager is started as a child process and watched over a separate test
// connection until the root window names it. Later steps rely on DISPLAY, so the server must be up
// before a manager is started.
extern char** environ;

namespace x11test {

using namespace std::chrono_literals;

namespace {

constexpr auto kStartTimeout = 20s;

// Whether the root window names a window manager's check window that names itself back.
bool WindowManagerRuns(TestDisplay& display) {
  const std::vector<unsigned long> root = ReadCardinals(display, display.Root(), "_NET_SUPPORTING_WM_CHECK");
  if (root.empty()) return false;
  const std::vector<unsigned long> self = ReadCardinals(display, root[0], "_NET_SUPPORTING_WM_CHECK");
  return !self.empty() && self[0] == root[0];
}

}  // namespace

std::string FindInPath(const std::string& executable) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    // An empty PATH entry stands for the current folder.
    const std::string candidate = (dir.empty() ? "." : dir) + "/" + executable;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

PrivateServer::PrivateServer(const std::vector<std::string>& arguments) {
  const std::string xvfb = FindInPath("Xvfb");
  if (xvfb.empty()) throw std::runtime_error("no Xvfb in PATH");
  int numberPipe[2];
  // Close-on-exec keeps both pipe ends out of the server, except for the copy made on descriptor 3
  // below.
  if (pipe2(numberPipe, O_CLOEXEC) != 0) throw std::runtime_error("cannot start Xvfb: no pipe");
  char logName[] = "/tmp/relief3d-xvfb-log.XXXXXX";
  const int log = mkstemp(logName);
  // The name goes at once while the open descriptor keeps the file alive, so no log is left behind
  // however the test ends.
  unlink(logName);

  // -displayfd: the server picks a free display number and writes it to the descriptor.
  std::vector<std::string> args = {xvfb, "-displayfd", "3", "-nolisten", "tcp", "-noreset"};
  args.insert(args.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // argv points into the strings of `args`, which must not change from here until the spawn.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, numberPipe[1], 3);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (log >= 0) {
    posix_spawn_file_actions_adddup2(&actions, log, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, log, STDERR_FILENO);
  }
  const int status = posix_spawn(&FPid, xvfb.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With our copy of the write end closed, the read below can see end of file once the server's
  // copy is closed.
  close(numberPipe[1]);
  if (status != 0) {
    close(numberPipe[0]);
    if (log >= 0) close(log);
    throw std::runtime_error(std::string("cannot start Xvfb: ") + std::strerror(status));
  }

  // The number arrives, followed by a newline, once the server is ready for clients.
  std::string number;
  const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
  // A blocking read could wait past the deadline when the server stays silent.
  fcntl(numberPipe[0], F_SETFL, fcntl(numberPipe[0], F_GETFL) | O_NONBLOCK);
  while (number.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
    char buffer[32];
    const ssize_t n = read(numberPipe[0], buffer, sizeof buffer);
    if (n > 0) {
      number.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0 || waitpid(FPid, nullptr, WNOHANG) == FPid) {
      FPid = -1;
      break;
    } else {
      std::this_thread::sleep_for(10ms);
    }
  }
  close(numberPipe[0]);
  if (FPid < 0 || number.find('\n') == std::string::npos) {
    std::string words;
    if (log >= 0) {
      // The server writes through a copy of this descriptor and shares its offset, so reading has
      // to go back to the start.
      lseek(log, 0, SEEK_SET);
      char buffer[2048];
      const ssize_t n = read(log, buffer, sizeof buffer);
      if (n > 0) words.assign(buffer, static_cast<std::size_t>(n));
      close(log);
    }
    // After a timeout the server may still run, and the destructor does not run for a constructor
    // that throws.
    Kill();
    throw std::runtime_error("Xvfb did not start: " + words);
  }
  if (log >= 0) close(log);
  // "99" and a newline become ":99".
  FName = ":" + number.substr(0, number.find('\n'));

  // Remembered only when it was set, so that the destructor can tell an unset DISPLAY from an
  // empty one.
  if (const char* previous = std::getenv("DISPLAY")) FPreviousDisplay = previous;
  setenv("DISPLAY", FName.c_str(), 1);
}

PrivateServer::~PrivateServer() {
  if (FPreviousDisplay) {
    setenv("DISPLAY", FPreviousDisplay->c_str(), 1);
  } else {
    unsetenv("DISPLAY");
  }
  // The window manager is ended while its server still runs.
  FWindowManager.reset();
  Kill();
}

std::optional<std::string> PrivateServer::StartWindowManager(const std::string& executable,
                                                             std::chrono::milliseconds timeout) {
  const std::string path = FindInPath(executable);
  if (path.empty()) return executable + " is not installed (not in PATH)";
  try {
    // Its standard error is collected to be quoted below if it does not announce itself. The
    // object is kept even then, until the next start or the destructor.
    FWindowManager = std::make_unique<ChildProcess>(path, std::vector<std::string>{}, /*collectErrors=*/true);
  } catch (const std::exception& e) {
    return e.what();
  }
  TestDisplay display;  // DISPLAY names this server
  const bool runs = WaitUntil([&] { return WindowManagerRuns(display); }, timeout);
  if (runs) return std::nullopt;
  // A zero timeout only asks whether it has ended already, which decides the wording of the
  // message.
  const auto exited = FWindowManager->WaitForExit(0ms);
  return executable + (exited ? " ended with status " + std::to_string(*exited) : " did not announce itself") + ": " +
         FWindowManager->Errors();
}

void PrivateServer::Kill() {
  // Makes a second call harmless. It also matters because kill() with 0 or -1 addresses a whole
  // group of processes instead of one.
  if (FPid <= 0) return;
  kill(FPid, SIGKILL);
  // Waits until the process is really gone and reaps it, so no zombie is left.
  waitpid(FPid, nullptr, 0);
  FPid = -1;
}

}  // namespace x11test
