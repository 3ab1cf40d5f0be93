// SPDX-License-Identifier: MIT
// The tree's layering rules and the check of every #include against them: which folder's
// sources may include which folder's files (the table in cmake/layers.txt).
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace layering {

class LayerRules {
 public:
  // Reads the table: lines "folder: allowed folders…", '#' comments. Throws std::runtime_error
  // naming the line of a malformed or repeated entry.
  static LayerRules Parse(std::string_view text);

  // The folder of the table that holds `path` (relative to the source root, '/'-separated):
  // the longest one that is a prefix. Empty when no folder of the table holds it.
  std::string LayerOf(std::string_view path) const;
  bool Allows(const std::string& from, const std::string& to) const;
  std::vector<std::string> Folders() const;

 private:
  struct Entry {
    std::set<std::string> Allowed;
    std::set<std::string> Excluded;  // "!folder": not even with `*`
    bool Everything = false;
  };
  std::map<std::string, Entry> FLayers;
};

// One #include "…" of a source file that the rules do not allow, or that names no file.
struct Violation {
  std::string File;  // relative to the root
  int Line = 0;
  std::string Included;
  std::string Why;
  std::string Describe() const;
};

// Reads every C and C++ source below the table's folders of `root` and checks its quoted
// includes. An include is looked up beside the file first, then from the root.
std::vector<Violation> CheckTree(const std::filesystem::path& root, const LayerRules& rules);

}  // namespace layering
