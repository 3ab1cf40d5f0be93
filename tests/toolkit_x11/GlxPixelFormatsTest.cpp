// SPDX-License-Identifier: MIT
// On this server's GLX configurations: the choice that lets GLX filter first and reads only the
// traits that still decide is the one the full ranking of every configuration makes.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <memory>
#include <vector>

#include "tests/toolkit_x11/PixelFormatRequests.h"
#include "toolkit/x11/GlxPixelFormats.h"

namespace tk {
namespace {

struct TDisplayCloser {
  void operator()(Display* d) const { XCloseDisplay(d); }
};

TEST(GlxPixelFormatsTest, ChoosesWhatTheFullRankingChooses) {
  std::unique_ptr<Display, TDisplayCloser> display(XOpenDisplay(nullptr));
  ASSERT_TRUE(display) << "no display";
  const int screen = DefaultScreen(display.get());
  const TGlxPixelFormats all(display.get(), screen);
  ASSERT_GT(all.Count(), 0) << "no GLX configurations";
  std::vector<TFormatTraits> traits;
  for (int format = 1; format <= all.Count(); ++format) traits.push_back(all.Traits(format));

  for (const TNamedRequest& r : RequestVariants()) {
    const TGlxPixelFormats fresh(display.get(), screen);  // nothing read before the choice
    const int chosen = fresh.Choose(r.Request), ranked = ChooseClosestFormat(traits, r.Request);
    EXPECT_EQ(chosen, ranked) << r.Name;
    EXPECT_EQ(fresh.Config(chosen), all.Config(ranked)) << r.Name << ": the same GLX configuration";
  }
  EXPECT_GT(all.Choose(ViewerPixelFormat()), 0) << "the viewer's request finds a format";
}

}  // namespace
}  // namespace tk
