// SPDX-License-Identifier: MIT
#include "toolkit/Resources.h"

#include "toolkit/internal/ResourceTable.h"

namespace tk {

// An executable that embeds nothing still links; relief_add_resources() overrides this.
[[gnu::weak]] extern const TResourceTable ResourceTable{nullptr, nullptr};

std::optional<std::span<const std::uint8_t>> FindResource(std::string_view name, std::string_view type) {
  for (const TResourceEntry* e = ResourceTable.Begin; e != ResourceTable.End; ++e) {
    if (name == e->Name && type == e->Type) {
      return std::span<const std::uint8_t>(e->Begin, e->End);
    }
  }
  return std::nullopt;
}

}  // namespace tk
