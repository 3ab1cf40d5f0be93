// SPDX-License-Identifier: MIT
#include "toolkit/internal/FormParser.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "toolkit/Exception.h"

namespace tk {

// Turns the text of a form description into calls on a sink, one line at a time and without
// building a tree. ParseFormText cuts out a line, hands it to a fresh TLineReader and decides from
// the first word whether it opens an object, closes one or sets a property; a stack of open
// objects pairs each "end" with its "object". The sink hears of a line only once that line has
// been read to its end, but earlier lines have already reached it when a later one fails.
std::string FormError(std::string_view resource, int line, std::string_view what) {
  return std::string(resource) + ":" + std::to_string(line) + ": " + std::string(what);
}

namespace {

// The cast matters because the ctype functions are undefined for negative values, which a plain
// char can have for bytes above 127.
bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// One line of a description, read token by token.
class TLineReader {
 public:
  TLineReader(std::string_view resource, int line, std::string_view text)
      : FResource(resource), FLine(line), FText(text) {}

  // Skips blanks and a trailing comment; true at the end of the line.
  bool AtEnd() {
    while (FPos < FText.size() && (FText[FPos] == ' ' || FText[FPos] == '\t')) ++FPos;
    // Quoted text is read by String, which does not come through here, so a # inside quotes stays
    // part of the string.
    if (FPos < FText.size() && FText[FPos] == '#') FPos = FText.size();
    return FPos >= FText.size();
  }
  // Peeking moves past blanks but consumes no token, so blanks between tokens need no handling
  // elsewhere.
  bool PeekName() { return !AtEnd() && IsNameStart(FText[FPos]); }
  bool Peek(char c) { return !AtEnd() && FText[FPos] == c; }

  std::string Name(std::string_view what) {
    if (!PeekName()) Fail("expected " + std::string(what) + Found());
    const std::size_t start = FPos;
    while (FPos < FText.size() && IsNameChar(FText[FPos])) ++FPos;
    return std::string(FText.substr(start, FPos - start));
  }
  void Expect(char c) {
    if (!Peek(c)) Fail(std::string("expected \"") + c + "\"" + Found());
    ++FPos;
  }
  void ExpectEnd() {
    if (!AtEnd()) Fail("unexpected" + Found());
  }

  TFormValue Value() {
    TFormValue v;
    if (AtEnd()) Fail("expected a value");
    const char c = FText[FPos];
    if (c == '"') {
      v.Kind = TFormValue::TKind::String;
      v.Text = String();
    } else if (c == '[') {
      v.Kind = TFormValue::TKind::Set;
      ++FPos;
      // "[]" is a valid empty set. A comma must be followed by another name, so "[a,]" fails.
      if (!Peek(']')) {
        v.Items.push_back(Name("an identifier"));
        while (Peek(',')) {
          ++FPos;
          v.Items.push_back(Name("an identifier"));
        }
      }
      Expect(']');
    } else if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) {
      v.Kind = TFormValue::TKind::Integer;
      v.Integer = Integer();
    } else if (IsNameStart(c)) {
      v.Kind = TFormValue::TKind::Ident;
      v.Text = Name("a value");
    } else {
      Fail("expected a value" + Found());
    }
    return v;
  }

  [[noreturn]] void Fail(std::string_view what) const { throw Exception(FormError(FResource, FLine, what)); }

 private:
  // Quotes a whole word when the position is on a name character, otherwise just the one character
  // there.
  std::string Found() {
    if (AtEnd()) return ", found the end of the line";
    std::size_t end = FPos + 1;
    if (IsNameChar(FText[FPos])) {
      while (end < FText.size() && IsNameChar(FText[end])) ++end;
    }
    return ", found \"" + std::string(FText.substr(FPos, end - FPos)) + "\"";
  }

  std::string String() {
    std::string s;
    ++FPos;  // the opening quote
    while (FPos < FText.size() && FText[FPos] != '"') {
      char c = FText[FPos++];
      if (c == '\\') {
        if (FPos >= FText.size() || (FText[FPos] != '"' && FText[FPos] != '\\')) {
          Fail("a string may escape only \\\" and \\\\");
        }
        c = FText[FPos++];
      }
      s.push_back(c);
    }
    if (FPos >= FText.size()) Fail("unterminated string");
    ++FPos;
    return s;
  }

  std::int64_t Integer() {
    const bool negative = FText[FPos] == '-';
    if (negative) ++FPos;
    int base = 10;
    // Hexadecimal is taken only without a sign: "-0x10" is read in base 10, stops at the x after
    // the 0 and is reported as malformed.
    if (!negative && FText.substr(FPos, 2) == "0x") {
      base = 16;
      FPos += 2;
    }
    const std::size_t start = FPos;
    std::int64_t value = 0;
    // This is 2147483648, one more than the largest 32-bit integer, so that the digits of
    // -2147483648 still fit. Testing after each digit also keeps the 64-bit value from overflowing
    // on a long number.
    constexpr std::int64_t kLimit = std::numeric_limits<std::int32_t>::max() + std::int64_t{1};
    while (FPos < FText.size() && std::isxdigit(static_cast<unsigned char>(FText[FPos]))) {
      const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(FText[FPos])));
      const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : c - 'a' + 10;
      // The loop accepts hexadecimal digits in either base, so "12ab" in base 10 stops here at the
      // a, and the check after the loop reports "ab".
      if (digit >= base) break;
      value = value * base + digit;
      if (value > kLimit) Fail("number out of range");
      ++FPos;
    }
    // Catches a lone "-" or "0x".
    if (FPos == start) Fail("expected digits" + Found());
    if (FPos < FText.size() && IsNameChar(FText[FPos])) Fail("malformed number" + Found());
    return negative ? -value : value;
  }

  std::string_view FResource;
  int FLine;
  std::string_view FText;
  std::size_t FPos = 0;
};

// Far beyond any real form; it keeps the recursive work on a control tree (layout, painting,
// destruction) within the call stack.
constexpr std::size_t kMaxDepth = 64;

// An object whose "end" is still to come, kept so that the message about a missing one can name it
// and the line it began on.
struct TOpenObject {
  std::string Name;
  int Line;
};

}  // namespace

void ParseFormText(std::string_view resource, std::string_view text, IFormSink& sink) {
  std::vector<TOpenObject> open;
  bool done = false;  // the outermost object has ended
  int line = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view content = text.substr(pos, end - pos);
    if (!content.empty() && content.back() == '\r') content.remove_suffix(1);
    // After a last line without a newline this lands one past the size, which ends the loop.
    pos = end + 1;
    ++line;

    TLineReader r(resource, line, content);
    if (r.AtEnd()) continue;
    // Blank and comment lines were skipped above, so they may still follow the outermost "end".
    if (done) r.Fail("text after the end of the form");
    const std::string word = r.Name(open.empty() ? "\"object\"" : "a property, \"object\" or \"end\"");
    // "end" and "object" are not reserved: "end = 1" has more text after the word and "object = 1"
    // has no name after it, so both are read as properties.
    if (word == "end" && r.AtEnd()) {
      if (open.empty()) r.Fail("\"end\" without an object");
      open.pop_back();
      sink.EndObject(line);
      done = open.empty();
    } else if (word == "object" && r.PeekName()) {
      std::string name = r.Name("a name");
      r.Expect(':');
      std::string className = r.Name("a class name");
      r.ExpectEnd();
      // Checked before the push, so the 64th level is accepted and the 65th refused.
      if (open.size() >= kMaxDepth) r.Fail("objects nested more than " + std::to_string(kMaxDepth) + " deep");
      open.push_back({name, line});
      sink.BeginObject(name, className, line);
    } else {
      if (open.empty()) r.Fail("expected \"object\", found \"" + word + "\"");
      std::string path = word;
      // The path is rebuilt from its names, so blanks around a dot vanish: "Font . Name" reaches
      // the sink as "Font.Name".
      while (r.Peek('.')) {
        r.Expect('.');
        path += '.';
        path += r.Name("a property name");
      }
      r.Expect('=');
      const TFormValue value = r.Value();
      r.ExpectEnd();
      sink.Property(path, value, line);
    }
  }
  if (open.empty() && !done) throw Exception(FormError(resource, std::max(line, 1), "the description holds no object"));
  if (!open.empty()) {
    throw Exception(FormError(
        resource, line,
        "missing \"end\" of object \"" + open.back().Name + "\" begun on line " + std::to_string(open.back().Line)));
  }
}

}  // namespace tk
