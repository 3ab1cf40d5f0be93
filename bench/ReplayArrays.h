// SPDX-License-Identifier: MIT
// The calls of a GL trace as two flat arrays, ready to be issued without decoding: one byte per
// call (its function), then every call's arguments as floats, in call order. Made from a trace,
// or mapped read-only from the file a program wrote beforehand, so that a floor program finds
// them as the viewer finds its blob.
#pragma once

#include <GL/gl.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "bench/GLTrace.h"

class ReplayArrays {
 public:
  // Throws std::runtime_error for a call that TraceReplay does not issue, or list names too wild.
  explicit ReplayArrays(const GLTrace& trace);
  // Throws std::runtime_error when the file cannot be mapped or was not written by Write.
  static ReplayArrays Map(const std::string& path);
  ~ReplayArrays();
  ReplayArrays(ReplayArrays&& other) noexcept;
  ReplayArrays& operator=(ReplayArrays&&) = delete;
  ReplayArrays(const ReplayArrays&) = delete;

  void Write(const std::string& path) const;  // throws std::runtime_error when it cannot

  std::span<const std::uint8_t> Functions() const { return FFunctions; }  // glrec::GLFunction each
  std::span<const float> Args() const { return FArgs; }                   // all exact as float
  GLuint RecordedTerrain() const { return FRecordedTerrain; }             // the traced terrain list
  GLuint MaxName() const { return FMaxName; }                             // of every list it generates

 private:
  ReplayArrays() = default;

  std::vector<std::uint8_t> FOwnedFunctions;
  std::vector<float> FOwnedArgs;
  std::span<const std::uint8_t> FFunctions;
  std::span<const float> FArgs;
  GLuint FRecordedTerrain = 0;
  GLuint FMaxName = 0;
  void* FMapping = nullptr;  // the mapped file, if mapped
  std::size_t FMappingBytes = 0;
};

// How many arguments TraceReplay reads for each call it issues; -1 for a call it does not issue.
int ReplayedArguments(glrec::GLFunction f);
