// SPDX-License-Identifier: MIT
// An executable run by a test: started with arguments, its standard output collected, its exit
// awaited with a timeout, and killed if the test ends first.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace x11test {

class ChildProcess {
 public:
  // Inherits the environment (DISPLAY) and, unless `collectErrors`, standard error. Throws
  // std::runtime_error when it cannot start.
  explicit ChildProcess(const std::string& path, const std::vector<std::string>& arguments = {},
                        bool collectErrors = false);
  ~ChildProcess();  // kills and reaps it when it still runs
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t Pid() const { return FPid; }
  // The exit code (128 + the signal when a signal ended it), or nothing when it still runs
  // after `timeout`.
  std::optional<int> WaitForExit(std::chrono::milliseconds timeout);
  void Kill();

  // Everything it has written to standard output so far.
  const std::string& Output();
  // Waits until its output contains `text`; false when it does not in time or it has ended.
  bool WaitForOutput(std::string_view text, std::chrono::milliseconds timeout);
  // Everything it has written to standard error so far, when started to collect it.
  const std::string& Errors();

 private:
  void ReadAvailable();
  bool Reap(int options);

  pid_t FPid = -1;
  int FOutput = -1;
  int FErrorOutput = -1;
  std::string FText;
  std::string FErrorText;
  std::optional<int> FExitCode;
};

}  // namespace x11test
