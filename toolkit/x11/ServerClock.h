// SPDX-License-Identifier: MIT
// Maps X server timestamps (32-bit milliseconds that wrap every 49.7 days, on the server's own
// clock) onto the backend's monotonic NowMs() clock, keeping the spacing between events, which
// is what double-clicks are made from.
#pragma once

#include <cstdint>

namespace tk {

class TServerClock {
 public:
  // The time of an event stamped `serverMs`, seen at `nowMs`. Never later than `nowMs`:
  // when the server's clock runs ahead of ours, the mapping is moved back onto ours.
  std::int64_t Map(std::uint32_t serverMs, std::int64_t nowMs);

 private:
  bool FSynced = false;
  std::uint32_t FLastServer = 0;
  std::int64_t FLastMapped = 0;
};

}  // namespace tk
