// SPDX-License-Identifier: MIT
// FindResource over the table that this test executable links.
#include <gtest/gtest.h>

#include <string>

#include "toolkit/Resources.h"

namespace toolkit_test {
namespace {

// Looks up resources in the linked table and compares their bytes as text, which this helper
// copies by length so that the data needs no terminating null.
std::string Text(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

TEST(ResourcesTest, FindsByExactNameAndType) {
  struct Case {
    const char* Name;
    const char* Type;
    const char* Expected;  // null: not found
  };
  // Both name and type must match in full: one name under two types gives two resources, while
  // another case, a shortened name or a trailing space finds nothing.
  const Case cases[] = {
      {"HELLO", "RCDATA", "hello, resources\n"},
      {"HELLO", "FORM", "a FORM resource of the same name\n"},
      {"HELLO", "BITMAP", nullptr},
      {"hello", "RCDATA", nullptr},
      {"HELL", "RCDATA", nullptr},
      {"HELLO ", "RCDATA", nullptr},
      {"", "", nullptr},
  };
  for (const Case& c : cases) {
    const auto bytes = tk::FindResource(c.Name, c.Type);
    if (!c.Expected) {
      EXPECT_FALSE(bytes) << c.Name << "/" << c.Type;
      continue;
    }
    ASSERT_TRUE(bytes) << c.Name << "/" << c.Type;
    EXPECT_EQ(Text(*bytes), c.Expected);
  }
}

TEST(ResourcesTest, BytesStayInPlace) {
  const auto first = tk::FindResource("HELLO", "RCDATA");
  const auto second = tk::FindResource("HELLO", "RCDATA");
  ASSERT_TRUE(first && second);
  // Equal addresses show that a lookup gives a view of the same bytes, not a new copy.
  EXPECT_EQ(first->data(), second->data());
}

}  // namespace
}  // namespace toolkit_test
