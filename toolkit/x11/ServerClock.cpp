// SPDX-License-Identifier: MIT
#include "toolkit/x11/ServerClock.h"

namespace tk {

std::int64_t TServerClock::Map(std::uint32_t serverMs, std::int64_t nowMs) {
  // Time 0 is CurrentTime: a sent event without a real stamp happened now.
  if (serverMs == 0) return nowMs;
  std::int64_t mapped = nowMs;
  if (FSynced) {
    // The signed difference of the wrapping stamps is the elapsed time, across a wrap too.
    auto elapsed = static_cast<std::int32_t>(serverMs - FLastServer);
    mapped = FLastMapped + elapsed;
    if (mapped > nowMs) mapped = nowMs;
  }
  FSynced = true;
  FLastServer = serverMs;
  FLastMapped = mapped;
  return mapped;
}

}  // namespace tk
