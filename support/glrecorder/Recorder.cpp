// SPDX-License-Identifier: MIT
#include "support/glrecorder/Recorder.h"

#include <algorithm>
#include <cstring>

namespace glrec {

void Recorder::Call(const GLCall& call) {
  GLCall kept = call;
  if (call.Mask != nullptr) {
    // The caller's mask is gone after the call: keep a copy and name it by its index.
    std::memcpy(FMasks.emplace_back().data(), call.Mask, 128);
    kept.Args[0] = static_cast<double>(FMasks.size() - 1);
    kept.Mask = nullptr;
  }
  FCalls.push_back(kept);
}

std::vector<std::string> Recorder::Texts(std::size_t from) const {
  std::vector<std::string> texts;
  for (std::size_t i = from; i < FCalls.size(); ++i) texts.push_back(Text(FCalls[i]));
  return texts;
}

std::size_t Recorder::Count(GLFunction function) const {
  return static_cast<std::size_t>(
      std::count_if(FCalls.begin(), FCalls.end(), [&](const GLCall& c) { return c.Function == function; }));
}

void Recorder::Clear() {
  FCalls.clear();
  FMasks.clear();
}

}  // namespace glrec
