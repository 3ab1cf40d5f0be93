// SPDX-License-Identifier: MIT
#include "toolkit/x11/TextWrap.h"

namespace tk {

namespace {

// WrapText cuts the text into paragraphs at line feeds and into words at spaces, and hands the
// words to a TLineBuilder, which keeps one open line and files it when the next word does not fit.
// EndLine has to follow each paragraph, or its last line would be lost. Words that come after the
// last allowed line only set a flag, which Finish turns into the ellipsis.
constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

// The byte length of the UTF-8 character that starts at `s[i]` (1 for a stray byte).
std::size_t CharLength(std::string_view s, std::size_t i) {
  auto lead = static_cast<unsigned char>(s[i]);
  std::size_t n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  // A sequence cut short by the end of the text counts as one byte, so the caller's index cannot
  // pass the end.
  return i + n <= s.size() ? n : 1;
}

class TLineBuilder {
 public:
  TLineBuilder(int maxWidth, int maxLines, const std::function<int(std::string_view)>& measure)
      : FMaxWidth(maxWidth), FMaxLines(maxLines), FMeasure(measure) {}

  bool Full() const { return static_cast<int>(FLines.size()) >= FMaxLines; }

  void AddWord(std::string_view word) {
    if (Full()) {
      FTruncated = true;
      return;
    }
    std::string candidate = FLine.empty() ? std::string(word) : FLine + " " + std::string(word);
    if (FMeasure(candidate) <= FMaxWidth) {
      FLine = std::move(candidate);
      return;
    }
    // This may file the last allowed line. A word that fits still becomes the open line, and the
    // next EndLine drops it and marks the text as truncated.
    if (!FLine.empty()) EndLine();
    if (FMeasure(word) <= FMaxWidth) {
      FLine = std::string(word);
      return;
    }
    for (std::size_t i = 0; i < word.size();) {
      if (Full()) {
        FTruncated = true;
        return;
      }
      std::size_t n = CharLength(word, i);
      std::string next = FLine + std::string(word.substr(i, n));
      // An empty line takes its character even when that is too wide; otherwise the loop would
      // never advance.
      if (!FLine.empty() && FMeasure(next) > FMaxWidth) {
        EndLine();
        continue;
      }
      FLine = std::move(next);
      i += n;
    }
  }

  void EndLine() {
    if (Full()) {
      FTruncated = FTruncated || !FLine.empty();
    } else {
      FLines.push_back(std::move(FLine));
    }
    FLine.clear();
  }

  // The lines, the last one marked when text was left out.
  std::vector<std::string> Finish() {
    if (FTruncated && !FLines.empty()) FLines.back() += kEllipsis;
    return std::move(FLines);
  }

 private:
  int FMaxWidth;
  int FMaxLines;
  const std::function<int(std::string_view)>& FMeasure;
  std::vector<std::string> FLines;
  std::string FLine;
  bool FTruncated = false;
};

}  // namespace

std::vector<std::string> WrapText(std::string_view text, int maxWidth, int maxLines,
                                  const std::function<int(std::string_view)>& measure) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  if (text.empty() || maxLines <= 0) return {};
  TLineBuilder lines(maxWidth, maxLines, measure);
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view paragraph = text.substr(start, end - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    for (std::size_t w = 0; w < paragraph.size();) {
      std::size_t space = paragraph.find(' ', w);
      if (space == std::string_view::npos) space = paragraph.size();
      if (space > w) lines.AddWord(paragraph.substr(w, space - w));
      w = space + 1;
    }
    // An empty paragraph files an empty line, so "a\n\nb" gives three lines.
    lines.EndLine();
    start = end + 1;
  }
  return lines.Finish();
}

}  // namespace tk
