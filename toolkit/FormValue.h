// SPDX-License-Identifier: MIT
// One property value of a form description, as written (grammar in toolkit/README.md).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tk {

struct TFormValue {
  enum class TKind { Integer, String, Ident, Set };
  TKind Kind = TKind::Integer;
  std::int64_t Integer = 0;
  std::string Text;                // the string's contents or the identifier
  std::vector<std::string> Items;  // the identifiers of a set
};

}  // namespace tk
