// SPDX-License-Identifier: MIT
// The towns extract (data/bulgaria/towns.txt): one town a line, tab-separated geonameid,
// latitude, longitude, population, the name in Bulgarian and the Latin name; '#' starts a
// comment line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/scenebuild/Segments.h"

namespace scenebuild {

struct Town {
  std::int64_t GeonameId = 0;
  LonLat Place;
  std::int64_t Population = 0;
  std::string Name;  // Bulgarian, windows-1251 as the blob stores it
};

// The towns in the file's order. Throws std::runtime_error naming the file and line of a line
// that is not a town, of a population that is not a whole number above 0, of a place off the
// globe, and of a name that windows-1251 cannot write.
std::vector<Town> ReadTowns(const std::filesystem::path& file);

// The same from text already in memory; `source` names it in error messages.
std::vector<Town> ParseTowns(const std::string& text, const std::string& source);

}  // namespace scenebuild
