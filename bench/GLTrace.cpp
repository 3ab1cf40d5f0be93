// SPDX-License-Identifier: MIT
#include "bench/GLTrace.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <stdexcept>

// Layout: the magic, the terrain list and the call count as uint32, then per call its function
// and argument count as bytes and its arguments as doubles, all in the machine's byte order
// (a trace is made and read on the same machine, by the same build).
namespace {

constexpr char kMagic[8] = {'R', 'G', 'L', 'T', 'R', 'A', 'C', '1'};

template <class T>
void Put(std::ofstream& out, const T& value) {
  out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class T>
T Get(std::ifstream& in, const std::string& path) {
  T value{};
  if (!in.read(reinterpret_cast<char*>(&value), sizeof value)) throw std::runtime_error(path + ": cut short");
  return value;
}

}  // namespace

void WriteTrace(const std::string& path, const GLTrace& trace) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(kMagic, sizeof kMagic);
  Put(out, static_cast<std::uint32_t>(trace.TerrainList));
  Put(out, static_cast<std::uint32_t>(trace.Calls.size()));
  for (const glrec::GLCall& call : trace.Calls) {
    Put(out, static_cast<std::uint8_t>(call.Function));
    Put(out, call.Argc);
    out.write(reinterpret_cast<const char*>(call.Args.data()),
              static_cast<std::streamsize>(call.Argc * sizeof(double)));
  }
  if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

GLTrace ReadTrace(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  char magic[sizeof kMagic] = {};
  if (!in.read(magic, sizeof magic) || !std::equal(magic, magic + sizeof magic, kMagic)) {
    throw std::runtime_error(path + ": not a GL trace");
  }
  GLTrace trace;
  trace.TerrainList = Get<std::uint32_t>(in, path);
  const auto count = Get<std::uint32_t>(in, path);
  for (std::uint32_t i = 0; i < count; ++i) {
    glrec::GLCall call{};
    const auto function = Get<std::uint8_t>(in, path);
    call.Argc = Get<std::uint8_t>(in, path);
    if (function >= glrec::kFunctionCount || call.Argc > call.Args.size()) throw std::runtime_error(path + ": damaged");
    call.Function = static_cast<glrec::GLFunction>(function);
    for (std::uint8_t a = 0; a < call.Argc; ++a) call.Args[a] = Get<double>(in, path);
    trace.Calls.push_back(call);
  }
  return trace;
}
