// SPDX-License-Identifier: MIT
// What the scene compiler emits, as exact GL call sequences through the recorder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "scene/CompileScene.h"
#include "scene/SceneFormat.h"
#include "tests/scene/SceneFixtures.h"
#include "tests/scene/SceneRun.h"

namespace {

using testing::ElementsAre;
using Lines = std::vector<std::string>;

// What one part with no vertices compiles to: its stipple switch, then an empty primitive in
// its colour.
Lines PartCalls(bool stipple, const std::string& primitive, const std::string& colour) {
  // One flag drives both stipple switches, so a part is expected to set line and polygon stipple
  // alike whichever primitive it draws.
  const std::string onOff = stipple ? "glEnable" : "glDisable";
  // The switches come before glBegin because GL does not accept glEnable or glDisable between
  // glBegin and glEnd. The colour is set inside the primitive, ahead of where its vertices would
  // be.
  return {onOff + "(GL_LINE_STIPPLE)", onOff + "(GL_POLYGON_STIPPLE)", "glBegin(" + primitive + ")",
          "glColor3f(" + colour + ")", "glEnd()"};
}

TEST(LoaderSequence, TerrainIsOneLoweredTriangleRunInItsOwnListWithStippleOff) {
  // The top byte 0xAB is set on purpose: the expected glColor4f still has alpha 1, so a loader
  // that took alpha from this byte would fail here.
  const blob::TerrainVertex a{{0, 0, 1}, blob::Rgb(255, 0, 255) | 0xAB000000u, {1, 2, 1}};
  const blob::TerrainVertex b{{0, 1, 0}, kGreen, {-3, 0.5f, 0}};
  blob::Scene scene;
  scene.Terrain = {ObjectOf(4, {a, b, a}), ObjectOf(9, {b, b, b})};
  const SceneRun run(blob::WriteScene(scene));

  ASSERT_EQ(run.Error, "");
  // The list name is the one passed in by SceneRun, so no glGenLists belongs in this sequence. A
  // single glBegin is expected although the scene has two terrain objects.
  Lines expected = {"glNewList(100, GL_COMPILE)", "glDisable(GL_LINE_STIPPLE)", "glDisable(GL_POLYGON_STIPPLE)",
                    "glBegin(GL_TRIANGLES)"};
  // Only z differs from the stored vertex: it is lowered by 0.0001, so 1 becomes 0.9999 here and 0
  // becomes -0.0001 in the next line.
  const Lines aCalls = {"glNormal3f(0, 0, 1)", "glColor4f(1, 0, 1, 1)", "glVertex3f(1, 2, 0.9999)"};
  const Lines bCalls = {"glNormal3f(0, 1, 0)", "glColor4f(0, 1, 0, 1)", "glVertex3f(-3, 0.5, -0.0001)"};
  // The first object gives a, b, a and the second b, b, b. They follow each other without a break,
  // so neither the object boundary nor the numbers 4 and 9 leave a call behind.
  for (const Lines* v : {&aCalls, &bCalls, &aCalls, &bCalls, &bCalls, &bCalls}) {
    expected.insert(expected.end(), v->begin(), v->end());
  }
  expected.insert(expected.end(), {"glEnd()", "glEndList()"});
  EXPECT_EQ(run.Calls(), expected);
  EXPECT_EQ(run.Layers.Count(), 0u);
}

TEST(LoaderSequence, ColourWordChannelsScaleByOneOver255AndIgnoreTheTopByte) {
  // The three colour channels differ, so a swapped byte order would show. If the top byte 0x7F
  // were used as alpha it would give about 0.5 instead of the expected 1.
  const std::uint32_t colour = 0x7FFF8010;  // bytes 10 80 FF 7F: red 16, green 128, blue 255
  blob::Scene scene;
  const blob::TerrainVertex v{{0, 0, 1}, colour, {0, 0, 0}};
  scene.Terrain = {ObjectOf(4, {v, v, v})};
  // Bit 0x20 is what makes the style carry its colour word. The part has no style of its own, so
  // it is drawn in the shape's colour.
  scene.Layers.push_back({"L", 1, 0, {ShapeOf(StyleOf(0x20, colour), {PartOf()})}});
  const SceneRun run(blob::WriteScene(scene));
  ASSERT_EQ(run.Error, "");

  int seen = 0;
  for (const glrec::GLCall& c : run.Recorder.Calls()) {
    if (c.Function != glrec::GLFunction::Color4f && c.Function != glrec::GLFunction::Color3f) continue;
    ++seen;
    // EXPECT_FLOAT_EQ allows a few units in the last place, so dividing by 255 and multiplying by
    // 1/255 both pass. For red the value is 16 / 255, about 0.0627.
    EXPECT_FLOAT_EQ(static_cast<float>(c.Args[0]), 16 / 255.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(c.Args[1]), 128 / 255.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(c.Args[2]), 1.0f);
    if (c.Function == glrec::GLFunction::Color4f) {
      EXPECT_EQ(c.Args[3], 1.0);
    }
  }
  // Without this count the test would pass if no colour call had been recorded at all, since the
  // loop body would then check nothing.
  EXPECT_EQ(seen, 4);  // three terrain vertices in glColor4f, one part in glColor3f
}

// Parts has one entry for each part drawn, not for each shape, so a case with two one-part shapes
// lists two entries.
struct StyleCase {
  const char* Name;
  std::vector<blob::Shape> Shapes;
  std::vector<Lines> Parts;  // the expected calls of each part, in order
  friend void PrintTo(const StyleCase& c, std::ostream* os) { *os << c.Name; }
};

const blob::AttributeBlock kNamed{"NAM", {{"NAM", "x"}, {"LENGTH", "1,5"}}};

// In these cases 0x20 brings a colour and a primitive code, 0x10 adds stipple and 0x40 an
// attribute block. The low four bits choose the primitive: 2 line strip, 4 triangles, 5 triangle
// strip; 1, 3 and 15 keep the current one. So 0x65 is block, colour and triangle strip without
// stipple, and 0x7FFFFFA5 counts as 0x25. Stipple stays on once set: after 0x34 a part with 0x22
// is still stippled, until the next shape starts again from black, unstippled points.
const StyleCase kStyleCases[] = {
    {"NoStyleAnywhereDrawsBlackPoints", {ShapeOf(StyleOf(0), {PartOf()})}, {PartCalls(false, "GL_POINTS", "0, 0, 0")}},
    {"StippledCodeOneKeepsPoints",
     {ShapeOf(StyleOf(0x31, kRed), {PartOf(), PartOf()})},
     {PartCalls(true, "GL_POINTS", "1, 0, 0"), PartCalls(true, "GL_POINTS", "1, 0, 0")}},
    {"PartStylesCarryToLaterPartsAndTheNextShapeStartsAgain",
     {ShapeOf(StyleOf(0), {PartOf(StyleOf(0x34, kRed)), PartOf(), PartOf(StyleOf(0x22, kBlue))}),
      ShapeOf(StyleOf(0), {PartOf()})},
     {PartCalls(true, "GL_TRIANGLES", "1, 0, 0"), PartCalls(true, "GL_TRIANGLES", "1, 0, 0"),
      PartCalls(true, "GL_LINE_STRIP", "0, 0, 1"), PartCalls(false, "GL_POINTS", "0, 0, 0")}},
    {"AShapesOwnStyleEndsWithTheShape",
     {ShapeOf(StyleOf(0x34, kRed), {PartOf()}), ShapeOf(StyleOf(0), {PartOf()})},
     {PartCalls(true, "GL_TRIANGLES", "1, 0, 0"), PartCalls(false, "GL_POINTS", "0, 0, 0")}},
    {"ShapeStyleAppliesToUnstyledParts",
     {ShapeOf(StyleOf(0x65, kBlue, kNamed), {PartOf(), PartOf()})},
     {PartCalls(false, "GL_TRIANGLE_STRIP", "0, 0, 1"), PartCalls(false, "GL_TRIANGLE_STRIP", "0, 0, 1")}},
    {"UnmappedCodeSetsColourButKeepsPrimitive",
     {ShapeOf(StyleOf(0x24, kWhite),
              {PartOf(StyleOf(0x23, kRed)), PartOf(StyleOf(0x21, kGreen)), PartOf(StyleOf(0x2F, kBlue))})},
     {PartCalls(false, "GL_TRIANGLES", "1, 0, 0"), PartCalls(false, "GL_TRIANGLES", "0, 1, 0"),
      PartCalls(false, "GL_TRIANGLES", "0, 0, 1")}},
    {"StippleBitWithoutStyleChangesNothing",
     {ShapeOf(StyleOf(0x25, kGreen), {PartOf(StyleOf(0x10)), PartOf(StyleOf(0x14))})},
     {PartCalls(false, "GL_TRIANGLE_STRIP", "0, 1, 0"), PartCalls(false, "GL_TRIANGLE_STRIP", "0, 1, 0")}},
    {"AttributeBlockWithoutStyleHasNoColourWord",
     {ShapeOf(StyleOf(0x40, kRed, kNamed), {PartOf(StyleOf(0x40, kRed, kNamed))})},
     {PartCalls(false, "GL_POINTS", "0, 0, 0")}},
    {"FlagBitsAboveSixAreIgnored",
     {ShapeOf(StyleOf(static_cast<std::int32_t>(0x7FFFFFA5), kBlue), {PartOf()})},
     {PartCalls(false, "GL_TRIANGLE_STRIP", "0, 0, 1")}},
    {"EveryBitSetReadsColourAndBlockAndStipplesTheKeptPrimitive",
     {ShapeOf(StyleOf(-1, kRed, kNamed), {PartOf()})},
     {PartCalls(true, "GL_POINTS", "1, 0, 0")}},
    {"ShapeWithoutPartsDrawsNothing", {ShapeOf(StyleOf(0x34, kRed), {}), ShapeOf(StyleOf(0x14, kRed), {})}, {}},
};

class StyleStateTest : public testing::TestWithParam<StyleCase> {};

TEST_P(StyleStateTest, EachPartIsDrawnWithTheStateItsRecordsLeave) {
  const StyleCase& c = GetParam();
  // All shapes go into one layer and so into one list, which lets a case show what carries over
  // from one shape to the next and what does not.
  const SceneRun run(OneLayer(c.Shapes));
  ASSERT_EQ(run.Error, "");
  // This has to stop the test on failure, because LayerCalls(0) below indexes the first layer.
  ASSERT_EQ(run.Layers.Count(), 1u);
  Lines expected = {"glNewList(1, GL_COMPILE)"};
  // A case without parts adds nothing here, so its list is expected to open and close with no
  // calls between.
  for (const Lines& part : c.Parts) expected.insert(expected.end(), part.begin(), part.end());
  expected.push_back("glEndList()");
  EXPECT_EQ(run.LayerCalls(0), expected);
}

// The case names become part of the test names, so they must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, StyleStateTest, testing::ValuesIn(kStyleCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(LoaderSequence, PartVerticesAreDrawnAsStored) {
  // Unlike terrain, a part's z is not lowered: 3 and 0.25 are expected back unchanged. The part's
  // style is 0, so the line strip and red come from the shape's 0x22.
  const SceneRun run(OneLayer({ShapeOf(StyleOf(0x22, kRed), {PartOf(StyleOf(0), {{1, 2, 3}, {-4.5f, 0, 0.25f}})})}));
  ASSERT_EQ(run.Error, "");
  EXPECT_THAT(run.LayerCalls(0),
              ElementsAre("glNewList(1, GL_COMPILE)", "glDisable(GL_LINE_STIPPLE)", "glDisable(GL_POLYGON_STIPPLE)",
                          "glBegin(GL_LINE_STRIP)", "glColor3f(1, 0, 0)", "glVertex3f(1, 2, 3)",
                          "glVertex3f(-4.5, 0, 0.25)", "glEnd()", "glEndList()"));
}

TEST(LoaderSequence, LayersGetListsInBlobOrderEvenWithoutShapes) {
  blob::Scene scene;
  // The layers differ in flag, in the sign of the tag and in having shapes, and both must still
  // get a list. The negative tag shows that it is read as a signed number.
  scene.Layers = {{"first", 1, 16711680, {}}, {"second", 0, -5, {ShapeOf(StyleOf(0), {PartOf()})}}};
  const SceneRun run(blob::WriteScene(scene));
  ASSERT_EQ(run.Error, "");
  ASSERT_EQ(run.Layers.Count(), 2u);
  EXPECT_EQ(run.Layers[0]->Name, "first");
  EXPECT_EQ(run.Layers[0]->Tag, 16711680);
  EXPECT_EQ(run.Layers[0]->ListId, 1u);
  EXPECT_EQ(run.Layers[1]->Name, "second");
  EXPECT_EQ(run.Layers[1]->Tag, -5);
  EXPECT_EQ(run.Layers[1]->ListId, 2u);
  // The list is allocated once the header is read, before the shapes.
  EXPECT_THAT(run.Calls(6), ElementsAre("glGenLists(1) -> 1", "glNewList(1, GL_COMPILE)", "glEndList()",
                                        "glGenLists(1) -> 2", "glNewList(2, GL_COMPILE)", testing::_, testing::_,
                                        "glBegin(GL_POINTS)", "glColor3f(0, 0, 0)", "glEnd()", "glEndList()"));
}

TEST(LoaderSequence, FailureInsideALayerEndsItsPrimitiveAndListAndDeletesBoth) {
  blob::BlobWriter w;
  // With the last argument false the bytes end in the part's last float, so dropping two of them
  // leaves half of the second vertex's z.
  w.Write(blob::Scene{{}, {{"cut", 1, 0, {ShapeOf(StyleOf(0), {PartOf(StyleOf(0), {{1, 2, 3}, {4, 5, 6}})})}}}, false});
  std::vector<std::uint8_t> bytes = w.Take();
  bytes.resize(bytes.size() - 2);  // inside the last float
  const SceneRun run(bytes);

  EXPECT_EQ(run.Error, kReadFloatFailed);
  EXPECT_EQ(run.Layers.Count(), 0u);
  // The unfinished layer is destroyed during unwinding, so the reader must have dropped its
  // pointer to it by then.
  EXPECT_EQ(run.CurrentLayer, nullptr);
  // Starting at 6 skips the empty terrain: glNewList, two glDisable, glBegin, glEnd and glEndList.
  // The second vertex leaves no call because its z could not be read. The clean-up runs from the
  // inside out, since glEndList is not accepted while a primitive is open.
  EXPECT_THAT(run.Calls(6), ElementsAre("glGenLists(1) -> 1", "glNewList(1, GL_COMPILE)", "glDisable(GL_LINE_STIPPLE)",
                                        "glDisable(GL_POLYGON_STIPPLE)", "glBegin(GL_POINTS)", "glColor3f(0, 0, 0)",
                                        "glVertex3f(1, 2, 3)", "glEnd()", "glEndList()", "glDeleteLists(1, 1)"));
}

TEST(LoaderSequence, FailureInsideTheTerrainStillClosesItsList) {
  // The bytes are one object, its number 4, a count of one vertex and the float 1. Data ends
  // before the vertex's second value, so not even its normal is issued.
  std::vector<std::uint8_t> bytes = Hex("01 00 00 00 04 00 00 00 01 00 00 00 00 00 80 3F");
  const SceneRun run(bytes);
  EXPECT_EQ(run.Error, kReadFloatFailed);
  // Index 3 is past glNewList and the two stipple switches.
  EXPECT_THAT(run.Calls(3), ElementsAre("glBegin(GL_TRIANGLES)", "glEnd()", "glEndList()"));
}

// The compiler is called directly here because SceneRun catches only std::invalid_argument, which
// a std::runtime_error is not, and offers no point at which to set the next list name.
TEST(LoaderSequence, NoListNameLeftIsANamedErrorAndCompilesNothing) {
  glrec::Recorder recorder;
  glrec::ScopedSink recording(&recorder);
  // Zero is what glGenLists returns when it has no name to give, so the layer's allocation fails.
  glrec::SetNextListName(0);
  const std::vector<std::uint8_t> bytes = OneLayer({});
  MemoryStream stream(bytes);
  BinaryImport reader(stream);
  PtrArray<Layer> layers;
  try {
    CompileScene(reader, kTerrainList, layers);
    FAIL() << "compiled without a list name";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "glGenLists");
  }
  EXPECT_EQ(layers.Count(), 0u);
  EXPECT_EQ(reader.CurrentLayer, nullptr);
  // The failed allocation is the last call recorded, so no glNewList was issued with the name 0.
  EXPECT_EQ(recorder.Texts().back(), "glGenLists(1) -> 0");
}

}  // namespace
