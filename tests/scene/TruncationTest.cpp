// SPDX-License-Identifier: MIT
// A valid blob cut at every byte fails with the read that offset runs short in, keeps the
// layers completed before the cut, and leaves GL balanced with no list or layer leaked.
#include <gtest/gtest.h>

#include <set>

#include "scene/SceneFormat.h"
#include "support/glrecorder/BalanceChecker.h"
#include "tests/scene/SceneFixtures.h"
#include "tests/scene/SceneRun.h"

namespace {

using blob::Field;

// Every kind of record: two terrain objects, two layers with styled and unstyled shapes and
// parts, attribute blocks, a stippled part, a part without vertices, the terminator.
struct Fixture {
  std::vector<std::uint8_t> Bytes;
  std::vector<Field> Fields;
  std::vector<std::size_t> LayerEnds;  // offset just after each layer record

  Fixture() {
    const blob::AttributeBlock named{"NAM", {{"NAM", "Lake"}, {"LENGTH", "1,5"}}};
    const blob::TerrainVertex v{{0, 0, 1}, blob::Rgb(10, 20, 30), {1, 2, 3}};
    blob::BlobWriter w;
    w.LogFields();
    w.Int(2);
    w.Write(ObjectOf(4, {v, v, v}));
    w.Write(ObjectOf(4, {v, v, v, v, v, v}));
    w.Write(blob::LayerRecord{
        "water",
        1,
        16711680,
        {ShapeOf(StyleOf(0x65, kBlue, named), {PartOf(StyleOf(0), {{1, 2, 3}, {4, 5, 6}}), PartOf()})}});
    LayerEnds.push_back(w.Bytes().size());
    w.Write(blob::LayerRecord{
        "roads",
        1,
        0,
        {ShapeOf(StyleOf(0),
                 {PartOf(StyleOf(0x72, kRed, {"NAM", {{"NAM", "A1"}}}), {{7, 8, 9}}), PartOf(StyleOf(0x40, 0, named))}),
         ShapeOf(StyleOf(0x34, kGreen), {PartOf(StyleOf(0), {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}})})}});
    LayerEnds.push_back(w.Bytes().size());
    w.String(kTerminator);
    Fields = w.Fields();
    Bytes = w.Take();
  }

  // The message of the first value that does not fit in `cut` bytes.
  std::string ExpectedFailure(std::size_t cut) const {
    for (const Field& f : Fields) {
      if (f.End <= cut) continue;
      switch (f.What) {
        case Field::Kind::Int: return kReadIntFailed;
        case Field::Kind::Float: return kReadFloatFailed;
        case Field::Kind::String: return cut < f.Begin + 4 ? kReadIntFailed : kReadStringFailed;
        case Field::Kind::Raw: return "?";
      }
    }
    return "";
  }
};

TEST(Truncation, EveryCutFailsWithItsReadAndLeavesNothingBehind) {
  const Fixture fixture;
  ASSERT_EQ(fixture.Fields.back().End, fixture.Bytes.size());
  for (std::size_t cut = 0; cut <= fixture.Bytes.size(); ++cut) {
    SCOPED_TRACE("cut at byte " + std::to_string(cut));
    const std::vector<std::uint8_t> prefix(fixture.Bytes.begin(), fixture.Bytes.begin() + cut);
    const SceneRun run(prefix);

    EXPECT_EQ(run.Error, fixture.ExpectedFailure(cut));
    std::size_t complete = 0;
    for (const std::size_t end : fixture.LayerEnds) complete += end <= cut;
    EXPECT_EQ(run.Layers.Count(), complete);
    EXPECT_EQ(run.End, cut);

    glrec::BalanceChecker checker;
    for (const glrec::GLCall& c : run.Recorder.Calls()) checker.Call(c);
    EXPECT_TRUE(checker.Balanced()) << checker.Problem();
    // Every list still allocated belongs to a layer that was kept.
    std::set<GLuint> kept;
    for (const Layer* layer : run.Layers) kept.insert(layer->ListId);
    EXPECT_EQ(checker.LiveLists(), kept);
    // The reader points at no layer that has gone.
    if (run.CurrentLayer != nullptr) {
      EXPECT_EQ(run.CurrentLayer, run.Layers[run.Layers.Count() - 1]);
    }
  }
}

}  // namespace
