// SPDX-License-Identifier: MIT
#include "tools/scenebuild/TextFile.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace scenebuild {

// Loads a file into one string and walks text line by line, passing the callback views into the
// caller's string, which stay valid only while that string does.
std::string ReadTextFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw std::runtime_error("cannot read " + file.string());
  return text.str();
}

void ForEachDataLine(const std::string& text, const std::function<void(std::size_t, std::string_view)>& line) {
  std::size_t number = 0;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t stop = text.find('\n', start);
    if (stop == std::string::npos) stop = text.size();
    std::string_view view(text.data() + start, stop - start);
    start = stop + 1;
    // Skipped lines count too, so the number matches the line's position in the text.
    ++number;
    // A line of just "\r" becomes empty here and is then skipped as blank, before front() could
    // touch an empty view.
    if (!view.empty() && view.back() == '\r') view.remove_suffix(1);
    if (view.find_first_not_of(" \t") == std::string_view::npos || view.front() == '#') continue;
    line(number, view);
  }
}

}  // namespace scenebuild
