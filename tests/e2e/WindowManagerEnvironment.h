// SPDX-License-Identifier: MIT
// A run of the end-to-end tests under a window manager (RELIEF_E2E_WINDOW_MANAGER): why the
// tests cannot run as meant, when the manager did not start.
#pragma once

#include <optional>
#include <string>

namespace e2e {

// The reason to skip every viewer test of this run, or nothing.
const std::optional<std::string>& WindowManagerMissing();

}  // namespace e2e
