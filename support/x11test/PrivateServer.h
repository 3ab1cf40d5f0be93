// SPDX-License-Identifier: MIT
// An X server of one test's own, apart from the shared test server: Xvfb started with the
// arguments the test needs (no GLX, another screen depth), optionally with a window manager,
// and killed when the test wants it gone. While a test uses it, DISPLAY names it, so that the
// test's connections and the programs it starts reach it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/x11test/ChildProcess.h"

namespace x11test {

class PrivateServer {
 public:
  // Starts Xvfb on a free display number with `arguments` after the usual ones (-nolisten tcp
  // -noreset); throws std::runtime_error with the server's own words when it does not start.
  explicit PrivateServer(const std::vector<std::string>& arguments);
  ~PrivateServer();  // puts DISPLAY back, then kills the server if it still runs
  PrivateServer(const PrivateServer&) = delete;
  PrivateServer& operator=(const PrivateServer&) = delete;

  const std::string& Name() const { return FName; }  // ":N"

  // Starts `executable` (looked up in PATH) as this server's window manager and waits until it
  // announces itself on the root window (_NET_SUPPORTING_WM_CHECK). Returns why it could not,
  // or nothing when it runs.
  std::optional<std::string> StartWindowManager(const std::string& executable,
                                                std::chrono::milliseconds timeout = std::chrono::seconds(10));

  void Kill();  // the server dies now, as a crashed or killed server does

 private:
  pid_t FPid = -1;
  std::string FName;
  std::optional<std::string> FPreviousDisplay;
  std::unique_ptr<ChildProcess> FWindowManager;
};

// The full path of `executable` found in PATH; empty when there is none.
std::string FindInPath(const std::string& executable);

}  // namespace x11test
