// SPDX-License-Identifier: MIT
// The blob's layout: where the terrain and the layers end, what ends the layer list, what
// counts and lengths mean, and how corrupt counts fail.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "scene/SceneFormat.h"
#include "tests/scene/AllocationProbe.h"
#include "tests/scene/SceneFixtures.h"
#include "tests/scene/SceneRun.h"

namespace {

using blob::BlobWriter;

constexpr std::size_t kWholeBlob = std::numeric_limits<std::size_t>::max();
constexpr std::int32_t kMaxCount = std::numeric_limits<std::int32_t>::max();

struct FormatCase {
  const char* Name;
  std::function<std::vector<std::uint8_t>()> Make;
  std::string Error;                // empty: loads
  std::vector<std::string> Layers;  // names of the layers in the result
  std::size_t End;                  // where reading stopped
  friend void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.Name; }
};

// A blob written value by value, for layouts the plain description cannot express.
std::vector<std::uint8_t> Written(const std::function<void(BlobWriter&)>& write) {
  BlobWriter w;
  write(w);
  return w.Take();
}

const FormatCase kCases[] = {
    {"SmallestBlob", [] { return Hex("00 00 00 00 07 00 00 00 2D 2D 45 4E 44 2D 2D"); }, "", {}, 15},
    {"BytesAfterTheTerminatorAreNeverRead",
     [] { return Hex("00 00 00 00 07 00 00 00 2D 2D 45 4E 44 2D 2D FF FF FF"); },
     "",
     {},
     15},
    {"TerminatorPaddedWithZeroBytesEndsTheList",
     [] { return Written([](BlobWriter& w) { w.Int(0), w.String(std::string("--END--\0\0", 9)); }); },
     "",
     {},
     17},
    {"LongerNameIsALayer",
     [] {
       blob::Scene s;
       s.Layers.push_back({"--END--x", 1, 0, {}});
       return blob::WriteScene(s);
     },
     "",
     {"--END--x"},
     kWholeBlob},
    {"MissingTerminatorFailsAfterTheLastLayer",
     [] {
       return blob::WriteScene({{}, {{"a", 1, 0, {}}, {"b", 1, 0, {}}}, false});
     },
     kReadIntFailed,
     {"a", "b"},
     kWholeBlob},
    {"NegativeCountsMeanNone",
     [] {
       return Written([](BlobWriter& w) {
         w.Int(-3);                                      // terrain objects
         w.String("neg"), w.Int(1), w.Int(0), w.Int(2);  // layer with two shapes
         w.Int(0), w.Int(-1);                            // shape: no style, -1 parts
         w.Int(0), w.Int(1);                             // shape: no style, one part
         w.Int(0x40), w.String("NAM"), w.Int(-5);        // part style: attribute block of -5 pairs
         w.Int(-4);                                      // vertices
         w.String(kTerminator);
       });
     },
     "",
     {"neg"},
     kWholeBlob},
    {"NegativeTriangleCountMeansNone",
     [] { return Written([](BlobWriter& w) { w.Int(1), w.Int(4), w.Int(-2), w.String(kTerminator); }); },
     "",
     {},
     kWholeBlob},
    {"HugeTriangleCountFailsAtTheDataEnd",
     [] { return Hex("01 00 00 00 04 00 00 00 FF FF FF 7F 00 00 00"); },
     kReadFloatFailed,
     {},
     15},
    {"TriangleCountWhoseTripleWrapsIn32BitsStillWantsEveryRecord",
     [] {
       // 3 x 0x55555556 is 2 in 32 bits: two records and the terminator would then load.
       return Written([](BlobWriter& w) {
         w.Int(1), w.Int(4), w.Int(0x55555556);
         for (int v = 0; v < 2; ++v) w.Float(0), w.Float(0), w.Float(1), w.Int(0), w.Float(0), w.Float(0), w.Float(0);
         w.String(kTerminator);
       });
     },
     kReadFloatFailed,
     {},
     kWholeBlob},
    {"HugeObjectCountFailsAtTheDataEnd",
     [] { return Written([](BlobWriter& w) { w.Int(kMaxCount), w.Int(4), w.Int(0), w.Int(4), w.Int(0); }); },
     kReadIntFailed,
     {},
     kWholeBlob},
    {"HugeShapeCountFailsAtTheDataEnd",
     [] { return Written([](BlobWriter& w) { w.Int(0), w.String("L"), w.Int(1), w.Int(0), w.Int(kMaxCount); }); },
     kReadIntFailed,
     {},
     kWholeBlob},
    {"HugePairCountFailsAtTheDataEnd",
     [] {
       return Written([](BlobWriter& w) {
         w.Int(0), w.String("L"), w.Int(1), w.Int(0), w.Int(1);
         w.Int(0x40), w.String("NAM"), w.Int(kMaxCount), w.String("k"), w.String("v");
       });
     },
     kReadIntFailed,
     {},
     kWholeBlob},
    {"HugeVertexCountFailsAtTheDataEnd",
     [] {
       return Written([](BlobWriter& w) {
         w.Int(0), w.String("L"), w.Int(1), w.Int(0), w.Int(1);
         w.Int(0), w.Int(1), w.Int(0), w.Int(kMaxCount), w.Float(1), w.Float(2);
       });
     },
     kReadFloatFailed,
     {},
     kWholeBlob},
    {"HugeStringLengthFailsAsString",
     [] { return Written([](BlobWriter& w) { w.Int(0), w.Int(kMaxCount), w.Raw("--END--"); }); },
     kReadStringFailed,
     {},
     kWholeBlob},
};

class FormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, ReadsTheLayoutAndStopsWhereItSays) {
  const FormatCase& c = GetParam();
  const std::vector<std::uint8_t> bytes = c.Make();
  AllocationProbe probe;
  const SceneRun run(bytes);
  const std::size_t largest = probe.Largest();
  EXPECT_EQ(run.Error, c.Error);
  std::vector<std::string> names;
  for (const Layer* layer : run.Layers) names.push_back(layer->Name);
  EXPECT_EQ(names, c.Layers);
  EXPECT_EQ(run.End, c.End == kWholeBlob ? bytes.size() : c.End);
  // Memory follows the data, never a count or a length read from it.
  EXPECT_LT(largest, 4096u);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
