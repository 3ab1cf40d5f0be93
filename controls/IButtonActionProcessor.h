// SPDX-License-Identifier: MIT
// What the button manager reports to: an action id per click or repeat tick, opaque to the
// manager.
#pragma once

class IButtonActionProcessor {
 public:
  virtual ~IButtonActionProcessor() = default;
  // The result is for the caller's information only; the button manager ignores it.
  virtual int ProcessAction(int id) = 0;
};
