// SPDX-License-Identifier: MIT
// Legacy (compatibility) GLX rendering contexts by handle, and which one is current. Every
// set-up call runs inside an error trap: a failure gives 0 or false, never an X error that
// ends the program.
#pragma once

#include <GL/glx.h>

#include <map>
#include <string>

#include "toolkit/Backend.h"

namespace tk {

class TGlxContexts {
 public:
  TGlxContexts(Display* display, int screen);
  ~TGlxContexts();  // unbinds, then destroys every context left
  TGlxContexts(const TGlxContexts&) = delete;
  TGlxContexts& operator=(const TGlxContexts&) = delete;

  TRCHandle Create(GLXFBConfig config);  // 0 when GLX refuses
  // The X error of the last Create or MakeCurrent that failed, or what GLX said instead.
  const std::string& LastError() const { return FLastError; }
  // rc 0 makes no context current; a call that changes nothing is not passed on.
  bool MakeCurrent(GLXDrawable drawable, TRCHandle rc);
  bool Delete(TRCHandle rc);  // unbinds it first when it is current
  // `drawable` is about to be destroyed: no context may stay bound to it.
  void ForgetDrawable(GLXDrawable drawable);

 private:
  GLXContext TryCreate(GLXFBConfig config, bool attributes, bool direct);

  Display* FDisplay;
  bool FHasProfiles;
  std::map<TRCHandle, GLXContext> FContexts;
  TRCHandle FLastHandle = 0;
  GLXDrawable FCurrentDrawable = None;
  TRCHandle FCurrent = 0;
  std::string FLastError;
};

}  // namespace tk
