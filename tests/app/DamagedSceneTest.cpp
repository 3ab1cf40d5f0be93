// SPDX-License-Identifier: MIT
// A window whose ID_DATA is cut inside its second layer: construction fails with the reader's
// message, and everything acquired so far is given back.
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/View3D.h"
#include "scene/SceneFormat.h"
#include "support/glrecorder/BalanceChecker.h"
#include "support/glrecorder/GLSink.h"
#include "toolkit/Application.h"
#include "toolkit/headless/HeadlessBackend.h"

TEST(DamagedScene, ConstructionFailsAndReleasesWhatItAcquired) {
  tk::TApplication app;
  tk::THeadlessBackend& screen = tk::InstallHeadlessBackend(app);
  glrec::BalanceChecker gl;
  glrec::ScopedSink sink(&gl);

  std::string message;
  try {
    app.CreateForm(Form3DView);
  } catch (const std::invalid_argument& e) {
    message = e.what();
  }
  // The fixture ends two bytes into the second layer's shape count.
  EXPECT_EQ(message, kReadIntFailed);
  EXPECT_EQ(Form3DView, nullptr);
  EXPECT_EQ(app.ComponentCount(), 0) << "the partly built window is gone";
  EXPECT_EQ(app.MainForm(), nullptr);
  EXPECT_EQ(screen.CurrentContext(), 0u);
  EXPECT_EQ(screen.TopLevelWindows().size(), 0u) << "never shown, and its windows destroyed";
  EXPECT_TRUE(gl.Balanced()) << gl.Problem();
  EXPECT_EQ(screen.SwapCount(screen.CurrentDC()), 0);
  for (const std::string& line : screen.Log()) EXPECT_EQ(line.find("SwapBuffers"), std::string::npos) << line;
  // Released once each.
  int deletes = 0, releases = 0;
  for (const std::string& line : screen.Log()) {
    deletes += line.rfind("DeleteContext(", 0) == 0;
    releases += line.rfind("ReleaseDC(", 0) == 0;
  }
  EXPECT_EQ(deletes, 1);
  EXPECT_EQ(releases, 1);
}
