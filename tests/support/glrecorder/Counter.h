// SPDX-License-Identifier: MIT
// A GL sink that only counts calls per entry point: cheap enough for whole blobs.
#pragma once

#include <array>
#include <cstdint>

#include "tests/support/glrecorder/GLSink.h"

namespace glrec {

class Counter : public ISink {
 public:
  void Call(const GLCall& call) override { ++FCounts[static_cast<std::size_t>(call.Function)]; }
  std::uint64_t Count(GLFunction function) const { return FCounts[static_cast<std::size_t>(function)]; }

 private:
  std::array<std::uint64_t, kFunctionCount> FCounts{};
};

}  // namespace glrec
