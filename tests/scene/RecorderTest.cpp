// SPDX-License-Identifier: MIT
// The GL stub as other tests rely on it: the text of each call, the list names it hands out,
// and the bracket checker's verdicts.
#include <gtest/gtest.h>

#include <functional>

#include <GL/glu.h>

#include "support/glrecorder/BalanceChecker.h"
#include "support/glrecorder/Recorder.h"

namespace {

// The call is kept as a function so that it runs inside the test, once a recorder is installed,
// and not while the table is being built.
struct TextCase {
  std::function<void()> Make;
  const char* Text;
  friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.Text; }
};

// The values all differ, so the text shows both how many were read and from where: kFour + 2
// starts at 1.
const GLfloat kFour[] = {0, 0.5f, 1, -2};

// The number of values printed for a vector call depends on its parameter name: four for
// GL_POSITION, three for GL_SPOT_DIRECTION, one for GL_SHININESS. The shininess case has just two
// values left in the array, so reading four would run past its end. A constant without a known
// name, such as 0x1234, is printed in hexadecimal, and floats in short form, 0.1f as 0.1.
const TextCase kTexts[] = {
    {[] { glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); }, "glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT)"},
    {[] { glLightfv(GL_LIGHT0, GL_POSITION, kFour); }, "glLightfv(GL_LIGHT0, GL_POSITION, 0, 0.5, 1, -2)"},
    {[] { glLightfv(GL_LIGHT0, GL_SPOT_DIRECTION, kFour); }, "glLightfv(GL_LIGHT0, GL_SPOT_DIRECTION, 0, 0.5, 1)"},
    {[] { glMaterialfv(GL_FRONT, GL_SHININESS, kFour + 2); }, "glMaterialfv(GL_FRONT, GL_SHININESS, 1)"},
    {[] { glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, kFour); },
     "glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, 0, 0.5, 1, -2)"},
    {[] { glMaterialf(GL_FRONT, GL_SHININESS, 20); }, "glMaterialf(GL_FRONT, GL_SHININESS, 20)"},
    {[] { glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE); }, "glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE)"},
    {[] { gluPerspective(60, 1.5, 0.1, 100); }, "gluPerspective(60, 1.5, 0.1, 100)"},
    {[] { glTranslated(0, 0, -12); }, "glTranslated(0, 0, -12)"},
    {[] { glRotated(15, 1, 0, 0); }, "glRotated(15, 1, 0, 0)"},
    {[] { glViewport(0, 0, 392, 300); }, "glViewport(0, 0, 392, 300)"},
    {[] { glLineStipple(1, 0xAAAA); }, "glLineStipple(1, 0xAAAA)"},
    {[] { glPolygonMode(GL_FRONT_AND_BACK, GL_FILL); }, "glPolygonMode(GL_FRONT_AND_BACK, GL_FILL)"},
    {[] { glDepthFunc(GL_LEQUAL); }, "glDepthFunc(GL_LEQUAL)"},
    {[] { glMatrixMode(GL_PROJECTION); }, "glMatrixMode(GL_PROJECTION)"},
    {[] { glDrawBuffer(GL_BACK); }, "glDrawBuffer(GL_BACK)"},
    {[] { glShadeModel(GL_SMOOTH); }, "glShadeModel(GL_SMOOTH)"},
    {[] { glLineWidth(1.5f); }, "glLineWidth(1.5)"},
    {[] { glPointSize(2); }, "glPointSize(2)"},
    {[] { glCallList(3); }, "glCallList(3)"},
    {[] { glEnable(GL_DEPTH_TEST); }, "glEnable(GL_DEPTH_TEST)"},
    {[] { glEnable(0x1234); }, "glEnable(0x1234)"},
    {[] { glBegin(GL_LINE_LOOP); }, "glBegin(GL_LINE_LOOP)"},
    {[] { glNewList(5, GL_COMPILE_AND_EXECUTE); }, "glNewList(5, GL_COMPILE_AND_EXECUTE)"},
    {[] { glVertex3f(0.1f, -0.0001f, 1e6f); }, "glVertex3f(0.1, -0.0001, 1000000)"},
};

class RecorderTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(RecorderTextTest, ReadsLikeTheCall) {
  glrec::Recorder recorder;
  glrec::ScopedSink recording(&recorder);
  GetParam().Make();
  // Comparing the whole list also proves that one GL call leaves exactly one record.
  EXPECT_EQ(recorder.Texts(), std::vector<std::string>{GetParam().Text});
}

// No name generator is given: the texts contain brackets and spaces, which test names may not, so
// the cases go by their index.
INSTANTIATE_TEST_SUITE_P(Calls, RecorderTextTest, testing::ValuesIn(kTexts));

TEST(Recorder, KeepsPolygonStippleMasks) {
  glrec::Recorder recorder;
  glrec::ScopedSink recording(&recorder);
  // A polygon stipple pattern is 32 by 32 bits, which makes 128 bytes.
  GLubyte mask[128];
  // The products wrap at 256, so the last byte is 381 - 256 = 125. Neighbouring bytes differ, so a
  // shifted or partial copy would show at the ends.
  for (int i = 0; i < 128; ++i) mask[i] = static_cast<GLubyte>(i * 3);
  glPolygonStipple(mask);
  mask[0] = 0xFF;  // the caller's buffer may change after the call
  // The text gives the mask by its index among those kept, and Mask takes the same index.
  EXPECT_EQ(recorder.Texts(), std::vector<std::string>{"glPolygonStipple(#0)"});
  EXPECT_EQ(recorder.Mask(0)[0], 0);
  EXPECT_EQ(recorder.Mask(0)[127], static_cast<GLubyte>(127 * 3));
}

// A request for three names returns the first of the run, 2, and uses up 2 to 4, so the next call
// gives 5. Names are handed out even with no sink to record the calls.
TEST(Recorder, ListNamesIncreaseFromOneAndRunOutWithoutWrapping) {
  glrec::ScopedSink none(nullptr);
  EXPECT_EQ(glGenLists(1), 1u);
  EXPECT_EQ(glGenLists(3), 2u);
  EXPECT_EQ(glGenLists(1), 5u);
  EXPECT_EQ(glGenLists(0), 0u);
  glrec::SetNextListName(0xFFFFFFFFu);
  // Two names do not fit when only 0xFFFFFFFF is left. The refusal must not use that name up,
  // since the next request for one still gets it.
  EXPECT_EQ(glGenLists(2), 0u);
  EXPECT_EQ(glGenLists(1), 0xFFFFFFFFu);
  EXPECT_EQ(glGenLists(1), 0u);
}

// An empty Problem means that the sequence is balanced.
struct BalanceCase {
  const char* Name;
  std::function<void()> Make;
  const char* Problem;
  friend void PrintTo(const BalanceCase& c, std::ostream* os) { *os << c.Name; }
};

// The comma operator runs the calls from left to right in a single expression. Where something is
// misused, the expected text is the offending call followed by the reason; brackets left open have
// no such call and are named by themselves.
const BalanceCase kBalance[] = {
    {"Balanced", [] { glNewList(1, GL_COMPILE), glBegin(GL_POINTS), glVertex3f(0, 0, 0), glEnd(), glEndList(); }, ""},
    {"BeginInsideBegin", [] { glBegin(GL_POINTS), glBegin(GL_LINES), glEnd(); }, "glBegin(GL_LINES): inside glBegin"},
    {"EndWithoutBegin", [] { glEnd(); }, "glEnd(): without glBegin"},
    {"ListInsideBegin", [] { glBegin(GL_POINTS), glEndList(), glEnd(); }, "glEndList(): inside glBegin"},
    {"VertexOutsideBegin", [] { glVertex3f(1, 2, 3); }, "glVertex3f(1, 2, 3): outside glBegin"},
    {"PrimitiveLeftOpen", [] { glBegin(GL_POINTS); }, "glBegin left open"},
    {"ListLeftOpen", [] { glNewList(2, GL_COMPILE); }, "glNewList left open"},
};

class BalanceTest : public testing::TestWithParam<BalanceCase> {};

TEST_P(BalanceTest, NamesTheFirstMisuse) {
  glrec::BalanceChecker checker;
  glrec::ScopedSink checking(&checker);
  GetParam().Make();
  // Problem is read only after all calls are made, because a primitive or list left open can be
  // told only once the sequence is over.
  EXPECT_EQ(checker.Problem(), GetParam().Problem);
  EXPECT_EQ(checker.Balanced(), std::string(GetParam().Problem).empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, BalanceTest, testing::ValuesIn(kBalance),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(BalanceChecker, TracksLiveListNames) {
  glrec::BalanceChecker checker;
  glrec::ScopedSink checking(&checker);
  glGenLists(3);
  glDeleteLists(1, 2);
  // The one call allocates 1, 2 and 3, and the deletion covers two names starting at 1. The
  // checker must therefore treat both calls as ranges, not as single names.
  EXPECT_EQ(checker.LiveLists(), (std::set<GLuint>{3}));
}

}  // namespace
