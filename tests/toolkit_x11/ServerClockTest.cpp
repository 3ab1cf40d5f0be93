// SPDX-License-Identifier: MIT
#include "toolkit/x11/ServerClock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/toolkit_x11/CaseName.h"

namespace tk {
namespace {

// Feeds 32-bit server stamps, each with our time at reading, through one clock per case and checks
// the mapped times. A clock remembers earlier stamps, so the order within a case matters.
struct TStamp {
  std::uint32_t Server;
  std::int64_t Now;
  std::int64_t Expected;
};

struct TCase {
  const char* Name;
  std::vector<TStamp> Stamps;
};

class ServerClockTest : public ::testing::TestWithParam<TCase> {};

TEST_P(ServerClockTest, MapsStampsOntoOurClock) {
  TServerClock clock;
  for (const TStamp& s : GetParam().Stamps) {
    EXPECT_EQ(clock.Map(s.Server, s.Now), s.Expected) << GetParam().Name << ", stamp " << s.Server;
  }
}

// Across the wrap, 0x64 minus 0xFFFFFF00 is 356 modulo 2^32, giving 100356. In the third case 9000
// would map to 104000 and is held at 100010; the next stamp, 50 later, counts from there.
const TCase kCases[] = {
    // Events read late keep their spacing: the second press came 180 ms after the first.
    {"spacing kept", {{5000, 100000, 100000}, {5180, 100400, 100180}, {5300, 100400, 100300}}},
    {"across the 32-bit wrap", {{0xFFFFFF00u, 100000, 100000}, {0x00000064u, 100500, 100356}}},
    {"never ahead of now", {{5000, 100000, 100000}, {9000, 100010, 100010}, {9050, 100100, 100060}}},
    {"an event without a stamp happened now", {{5000, 100000, 100000}, {0, 100250, 100250}}},
    {"an older stamp after a newer one", {{5000, 100000, 100000}, {4990, 100005, 99990}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ServerClockTest, ::testing::ValuesIn(kCases), TCaseName());

}  // namespace
}  // namespace tk
