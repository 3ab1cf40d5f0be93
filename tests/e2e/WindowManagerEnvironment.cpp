// SPDX-License-Identifier: MIT
// With RELIEF_E2E_WINDOW_MANAGER naming a window manager (openbox), the whole run goes to an X
// server of its own under that manager: ctest runs the toolbar's tests once more that way. All
// of them are skipped, with the reason, when the manager cannot start.
#include "tests/e2e/WindowManagerEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "support/x11test/PrivateServer.h"

namespace e2e {
namespace {

std::optional<std::string> gMissing;

class TWindowManagerEnvironment : public testing::Environment {
 public:
  explicit TWindowManagerEnvironment(std::string manager) : FManager(std::move(manager)) {}

  void SetUp() override {
    FServer = std::make_unique<x11test::PrivateServer>(
        std::vector<std::string>{"-screen", "0", "1280x1024x24", "+extension", "GLX"});
    // Each test skips itself with the reason: a skip here would show as passed.
    if (const auto why = FServer->StartWindowManager(FManager)) gMissing = FManager + " cannot start: " + *why;
  }
  void TearDown() override { FServer.reset(); }

 private:
  std::string FManager;
  std::unique_ptr<x11test::PrivateServer> FServer;
};

[[maybe_unused]] const testing::Environment* const kEnvironment = [] {
  const char* manager = std::getenv("RELIEF_E2E_WINDOW_MANAGER");
  return manager && *manager ? testing::AddGlobalTestEnvironment(new TWindowManagerEnvironment(manager)) : nullptr;
}();

}  // namespace

const std::optional<std::string>& WindowManagerMissing() { return gMissing; }

}  // namespace e2e
