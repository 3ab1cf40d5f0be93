// SPDX-License-Identifier: MIT
#include "tools/scenebuild/TownList.h"

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "scene/Cp1251.h"
#include "tools/scenebuild/TextFile.h"

namespace scenebuild {

namespace {

// Turns tab-separated text into town records, stopping with an exception at the first line that
// fails a check. ReadTowns loads the file and passes its path on as the name used in errors.
// ParseTowns takes the data lines from ForEachDataLine, splits each into views, checks the fields
// from left to right and appends a record once its name has been converted.
constexpr std::size_t kFields = 6;

template <class T>
bool ParseWhole(std::string_view text, T& value) {
  // from_chars stops at the first character it cannot use: "12x" yields 12 with end at the "x", so
  // comparing end with the text's end rejects it.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::vector<Town> ParseTowns(const std::string& text, const std::string& source) {
  std::vector<Town> towns;
  ForEachDataLine(text, [&](std::size_t lineNumber, std::string_view line) {
    const auto fail = [&](const std::string& what) {
      throw std::runtime_error(source + ":" + std::to_string(lineNumber) + ": " + what);
    };
    std::vector<std::string_view> fields;
    // Empty fields are kept: "a\t\tb" gives three, the middle one empty.
    for (std::size_t from = 0;;) {
      const std::size_t tab = line.find('\t', from);
      fields.push_back(line.substr(from, tab == std::string_view::npos ? std::string_view::npos : tab - from));
      if (tab == std::string_view::npos) break;
      from = tab + 1;
    }
    // Checked before any indexing below; the sixth field must be present but is not read.
    if (fields.size() != kFields)
      fail("expected geonameid, latitude, longitude, population, name and Latin name, tab-separated");
    Town town;
    if (!ParseWhole(fields[0], town.GeonameId) || town.GeonameId <= 0) fail("geonameid is not a number above 0");
    if (!ParseWhole(fields[1], town.Place.Lat) || !ParseWhole(fields[2], town.Place.Lon))
      fail("expected latitude and longitude in degrees");
    if (town.Place.Lat < -90 || town.Place.Lat > 90 || town.Place.Lon < -180 || town.Place.Lon > 180)
      fail("coordinate out of range");
    if (!ParseWhole(fields[3], town.Population) || town.Population <= 0)
      fail("population is not a whole number above 0");
    if (fields[4].empty()) fail("no name");
    std::optional<std::string> name = Utf8ToCp1251(fields[4]);
    if (!name) fail("name \"" + std::string(fields[4]) + "\" is not UTF-8 that windows-1251 can write");
    town.Name = std::move(*name);
    towns.push_back(std::move(town));
  });
  return towns;
}

std::vector<Town> ReadTowns(const std::filesystem::path& file) { return ParseTowns(ReadTextFile(file), file.string()); }

}  // namespace scenebuild
