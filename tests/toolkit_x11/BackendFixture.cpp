// SPDX-License-Identifier: MIT
#include "tests/toolkit_x11/BackendFixture.h"

#include <X11/Xlib.h>

#include "support/x11test/WindowQueries.h"

namespace tk {

void BackendTest::SetUp() {
  FBackend = std::make_unique<TX11Backend>("relief3d");  // the product's name: its window class
  FDisplay = std::make_unique<x11test::TestDisplay>();
  // The recorder is reached through a function and not held by the fixture, so inputs left by an
  // earlier test must be dropped here.
  RecordedInputs().clear();
}

void BackendTest::TearDown() {
  FBackend.reset();
  FDisplay.reset();
  RecordedInputs().clear();
}

std::optional<TRecordedInput> BackendTest::WaitFor(const std::function<bool(const TRecordedInput&)>& found,
                                                   std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // Starting at 0 lets an input recorded before the call match too; keeping the index between
  // rounds offers each input to `found` once.
  std::size_t seen = 0;
  for (;;) {
    auto& inputs = RecordedInputs();
    for (; seen < inputs.size(); ++seen) {
      if (found(inputs[seen])) return inputs[seen];
    }
    // Checked after the scan, so inputs delivered by the last wait are still examined, and a zero
    // timeout still searches what is already recorded.
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    FBackend->WaitEvents(20);
  }
}

void BackendTest::Settle() {
  // Makes the server handle the requests sent so far, so that the events they cause are there for
  // the loop below to drain.
  XSync(FBackend->XDisplay(), False);
  while (FBackend->WaitEvents(30)) {
  }
  RecordedInputs().clear();
}

TNativeWindow BackendTest::ShowTopLevel(const TRect& bounds, std::string_view title) {
  const TNativeWindow window = FBackend->CreateWindow(0, bounds);
  FBackend->SetWindowTitle(window, title);
  FBackend->ShowWindow(window, true);
  // The wait below watches through a second connection, which cannot see requests still buffered
  // in the backend's own.
  XSync(FBackend->XDisplay(), False);
  EXPECT_TRUE(x11test::WaitForViewable(*FDisplay, FBackend->XWindow(window)));
  return window;
}

}  // namespace tk
