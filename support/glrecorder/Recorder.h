// SPDX-License-Identifier: MIT
// A GL sink that keeps every call, for asserting exact call sequences.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "support/glrecorder/GLSink.h"

namespace glrec {

class Recorder : public ISink {
 public:
  void Call(const GLCall& call) override;

  const std::vector<GLCall>& Calls() const { return FCalls; }
  // The log as Text() lines, from call `from` on.
  std::vector<std::string> Texts(std::size_t from = 0) const;
  std::size_t Count(GLFunction function) const;
  // The 128 bytes of the index-th glPolygonStipple.
  const std::array<GLubyte, 128>& Mask(std::size_t index) const { return FMasks.at(index); }
  void Clear();

 private:
  std::vector<GLCall> FCalls;
  std::vector<std::array<GLubyte, 128>> FMasks;
};

}  // namespace glrec
