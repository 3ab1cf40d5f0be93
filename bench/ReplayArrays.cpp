// SPDX-License-Identifier: MIT
#include "bench/ReplayArrays.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <stdexcept>

using glrec::GLFunction;

namespace {

// Recorded list names index a table; a trace with wilder names is not one of ours.
constexpr double kMaxListName = 1 << 20;

// Layout: this header, the function bytes padded to a multiple of 4, the floats; all in the
// machine's byte order (made and read by the same build on the same machine).
struct Header {
  // Eight characters without a terminator, which is why Map compares them with memcmp over the
  // array's size.
  char Magic[8] = {'R', 'G', 'L', 'A', 'R', 'R', 'Y', '1'};
  std::uint32_t RecordedTerrain = 0, MaxName = 0;
  std::uint64_t Calls = 0, Args = 0;
};

// Rounds up to the next multiple of 4, so 5 becomes 8 and 8 stays 8. It keeps the floats behind
// the function bytes aligned for reading in place from the mapping.
std::size_t Padded(std::size_t bytes) { return (bytes + 3) / 4 * 4; }

}  // namespace

// The one table that both ways of making the arrays check against: the constructor compares it
// with each recorded count, and Map sums it over the file's function bytes. A function without a
// case here is refused by both.
int ReplayedArguments(GLFunction f) {
  switch (f) {
    case GLFunction::End:
    case GLFunction::EndList:
    case GLFunction::PushMatrix:
    case GLFunction::PopMatrix:
    case GLFunction::Flush: return 0;
    case GLFunction::Begin:
    case GLFunction::Enable:
    case GLFunction::Disable:
    case GLFunction::CallList:
    case GLFunction::Clear:
    case GLFunction::LineWidth:
    case GLFunction::PointSize:
    case GLFunction::DepthFunc: return 1;
    case GLFunction::NewList:
    case GLFunction::GenLists:
    case GLFunction::DeleteLists:
    case GLFunction::PolygonMode: return 2;
    case GLFunction::Vertex3f:
    case GLFunction::Normal3f:
    case GLFunction::Color3f:
    case GLFunction::Translated: return 3;
    case GLFunction::Color4f:
    case GLFunction::Rotated: return 4;
    default: return -1;
  }
}

// Flattens the trace into the owned vectors, refusing a call whose recorded argument count differs
// from the table's. The replay relies on that count to find where the next call's arguments start,
// since the arrays store no counts.
ReplayArrays::ReplayArrays(const GLTrace& trace) : FRecordedTerrain(trace.TerrainList) {
  double maxName = trace.TerrainList;
  for (const glrec::GLCall& call : trace.Calls) {
    if (ReplayedArguments(call.Function) != call.Argc) {
      throw std::runtime_error("the replay does not issue " + glrec::Text(call));
    }
    FOwnedFunctions.push_back(static_cast<std::uint8_t>(call.Function));
    for (std::uint8_t a = 0; a < call.Argc; ++a) FOwnedArgs.push_back(static_cast<float>(call.Args[a]));
    // The bound is the sum of the call's two arguments, for example 5 + 3 = 8. It starts from the
    // terrain list's name, so it is never below that.
    if (call.Function == GLFunction::GenLists) maxName = std::max(maxName, call.Args[1] + call.Args[0]);
  }
  // Checked while still a double, before the narrowing to GLuint below.
  if (maxName > kMaxListName) throw std::runtime_error("the trace names lists beyond " + std::to_string(kMaxListName));
  FMaxName = static_cast<GLuint>(maxName);
  // The spans are set only after the last push_back, because a vector that grows moves its storage
  // and would leave them dangling.
  FFunctions = FOwnedFunctions;
  FArgs = FOwnedArgs;
}

// Moves either kind of object. Spans into a mapping stay valid as copied, while spans over owned
// vectors are set again from the vectors now held here.
ReplayArrays::ReplayArrays(ReplayArrays&& other) noexcept
    : FOwnedFunctions(std::move(other.FOwnedFunctions)),
      FOwnedArgs(std::move(other.FOwnedArgs)),
      FFunctions(other.FFunctions),
      FArgs(other.FArgs),
      FRecordedTerrain(other.FRecordedTerrain),
      FMaxName(other.FMaxName),
      FMapping(other.FMapping),
      FMappingBytes(other.FMappingBytes) {
  if (!FMapping) {
    FFunctions = FOwnedFunctions;  // the vectors' storage moved along
    FArgs = FOwnedArgs;
  }
  // Hands over the duty to unmap: with a null mapping the other object's destructor does nothing,
  // so the file is unmapped once.
  other.FMapping = nullptr;
  other.FFunctions = {};
  other.FArgs = {};
}

ReplayArrays::~ReplayArrays() {
  // Objects made from a trace have no mapping; their vectors free themselves.
  if (FMapping) munmap(FMapping, FMappingBytes);
}

void ReplayArrays::Write(const std::string& path) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  Header h;
  h.RecordedTerrain = FRecordedTerrain;
  h.MaxName = FMaxName;
  h.Calls = FFunctions.size();
  h.Args = FArgs.size();
  out.write(reinterpret_cast<const char*>(&h), sizeof h);
  out.write(reinterpret_cast<const char*>(FFunctions.data()), static_cast<std::streamsize>(FFunctions.size()));
  const char padding[4] = {};
  // Writes 0 to 3 zero bytes: 5 functions are padded to 8, so 3 follow them. Map expects the same
  // rounding when it looks for the floats.
  out.write(padding, static_cast<std::streamsize>(Padded(FFunctions.size()) - FFunctions.size()));
  out.write(reinterpret_cast<const char*>(FArgs.data()), static_cast<std::streamsize>(FArgs.size() * sizeof(float)));
  // Stream errors are sticky, so this one test also catches a failed open or any failed write
  // above.
  if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

ReplayArrays ReplayArrays::Map(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error("cannot open " + path);
  struct stat info {};
  // A file shorter than the header is refused before mapping, so the memcpy of the header below
  // cannot read past its end.
  const bool sized = fstat(fd, &info) == 0 && static_cast<std::size_t>(info.st_size) >= sizeof(Header);
  void* at = sized ? mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0) : MAP_FAILED;
  // The mapping stays valid without the descriptor, so it can be closed here on the failing path
  // and the good one alike.
  close(fd);
  if (at == MAP_FAILED) throw std::runtime_error("cannot map " + path);
  ReplayArrays arrays;
  // Stored before the contents are checked, so that the destructor unmaps the file when one of the
  // checks below throws.
  arrays.FMapping = at;
  arrays.FMappingBytes = static_cast<std::size_t>(info.st_size);
  Header h;
  std::memcpy(&h, at, sizeof h);
  const auto* bytes = static_cast<const std::uint8_t*>(at);
  const std::size_t functionsEnd = sizeof h + Padded(h.Calls);
  // The header's counts must account for the file's exact size. With a 32-byte header, 5 calls and
  // 6 floats, that is 32 + 8 + 24 = 64 bytes.
  if (std::memcmp(h.Magic, Header{}.Magic, sizeof h.Magic) != 0 || h.Calls > arrays.FMappingBytes ||
      functionsEnd + h.Args * sizeof(float) != arrays.FMappingBytes) {
    throw std::runtime_error(path + ": not replay arrays");
  }
  arrays.FFunctions = {bytes + sizeof h, h.Calls};
  arrays.FArgs = {reinterpret_cast<const float*>(bytes + functionsEnd), h.Args};
  // Every call one the replay issues, and the arguments all there: a replay never reads past them.
  std::uint64_t args = 0;
  for (const std::uint8_t f : arrays.FFunctions) {
    // The range is tested before the cast, so a byte beyond the known functions ends up as -1 like
    // any other call not issued.
    const int n = f < glrec::kFunctionCount ? ReplayedArguments(static_cast<GLFunction>(f)) : -1;
    if (n < 0) throw std::runtime_error(path + ": a call the replay does not issue");
    args += static_cast<std::uint64_t>(n);
  }
  if (args != h.Args || h.MaxName > kMaxListName) throw std::runtime_error(path + ": damaged");
  arrays.FRecordedTerrain = h.RecordedTerrain;
  arrays.FMaxName = h.MaxName;
  return arrays;
}
