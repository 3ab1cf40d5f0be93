// SPDX-License-Identifier: MIT
// An executable that embeds nothing links against the toolkit's empty table.
#include <gtest/gtest.h>

#include "toolkit/Resources.h"

TEST(NoResourcesTest, FindsNothing) {
  EXPECT_FALSE(tk::FindResource("HELLO", "RCDATA"));
  EXPECT_FALSE(tk::FindResource("TFORM3DVIEW", "FORM"));
}
