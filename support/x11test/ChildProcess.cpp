// SPDX-License-Identifier: MIT
#include "support/x11test/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>

// Runs a program with its standard output, and on request its standard error, on pipes, and
// collects the text and the exit code. The constructor waits for the outcome of the exec and
// throws if it failed. Nothing reads in the background: the waits and the text getters drain the
// non-blocking pipes when called. Both waits and Kill collect the exit status through Reap, which
// records it once, and the destructor kills a child that still runs.
extern char** environ;

namespace x11test {

using namespace std::chrono_literals;

namespace {

// F_SETFL replaces the status flags, so the present ones are read and kept.
void MakeNonBlocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

// Appends what can be read from `fd` now, without waiting.
void ReadInto(int fd, std::string& text) {
  // -1 marks a stream that is not collected.
  if (fd < 0) return;
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) {
      text.append(buffer, static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      break;  // nothing more for now, or the end
    }
  }
}

}  // namespace

ChildProcess::ChildProcess(const std::string& path, const std::vector<std::string>& arguments, bool collectErrors) {
  int pipeEnds[2];
  // Close-on-exec keeps the original ends out of the new program. The copies dup2 makes in the
  // child do not inherit the flag and stay open.
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("cannot start " + path + ": no pipe");
  int errorEnds[2] = {-1, -1};
  if (collectErrors && pipe2(errorEnds, O_CLOEXEC) != 0) {
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    throw std::runtime_error("cannot start " + path + ": no pipe");
  }
  // Built before the fork, since allocating memory in the child is not async-signal-safe. The
  // pointers borrow from `path` and `arguments`.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(path.c_str()));
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // The child tells a failed exec through this pipe; a successful exec closes it.
  int execEnds[2];
  if (pipe2(execEnds, O_CLOEXEC) != 0) throw std::runtime_error("cannot start " + path + ": no pipe");
  const pid_t parent = getpid();
  FPid = fork();
  if (FPid == 0) {
    // Only async-signal-safe calls from here to the exec. The child goes with the test: a test
    // that crashes leaves no viewer behind holding the output ctest waits on.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // A parent that died before the prctl call would cause no signal; the changed parent id
    // reveals that case.
    if (getppid() != parent) _exit(127);
    dup2(pipeEnds[1], STDOUT_FILENO);
    if (collectErrors) dup2(errorEnds[1], STDERR_FILENO);
    execve(path.c_str(), argv.data(), environ);
    const int error = errno;
    [[maybe_unused]] const ssize_t written = write(execEnds[1], &error, sizeof error);
    _exit(127);
  }
  const int forkError = FPid < 0 ? errno : 0;
  // The parent's own write end must be closed before the read below, or the read would not see end
  // of file after a successful exec.
  close(execEnds[1]);
  close(pipeEnds[1]);
  if (collectErrors) close(errorEnds[1]);
  int execError = forkError;
  if (FPid > 0) {
    ssize_t n;
    do {
      n = read(execEnds[0], &execError, sizeof execError);
    } while (n < 0 && errno == EINTR);
    // End of file without data means the exec went through; a whole int is the child's errno.
    if (n != static_cast<ssize_t>(sizeof execError)) execError = 0;
    // The child exits right after reporting, and collecting it here leaves no zombie.
    if (execError != 0) waitpid(FPid, nullptr, 0);
  }
  close(execEnds[0]);
  if (execError != 0) {
    FPid = -1;
    close(pipeEnds[0]);
    if (collectErrors) close(errorEnds[0]);
    throw std::runtime_error("cannot start " + path + ": " + std::strerror(execError));
  }
  FOutput = pipeEnds[0];
  FErrorOutput = errorEnds[0];
  MakeNonBlocking(FOutput);
  if (FErrorOutput >= 0) MakeNonBlocking(FErrorOutput);
}

ChildProcess::~ChildProcess() {
  Kill();
  if (FOutput >= 0) close(FOutput);
  if (FErrorOutput >= 0) close(FErrorOutput);
}

void ChildProcess::ReadAvailable() {
  ReadInto(FOutput, FText);
  ReadInto(FErrorOutput, FErrorText);
}

bool ChildProcess::Reap(int options) {
  // Once collected, the process id may be given to another process, so waitpid must not be asked
  // again.
  if (FExitCode) return true;
  int status = 0;
  if (waitpid(FPid, &status, options) != FPid) return false;
  // An exit with 3 gives 3; death by SIGKILL, signal 9, gives 137, as a shell reports it.
  FExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return true;
}

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    ReadAvailable();  // a full pipe would keep it from ending
    if (Reap(WNOHANG)) {
      // Picks up what the child wrote between the drain above and its exit.
      ReadAvailable();
      return FExitCode;
    }
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(5ms);
  }
}

void ChildProcess::Kill() {
  if (FPid <= 0 || FExitCode) return;
  kill(FPid, SIGKILL);
  // Blocks until the killed child is collected, so its exit code is recorded on return.
  Reap(0);
}

const std::string& ChildProcess::Output() {
  ReadAvailable();
  return FText;
}

const std::string& ChildProcess::Errors() {
  ReadAvailable();
  return FErrorText;
}

bool ChildProcess::WaitForOutput(std::string_view text, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    ReadAvailable();
    if (FText.find(text) != std::string::npos) return true;
    // The text may have arrived after the drain above, so one last read and search decide.
    if (Reap(WNOHANG) || std::chrono::steady_clock::now() >= deadline) {
      ReadAvailable();
      return FText.find(text) != std::string::npos;
    }
    std::this_thread::sleep_for(5ms);
  }
}

}  // namespace x11test
