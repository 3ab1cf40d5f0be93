// SPDX-License-Identifier: MIT
// The three primitive reads over the in-memory stream: values, failures and what they consume.
#include <gtest/gtest.h>

#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

#include "scene/Import.h"
#include "tests/scene/AllocationProbe.h"
#include "tests/scene/SceneRun.h"

namespace {

enum class Op { Int, Float, String };

// One read and what it gives: the value as text, or "!" and the exception's message. The
// messages are written out here, not taken from scene/SceneFormat.h: this is the test that
// holds those constants to their exact texts.
struct Step {
  Op Read;
  std::string Expect;
};

struct PrimitiveCase {
  const char* Name;
  const char* Bytes;
  std::vector<Step> Steps;
  std::size_t EndPosition;
  bool EndFailed;
  friend void PrintTo(const PrimitiveCase& c, std::ostream* os) { *os << c.Name; }
};

std::string Perform(BinaryImport& reader, Op op) {
  try {
    switch (op) {
      case Op::Int: return std::to_string(reader.ReadInt());
      case Op::Float: {
        char buf[32];
        return std::string(buf, std::to_chars(buf, buf + sizeof buf, reader.ReadFloat()).ptr);
      }
      case Op::String: return reader.ReadString();
    }
  } catch (const std::invalid_argument& e) {
    return std::string("!") + e.what();
  }
  return "?";
}

const PrimitiveCase kCases[] = {
    {"IntOne", "01 00 00 00", {{Op::Int, "1"}}, 4, false},
    {"IntMinusOne", "FF FF FF FF", {{Op::Int, "-1"}}, 4, false},
    {"FloatOne", "00 00 80 3F", {{Op::Float, "1"}}, 4, false},
    {"IntEndingOnLastByte", "2A 00 00 00", {{Op::Int, "42"}}, 4, false},
    {"IntWithThreeLeftThenEveryReadFails",
     "01 02 03",
     {{Op::Int, "!ReadInt"}, {Op::Int, "!ReadInt"}, {Op::Float, "!Float"}, {Op::String, "!ReadInt"}},
     3,
     true},
    {"FloatCutShort", "00 00 80", {{Op::Float, "!Float"}}, 3, true},
    {"EmptyStringConsumesOnlyItsLength", "00 00 00 00 07 00 00 00", {{Op::String, ""}, {Op::Int, "7"}}, 8, false},
    {"NegativeLengthIsEmpty", "FF FF FF FF 07 00 00 00", {{Op::String, ""}, {Op::Int, "7"}}, 8, false},
    {"MostNegativeLengthIsEmpty", "00 00 00 80", {{Op::String, ""}}, 4, false},
    {"TextStopsAtFirstZeroButAllBytesGo",
     "05 00 00 00 61 62 00 63 64 01 00 00 00",
     {{Op::String, "ab"}, {Op::Int, "1"}},
     13,
     false},
    {"StringWithoutZeroIsWhole", "03 00 00 00 61 62 63", {{Op::String, "abc"}}, 7, false},
    {"LengthBeyondDataFailsAsString",
     "0A 00 00 00 61 62 63 64 65 66",
     {{Op::String, "!ReadString"}, {Op::Int, "!ReadInt"}},
     10,
     true},
    {"StringAtEndOfData", "", {{Op::String, "!ReadInt"}}, 0, true},
    {"StringCutInItsLength", "05 00", {{Op::String, "!ReadInt"}}, 2, true},
    {"HugeLengthInFifteenBytes",
     "FF FF FF 7F 00 00 00 00 00 00 00 00 00 00 00",
     {{Op::String, "!ReadString"}},
     15,
     true},
};

class PrimitivesTest : public testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitivesTest, ReadsAndFailsAsStored) {
  const PrimitiveCase& c = GetParam();
  const std::vector<std::uint8_t> bytes = Hex(c.Bytes);
  MemoryStream stream(bytes);
  BinaryImport reader(stream);
  AllocationProbe probe;
  for (std::size_t i = 0; i < c.Steps.size(); ++i) {
    EXPECT_EQ(Perform(reader, c.Steps[i].Read), c.Steps[i].Expect) << "read " << i;
  }
  EXPECT_EQ(stream.Position(), c.EndPosition);
  EXPECT_EQ(stream.Failed(), c.EndFailed);
  // No read reserves room for a length it was told: nothing here needs more than a few bytes.
  EXPECT_LT(probe.Largest(), 64u);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrimitivesTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
