// SPDX-License-Identifier: MIT
// The table of embedded resources that relief_add_resources() generates for each executable.
#pragma once

namespace tk {

struct TResourceEntry {
  const char* Name;
  const char* Type;  // "RCDATA" for raw data, "FORM" for form descriptions, "BITMAP", "ICON"
  const unsigned char* Begin;
  const unsigned char* End;
};

struct TResourceTable {
  const TResourceEntry* Begin;
  const TResourceEntry* End;
};

// Defined by the executable's generated table; the toolkit carries a weak empty default.
extern const TResourceTable ResourceTable;

}  // namespace tk
