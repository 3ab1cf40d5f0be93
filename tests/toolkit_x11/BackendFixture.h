// SPDX-License-Identifier: MIT
// A backend of its own and a test display beside it, with the core replaced by a recorder.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "support/x11test/TestDisplay.h"
#include "tests/toolkit_x11/RecordedInput.h"
#include "toolkit/x11/X11Backend.h"

namespace tk {

class BackendTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Lets the backend deliver events until `found` accepts a recorded one; that one, or
  // nothing when none came within the timeout.
  std::optional<TRecordedInput> WaitFor(const std::function<bool(const TRecordedInput&)>& found,
                                        std::chrono::milliseconds timeout = std::chrono::seconds(5));
  // Delivers whatever is pending now and forgets what was recorded.
  void Settle();

  // A shown top-level window with the title, waited for until the server shows it.
  TNativeWindow ShowTopLevel(const TRect& bounds, std::string_view title);

  std::unique_ptr<TX11Backend> FBackend;
  std::unique_ptr<x11test::TestDisplay> FDisplay;
};

}  // namespace tk
