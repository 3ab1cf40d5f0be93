// SPDX-License-Identifier: MIT
// What the viewer makes of its arguments: the two options, abbreviations, and every other
// argument named as ignored, exactly as given and in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

struct Case {
  std::vector<const char*> Arguments;  // after the program's name
  bool Help, Version;
  std::vector<std::string> Ignored;
};

CommandLine Parse(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "relief3d");
  return ParseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLine, ReadsTheTwoOptionsAndNamesEveryOtherArgumentAsIgnored) {
  const std::vector<Case> cases = {
      {{}, false, false, {}},
      {{"--help"}, true, false, {}},
      {{"--version"}, false, true, {}},
      {{"--vers"}, false, true, {}},  // getopt_long's unambiguous abbreviation
      {{"--version", "--help"}, true, true, {}},
      {{"map.xyz"}, false, false, {"map.xyz"}},
      {{"--frobnicate"}, false, false, {"--frobnicate"}},
      {{"--frobnicate=3", "-"}, false, false, {"--frobnicate=3", "-"}},
      {{"--help=now"}, false, false, {"--help=now"}},  // takes no value: not the option
      {{"-h"}, false, false, {"-h"}},                  // no short options
      {{"-xy", "--help"}, true, false, {"-x", "-y"}},
      {{"a", "--version", "b"}, false, true, {"a", "b"}},
      {{"--", "--help", "c"}, false, false, {"--help", "c"}},
  };
  for (const Case& c : cases) {
    std::string name = "relief3d";
    for (const char* a : c.Arguments) name += std::string(" ") + a;
    const CommandLine parsed = Parse(c.Arguments);
    EXPECT_EQ(parsed.Help, c.Help) << name;
    EXPECT_EQ(parsed.Version, c.Version) << name;
    EXPECT_EQ(parsed.Ignored, c.Ignored) << name;
  }
}

TEST(CommandLine, ParsesAfreshEachTime) {
  // getopt keeps its position in globals; a second parse must not start where the first ended.
  EXPECT_TRUE(Parse({"x", "--help"}).Help);
  EXPECT_TRUE(Parse({"x", "--help"}).Help);
  EXPECT_EQ(Parse({"-ab"}).Ignored, (std::vector<std::string>{"-a", "-b"}));
  EXPECT_EQ(Parse({"-ab"}).Ignored, (std::vector<std::string>{"-a", "-b"}));
}

}  // namespace
