// SPDX-License-Identifier: MIT
// PtrArray: what an owning array deletes, in which order, and what a non-owning one leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/PtrArray.h"

namespace {

// Notes its own destruction in a shared log.
struct Probe {
  std::vector<std::string>* Log;
  std::string Name;
  ~Probe() { Log->push_back(Name); }
};

TEST(PtrArray, OwningClearDeletesNonNullElementsFirstToLastAndCanRefill) {
  std::vector<std::string> log;
  PtrArray<Probe> array;
  array.Add(new Probe{&log, "a"});
  array.Add(nullptr);
  array.Add(std::make_unique<Probe>(Probe{&log, "b"}));
  log.clear();  // the temporary above
  ASSERT_EQ(array.Count(), 3u);
  EXPECT_EQ(array[1], nullptr);
  array.Clear();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(array.Count(), 0u);

  array.Add(new Probe{&log, "c"});
  std::vector<std::string> names;
  for (const Probe* p : array) names.push_back(p->Name);
  EXPECT_EQ(names, std::vector<std::string>{"c"});
}

TEST(PtrArray, DestructorDeletesWhatAnOwningArrayHolds) {
  std::vector<std::string> log;
  {
    PtrArray<Probe> array;
    EXPECT_TRUE(array.OwnsElements());
    array.Add(new Probe{&log, "a"});
    array.Add(new Probe{&log, "b"});
  }
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST(PtrArray, NonOwningArrayDeletesNothing) {
  std::vector<std::string> log;
  Probe kept{&log, "kept"};
  {
    PtrArray<Probe> array(false);
    array.Add(&kept);
    array.Clear();
    array.Add(&kept);
  }
  EXPECT_TRUE(log.empty());
}

}  // namespace
