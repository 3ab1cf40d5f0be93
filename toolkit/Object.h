// SPDX-License-Identifier: MIT
// The root of every toolkit class: what event handlers receive as Sender.
#pragma once

namespace tk {

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

}  // namespace tk
