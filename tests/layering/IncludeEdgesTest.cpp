// SPDX-License-Identifier: MIT
// Every #include of the tree against the layer table, and the check itself on a small tree of
// its own with one wrong edge of each kind planted.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/layering/LayerRules.h"

namespace layering {
namespace {

// Reads through the stream buffer, so line ends and blank lines come back as they stand and the
// parser's line numbers match the file.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each entry starts with its own newline, so the result can be appended straight to a failure
// message; without violations it is empty.
std::string Listing(const std::vector<Violation>& violations) {
  std::string text;
  for (const Violation& v : violations) text += "\n  " + v.Describe();
  return text;
}

// CheckTree collects violations instead of stopping at the first, so one failing run names every
// wrong include.
TEST(IncludeEdges, EveryIncludeOfTheTreeFollowsTheLayerTable) {
  const std::filesystem::path root = RELIEF_SOURCE_DIR;
  const LayerRules rules = LayerRules::Parse(ReadFile(root / "cmake/layers.txt"));
  const std::vector<Violation> violations = CheckTree(root, rules);
  EXPECT_TRUE(violations.empty()) << "includes against cmake/layers.txt:" << Listing(violations);
}

class PlantedTree : public ::testing::Test {
 protected:
  void SetUp() override {
    // The directory carries the running test's name, so tests of this fixture that run at the same
    // time in separate processes don't share files.
    FRoot = std::filesystem::temp_directory_path() /
            ("relief-layering-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Files left by a run that died before TearDown would be checked along with the planted ones.
    // Removing a path that doesn't exist is no error.
    std::filesystem::remove_all(FRoot);
  }
  void TearDown() override { std::filesystem::remove_all(FRoot); }
  // An ofstream creates no folders, so they are made first. The temporary stream closes at the end
  // of its statement, which puts the text on disk before Check reads it.
  void Write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((FRoot / path).parent_path());
    std::ofstream(FRoot / path) << text;
  }
  // A name in this table covers that folder alone: `ui: core` gives no right to core/internal. No
  // entry covers resources, so its files have no layer.
  std::vector<Violation> Check() {
    const LayerRules rules = LayerRules::Parse(
        "core: core/internal\n"
        "core/internal: core\n"
        "core/backend: core\n"
        "ui: core  # a comment\n"
        "tests: *\n"
        "tools: * !core/internal\n");
    return CheckTree(FRoot, rules);
  }
  std::filesystem::path FRoot;
};

TEST_F(PlantedTree, AllowedEdgesPass) {
  Write("core/A.h", "#pragma once\n#include <vector>\n#include \"core/internal/Hidden.h\"\n");
  Write("core/internal/Hidden.h", "#include \"core/A.h\"\n");
  // "B.h" is found beside the including file and so stays within core/backend.
  Write("core/backend/B.cpp", "#include \"core/A.h\"\n#include \"B.h\"\n");
  // Even an empty file counts as a target; without it the include above would be reported as
  // naming no file.
  Write("core/backend/B.h", "");
  Write("ui/Window.cpp", "  #  include \"core/A.h\"\n");
  Write("tests/T.cpp", "#include \"ui/Window.cpp\"\n#include \"core/internal/Hidden.h\"\n");
  EXPECT_TRUE(Check().empty()) << Listing(Check());
}

TEST_F(PlantedTree, EachWrongEdgeIsNamedWithItsLine) {
  Write("core/A.h", "#pragma once\n\n#include \"ui/Window.h\"\n");  // upwards
  Write("ui/Window.h", "#include \"core/internal/Hidden.h\"\n");    // internal
  Write("core/internal/Hidden.h", "");
  Write("core/backend/B.cpp", "#include \"core/Gone.h\"\n");  // no such file
  Write("ui/Data.cpp", "#include \"resources/Table.h\"\n");   // outside the table
  Write("resources/Table.h", "");
  // Only the second include is wrong: `*` admits ui, while `!core/internal` takes that one folder
  // out.
  Write("tools/Tool.cpp", "#include \"ui/Window.h\"\n#include \"core/internal/Hidden.h\"\n");  // taken back
  const std::vector<Violation> violations = Check();
  // The exact count catches extra reports, which the searches below would miss.
  ASSERT_EQ(violations.size(), 5u) << Listing(violations);
  std::string all = Listing(violations);
  EXPECT_NE(all.find("core/A.h:3: \"ui/Window.h\": core may not include ui"), std::string::npos) << all;
  EXPECT_NE(all.find("ui/Window.h:1: \"core/internal/Hidden.h\": ui may not include core/internal"), std::string::npos)
      << all;
  EXPECT_NE(all.find("core/backend/B.cpp:1: \"core/Gone.h\": no such file in the tree"), std::string::npos) << all;
  EXPECT_NE(all.find("ui/Data.cpp:1: \"resources/Table.h\": outside every folder"), std::string::npos) << all;
  EXPECT_NE(all.find("tools/Tool.cpp:2: \"core/internal/Hidden.h\": tools may not include core/internal"),
            std::string::npos)
      << all;
}

TEST(LayerTable, MalformedTablesAreNamedByLine) {
  const struct {
    const char* Text;
    const char* Message;
  } cases[] = {
      {"core core\n", "layer table line 1: expected \"folder: folders\""},
      {"core:\n\nui: core\ncore: ui\n", "layer table line 4: core is listed twice"},
      {": core\n", "layer table line 1: bad folder"},
  };
  for (const auto& c : cases) {
    try {
      LayerRules::Parse(c.Text);
      // Reached only when Parse returns normally; the failure is recorded and the loop goes on to
      // the next table.
      ADD_FAILURE() << "accepted: " << c.Text;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), c.Message);
    }
  }
}

TEST(LayerTable, AFileBelongsToTheLongestFolderThatHoldsIt) {
  const LayerRules rules = LayerRules::Parse("core:\ncore/backend: core\n");
  EXPECT_EQ(rules.LayerOf("core/A.h"), "core");
  EXPECT_EQ(rules.LayerOf("core/backend/B.h"), "core/backend");
  // A folder holds a path only when a '/' follows its name, so "core/backendish" falls back to
  // "core".
  EXPECT_EQ(rules.LayerOf("core/backendish/C.h"), "core");
  EXPECT_EQ(rules.LayerOf("corex/D.h"), "");
  EXPECT_TRUE(rules.Allows("core/backend", "core"));
  // Permission runs one way: core/backend lists core, but core lists nothing.
  EXPECT_FALSE(rules.Allows("core", "core/backend"));
}

}  // namespace
}  // namespace layering
