// SPDX-License-Identifier: MIT
#include "tests/layering/LayerRules.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace layering {

namespace {

// The result is a view into the argument, so the caller's text must outlive it. Dropping '\r' lets
// files with CRLF line ends parse like the others.
std::string_view Trim(std::string_view s) {
  const auto begin = s.find_first_not_of(" \t\r");
  if (begin == std::string_view::npos) return {};
  const auto end = s.find_last_not_of(" \t\r");
  return s.substr(begin, end - begin + 1);
}

std::vector<std::string> Words(std::string_view s) {
  std::vector<std::string> words;
  std::istringstream in{std::string(s)};
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The match is exact and case-sensitive. A file with another extension is not scanned, but it can
// still be the target of an include.
bool IsSource(const std::filesystem::path& p) {
  const std::string ext = p.extension().string();
  return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc" || ext == ".c";
}

// The file names of the quoted includes of one source, with their line numbers.
std::vector<std::pair<int, std::string>> QuotedIncludes(const std::filesystem::path& file) {
  std::vector<std::pair<int, std::string>> found;
  std::ifstream in(file);
  // Throwing keeps an unreadable source from passing as one without includes.
  if (!in) throw std::runtime_error("cannot read " + file.string());
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    // Counted before any `continue`, so skipped lines still move the number on.
    ++number;
    std::string_view s = Trim(line);
    if (s.empty() || s[0] != '#') continue;
    // Trimmed again after the '#', as the preprocessor allows blanks there: `#  include
    // "core/A.h"` is found too.
    s = Trim(s.substr(1));
    if (!s.starts_with("include")) continue;
    s = Trim(s.substr(7));
    // Includes in angle brackets end here, as does `#include_next`, whose rest starts with '_'.
    if (s.size() < 2 || s[0] != '"') continue;
    // The search starts past the opening quote, and text after the closing one is ignored: for
    // `"a.h" // x` the close is at 4 and the name is the 3 characters from 1.
    const auto close = s.find('"', 1);
    if (close == std::string_view::npos) continue;
    found.emplace_back(number, std::string(s.substr(1, close - 1)));
  }
  return found;
}

}  // namespace

LayerRules LayerRules::Parse(std::string_view text) {
  LayerRules rules;
  int number = 0;
  while (!text.empty()) {
    ++number;
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a newline leaves `end` at npos; emptying `text` then ends the loop.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Cut before trimming, so a line holding only a comment becomes empty and is skipped, though
    // still counted.
    if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    line = Trim(line);
    if (line.empty()) continue;
    const auto colon = line.find(':');
    const std::string where = "layer table line " + std::to_string(number);
    if (colon == std::string_view::npos) throw std::runtime_error(where + ": expected \"folder: folders\"");
    const std::string folder(Trim(line.substr(0, colon)));
    if (folder.empty() || folder.find(' ') != std::string::npos) throw std::runtime_error(where + ": bad folder");
    // Checked here because emplace would keep the first entry and silently drop the second.
    if (rules.FLayers.count(folder)) throw std::runtime_error(where + ": " + folder + " is listed twice");
    Entry entry;
    for (std::string& allowed : Words(line.substr(colon + 1))) {
      // `* !core/internal` sets Everything and puts "core/internal", without the '!', into
      // Excluded; the order of the words makes no difference.
      if (allowed == "*") {
        entry.Everything = true;
      } else if (allowed.starts_with('!')) {
        entry.Excluded.insert(allowed.substr(1));
      } else {
        entry.Allowed.insert(std::move(allowed));
      }
    }
    rules.FLayers.emplace(folder, std::move(entry));
  }
  return rules;
}

std::string LayerRules::LayerOf(std::string_view path) const {
  std::string best;
  for (const auto& [folder, entry] : FLayers) {
    // The size test comes first so that the index is valid. The '/' test keeps "core" from holding
    // "corex/D.h".
    const bool holds = path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
    if (holds && folder.size() > best.size()) best = folder;
  }
  return best;
}

// A folder may include its own files without being listed. After that an exclusion wins over both
// `*` and a listed name, and a folder without an entry may include nothing else.
bool LayerRules::Allows(const std::string& from, const std::string& to) const {
  if (from == to) return true;
  const auto it = FLayers.find(from);
  if (it == FLayers.end() || it->second.Excluded.count(to)) return false;
  return it->second.Everything || it->second.Allowed.count(to);
}

// The map keeps the names sorted, so a folder comes before those nested in it.
std::vector<std::string> LayerRules::Folders() const {
  std::vector<std::string> folders;
  for (const auto& [folder, entry] : FLayers) folders.push_back(folder);
  return folders;
}

std::string Violation::Describe() const { return File + ":" + std::to_string(Line) + ": \"" + Included + "\": " + Why; }

std::vector<Violation> CheckTree(const std::filesystem::path& root, const LayerRules& rules) {
  namespace fs = std::filesystem;
  std::set<std::string> seen;
  std::vector<Violation> violations;
  for (const std::string& folder : rules.Folders()) {
    // The table may list folders the tree lacks; the iterator would throw on them.
    if (!fs::is_directory(root / folder)) continue;
    for (const auto& item : fs::recursive_directory_iterator(root / folder)) {
      if (!item.is_regular_file() || !IsSource(item.path())) continue;
      // Forward slashes on every platform, as LayerOf expects.
      const std::string file = fs::relative(item.path(), root).generic_string();
      if (!seen.insert(file).second) continue;  // a nested folder of the table walks it again
      // Taken from the file and not from the folder being walked: the walk of "core" also meets
      // core/backend/B.cpp, which belongs to core/backend.
      const std::string from = rules.LayerOf(file);
      for (const auto& [line, included] : QuotedIncludes(item.path())) {
        std::string target;
        if (fs::exists(item.path().parent_path() / included)) {
          target = fs::relative(item.path().parent_path() / included, root).lexically_normal().generic_string();
        } else if (fs::exists(root / included)) {
          // Normalising turns "ui/../core/A.h" into "core/A.h"; unnormalised it would be judged as
          // a file of ui.
          target = fs::path(included).lexically_normal().generic_string();
        } else {
          violations.push_back({file, line, included, "no such file in the tree"});
          // Without a target there is no layer to compare, so the include gets just this one
          // report.
          continue;
        }
        const std::string to = rules.LayerOf(target);
        if (to.empty()) {
          violations.push_back({file, line, included, "outside every folder of the layer table"});
        } else if (!rules.Allows(from, to)) {
          violations.push_back({file, line, included, from + " may not include " + to});
        }
      }
    }
  }
  return violations;
}

}  // namespace layering
