// SPDX-License-Identifier: MIT
#include "support/glrecorder/GLCall.h"

#include <charconv>
#include <cstdio>
#include <utility>

namespace glrec {

namespace {

// Argument kinds, one letter per argument: p primitive, e enum, b clear mask, f float,
// d double, i int, u unsigned, x hex pattern, m mask index, r the returned name, * the rest as
// floats.
struct Signature {
  std::string_view Name;
  // Arguments past the end of this string are treated as '*'.
  std::string_view Kinds;
};

// Indexed by the numeric value of GLFunction, so the rows must stay in the enum's order. The
// compiler rejects surplus rows but not swapped or absent ones: a new enumerator needs its row at
// the same position.
constexpr Signature kSignatures[kFunctionCount] = {
    {"glBegin", "p"},
    {"glEnd", ""},
    {"glVertex3f", "fff"},
    {"glNormal3f", "fff"},
    {"glColor3f", "fff"},
    {"glColor4f", "ffff"},
    {"glEnable", "e"},
    {"glDisable", "e"},
    {"glNewList", "ue"},
    {"glEndList", ""},
    {"glGenLists", "ir"},
    {"glDeleteLists", "ui"},
    {"glCallList", "u"},
    {"glClear", "b"},
    {"glPushMatrix", ""},
    {"glPopMatrix", ""},
    {"glTranslated", "ddd"},
    {"glRotated", "dddd"},
    {"glPolygonMode", "ee"},
    {"glLineWidth", "f"},
    {"glPointSize", "f"},
    {"glDepthFunc", "e"},
    {"glFlush", ""},
    {"glViewport", "iiii"},
    {"glMatrixMode", "e"},
    {"glLoadIdentity", ""},
    {"gluPerspective", "dddd"},
    {"glDrawBuffer", "e"},
    {"glShadeModel", "e"},
    {"glLineStipple", "ix"},
    {"glPolygonStipple", "m"},
    {"glLightfv", "ee*"},
    {"glMaterialfv", "ee*"},
    {"glMaterialf", "eef"},
    {"glColorMaterial", "ee"},
};

// Kept apart from kEnums because primitive codes are small numbers starting at 0; they get these
// names only where the signature says 'p'.
constexpr std::pair<GLenum, std::string_view> kPrimitives[] = {
    {GL_POINTS, "GL_POINTS"},
    {GL_LINES, "GL_LINES"},
    {GL_LINE_LOOP, "GL_LINE_LOOP"},
    {GL_LINE_STRIP, "GL_LINE_STRIP"},
    {GL_TRIANGLES, "GL_TRIANGLES"},
    {GL_TRIANGLE_STRIP, "GL_TRIANGLE_STRIP"},
    {GL_TRIANGLE_FAN, "GL_TRIANGLE_FAN"},
    {GL_QUADS, "GL_QUADS"},
    {GL_QUAD_STRIP, "GL_QUAD_STRIP"},
    {GL_POLYGON, "GL_POLYGON"},
};

// The enums the product passes outside glBegin; none of them share a value.
constexpr std::pair<GLenum, std::string_view> kEnums[] = {
    {GL_COMPILE, "GL_COMPILE"},
    {GL_COMPILE_AND_EXECUTE, "GL_COMPILE_AND_EXECUTE"},
    {GL_LINE_STIPPLE, "GL_LINE_STIPPLE"},
    {GL_POLYGON_STIPPLE, "GL_POLYGON_STIPPLE"},
    {GL_DEPTH_TEST, "GL_DEPTH_TEST"},
    {GL_LIGHTING, "GL_LIGHTING"},
    {GL_LIGHT0, "GL_LIGHT0"},
    {GL_LIGHT1, "GL_LIGHT1"},
    {GL_COLOR_MATERIAL, "GL_COLOR_MATERIAL"},
    {GL_NORMALIZE, "GL_NORMALIZE"},
    {GL_CULL_FACE, "GL_CULL_FACE"},
    {GL_BLEND, "GL_BLEND"},
    {GL_DITHER, "GL_DITHER"},
    {GL_FRONT, "GL_FRONT"},
    {GL_BACK, "GL_BACK"},
    {GL_FRONT_AND_BACK, "GL_FRONT_AND_BACK"},
    {GL_FRONT_LEFT, "GL_FRONT_LEFT"},
    {GL_BACK_LEFT, "GL_BACK_LEFT"},
    {GL_POINT, "GL_POINT"},
    {GL_LINE, "GL_LINE"},
    {GL_FILL, "GL_FILL"},
    {GL_NEVER, "GL_NEVER"},
    {GL_LESS, "GL_LESS"},
    {GL_EQUAL, "GL_EQUAL"},
    {GL_LEQUAL, "GL_LEQUAL"},
    {GL_GREATER, "GL_GREATER"},
    {GL_NOTEQUAL, "GL_NOTEQUAL"},
    {GL_GEQUAL, "GL_GEQUAL"},
    {GL_ALWAYS, "GL_ALWAYS"},
    {GL_MODELVIEW, "GL_MODELVIEW"},
    {GL_PROJECTION, "GL_PROJECTION"},
    {GL_FLAT, "GL_FLAT"},
    {GL_SMOOTH, "GL_SMOOTH"},
    {GL_AMBIENT, "GL_AMBIENT"},
    {GL_DIFFUSE, "GL_DIFFUSE"},
    {GL_SPECULAR, "GL_SPECULAR"},
    {GL_POSITION, "GL_POSITION"},
    {GL_SPOT_DIRECTION, "GL_SPOT_DIRECTION"},
    {GL_SPOT_EXPONENT, "GL_SPOT_EXPONENT"},
    {GL_SPOT_CUTOFF, "GL_SPOT_CUTOFF"},
    {GL_CONSTANT_ATTENUATION, "GL_CONSTANT_ATTENUATION"},
    {GL_LINEAR_ATTENUATION, "GL_LINEAR_ATTENUATION"},
    {GL_QUADRATIC_ATTENUATION, "GL_QUADRATIC_ATTENUATION"},
    {GL_EMISSION, "GL_EMISSION"},
    {GL_SHININESS, "GL_SHININESS"},
    {GL_AMBIENT_AND_DIFFUSE, "GL_AMBIENT_AND_DIFFUSE"},
    {GL_COLOR_INDEXES, "GL_COLOR_INDEXES"},
};

// The order here is the order in which the names of a combined mask are printed.
constexpr std::pair<GLbitfield, std::string_view> kClearBits[] = {
    {GL_COLOR_BUFFER_BIT, "GL_COLOR_BUFFER_BIT"},
    {GL_DEPTH_BUFFER_BIT, "GL_DEPTH_BUFFER_BIT"},
    {GL_STENCIL_BUFFER_BIT, "GL_STENCIL_BUFFER_BIT"},
    {GL_ACCUM_BUFFER_BIT, "GL_ACCUM_BUFFER_BIT"},
};

void AppendInteger(std::string& out, long long v) {
  // Room for any 64-bit value, which takes at most 20 characters with its sign. to_chars writes no
  // terminating null, so the text is appended by its end pointer.
  char buf[24];
  out.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

// Shortest exact form, never with an exponent: tests read "-0.0001", not "-1e-04".
template <class Real>
void AppendReal(std::string& out, Real v) {
  // Fixed notation can be long: the largest double has 309 digits before the point, and the
  // tiniest need over 320 characters. A smaller buffer could make to_chars fail, and that result
  // is not checked here.
  char buf[400];
  const auto result = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  out.append(buf, result.ptr);
}

void AppendHex(std::string& out, unsigned v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%X", v);
  out += buf;
}

template <class Table>
void AppendName(std::string& out, const Table& table, GLenum v) {
  // The first match wins, so values within one table must be distinct for the right name to
  // appear. A value with no entry falls through to hex, which keeps it readable in the log.
  for (const auto& [value, name] : table) {
    if (value == v) {
      out += name;
      return;
    }
  }
  AppendHex(out, v);
}

void AppendClearBits(std::string& out, GLbitfield mask) {
  // Without this case an empty mask would print nothing at all.
  if (mask == 0) {
    out += "0";
    return;
  }
  bool first = true;
  for (const auto& [bit, name] : kClearBits) {
    if (!(mask & bit)) continue;
    if (!first) out += " | ";
    out += name;
    first = false;
    // Named bits are removed as they are printed, so whatever remains has no name and goes out as
    // one hex number. A mask of GL_COLOR_BUFFER_BIT | 1 gives "GL_COLOR_BUFFER_BIT | 0x1".
    mask &= ~bit;
  }
  if (mask != 0) {
    if (!first) out += " | ";
    AppendHex(out, mask);
  }
}

}  // namespace

// The view refers to a string literal, so it stays valid for the whole run. The index is not
// checked: function must be one of the enumerators.
std::string_view Name(GLFunction function) { return kSignatures[static_cast<std::size_t>(function)].Name; }

// Pairs each argument with its kind letter from the signature table and appends it in that form. A
// returned name is collected separately, because it belongs after the closing bracket.
std::string Text(const GLCall& call) {
  const Signature& sig = kSignatures[static_cast<std::size_t>(call.Function)];
  std::string out(sig.Name);
  out += '(';
  std::string result;
  std::size_t printed = 0;
  // Argc is whatever the call's maker stored, so the fixed size of Args bounds the loop as well.
  for (std::size_t i = 0; i < call.Argc && i < call.Args.size(); ++i) {
    // This is how the vector calls print a varying number of values: with "ee*" and six arguments,
    // the first two are enums, the third matches '*' and the last three run past the string.
    const char kind = i < sig.Kinds.size() ? sig.Kinds[i] : '*';
    const double v = call.Args[i];
    if (kind == 'r') {
      result = " -> ";
      AppendInteger(result, static_cast<long long>(v));
      // Skips the separator count too, so glGenLists with arguments 1 and 1 becomes "glGenLists(1)
      // -> 1" with no stray comma.
      continue;
    }
    if (printed++ != 0) out += ", ";
    switch (kind) {
      case 'p': AppendName(out, kPrimitives, static_cast<GLenum>(v)); break;
      case 'e': AppendName(out, kEnums, static_cast<GLenum>(v)); break;
      case 'b': AppendClearBits(out, static_cast<GLbitfield>(v)); break;
      case 'd': AppendReal(out, v); break;
      case 'i':
      // Going through long long keeps unsigned names above 2147483647 positive.
      case 'u': AppendInteger(out, static_cast<long long>(v)); break;
      case 'x': AppendHex(out, static_cast<unsigned>(v)); break;
      case 'm':
        out += '#';
        AppendInteger(out, static_cast<long long>(v));
        break;
      // These arguments began as floats, so narrowing loses nothing and brings back the short
      // form: 0.9999f prints as 0.9999, whereas its widened double would print a long tail of
      // digits. True doubles use 'd' for the opposite reason.
      default: AppendReal(out, static_cast<float>(v)); break;
    }
  }
  out += ')';
  return out + result;
}

}  // namespace glrec
