// SPDX-License-Identifier: MIT
#include "toolkit/x11/GlxContexts.h"

#include <string_view>

#include "toolkit/x11/X11Errors.h"

namespace tk {

namespace {

// Makes GLX contexts, hands them out as numbers and remembers which context is bound to which
// drawable. Create tries up to three ways through TryCreate and stores the first context that
// works. MakeCurrent is the one place that changes the binding, and the destructor, Delete and
// ForgetDrawable go through it too, so FCurrent and FCurrentDrawable keep step with GLX.
bool HasExtension(const char* list, std::string_view name) {
  if (!list) return false;
  std::string_view all(list);
  for (std::size_t pos = all.find(name); pos != std::string_view::npos; pos = all.find(name, pos + 1)) {
    // A hit counts only as a whole word of the space-separated list: "GLX_ARB_create_context" is
    // also found inside "GLX_ARB_create_context_profile", where the '_' after it rejects the hit.
    const bool startOk = pos == 0 || all[pos - 1] == ' ';
    const bool endOk = pos + name.size() == all.size() || all[pos + name.size()] == ' ';
    if (startOk && endOk) return true;
  }
  return false;
}

}  // namespace

TGlxContexts::TGlxContexts(Display* display, int screen)
    : FDisplay(display),
      FHasProfiles(HasExtension(glXQueryExtensionsString(display, screen), "GLX_ARB_create_context_profile")) {}

TGlxContexts::~TGlxContexts() {
  // Unbound first, since GLX puts off destroying a context for as long as it is current.
  MakeCurrent(None, 0);
  for (auto& [handle, context] : FContexts) glXDestroyContext(FDisplay, context);
}

GLXContext TGlxContexts::TryCreate(GLXFBConfig config, bool attributes, bool direct) {
  TXErrorTrap trap(FDisplay);
  GLXContext context = nullptr;
  if (attributes) {
    auto create = reinterpret_cast<PFNGLXCREATECONTEXTATTRIBSARBPROC>(
        glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXCreateContextAttribsARB")));
    if (!create) {
      FLastError = "GLX has no glXCreateContextAttribsARB";
      return nullptr;
    }
    // Version 1.0 of the compatibility profile: the driver gives its newest such version.
    const int attribs[] = {GLX_CONTEXT_MAJOR_VERSION_ARB,
                           1,
                           GLX_CONTEXT_MINOR_VERSION_ARB,
                           0,
                           GLX_CONTEXT_PROFILE_MASK_ARB,
                           GLX_CONTEXT_COMPATIBILITY_PROFILE_BIT_ARB,
                           None};
    context = create(FDisplay, config, nullptr, direct, attribs);
  } else {
    context = glXCreateNewContext(FDisplay, config, GLX_RGBA_TYPE, nullptr, direct);
  }
  // X errors arrive apart from the call's result, so a context may have been returned although the
  // server refused it. It is destroyed here, and the caller sees only null.
  if (const auto& error = trap.Check()) {
    FLastError = error->Text;
    if (context) glXDestroyContext(FDisplay, context);
    context = nullptr;
  } else if (!context) {
    FLastError = "GLX made no context and reported no error";
  }
  return context;
}

TRCHandle TGlxContexts::Create(GLXFBConfig config) {
  if (!config) return 0;
  GLXContext context = nullptr;
  // From the most to the least wanted: the compatibility profile, then the older call, both with
  // direct rendering, then the older call with indirect rendering. A later success leaves the text
  // of an earlier failed try in FLastError.
  if (FHasProfiles) context = TryCreate(config, true, true);
  if (!context) context = TryCreate(config, false, true);
  if (!context) context = TryCreate(config, false, false);
  if (!context) return 0;
  // Counted up before use, so the first handle is 1 and 0 stays free to mean failure. A deleted
  // context's number is not given out again.
  FContexts[++FLastHandle] = context;
  return FLastHandle;
}

bool TGlxContexts::MakeCurrent(GLXDrawable drawable, TRCHandle rc) {
  // Without a context the drawable has no meaning. Setting it to None lets a repeated unbind match
  // the recorded state and return at once.
  if (rc == 0) drawable = None;
  if (drawable == FCurrentDrawable && rc == FCurrent) return true;
  GLXContext context = nullptr;
  if (rc != 0) {
    auto it = FContexts.find(rc);
    if (it == FContexts.end() || drawable == None) return false;
    context = it->second;
  }
  TXErrorTrap trap(FDisplay);
  const bool made = glXMakeCurrent(FDisplay, drawable, context);
  if (const auto& error = trap.Check()) {
    FLastError = error->Text;
    return false;
  }
  if (!made) {
    FLastError = "glXMakeCurrent failed and reported no error";
    return false;
  }
  // Recorded only after GLX agreed. After a failure the record still names the earlier binding, so
  // a new try is passed on rather than taken for done.
  FCurrentDrawable = drawable;
  FCurrent = rc;
  return true;
}

bool TGlxContexts::Delete(TRCHandle rc) {
  auto it = FContexts.find(rc);
  if (it == FContexts.end()) return false;
  // When the unbinding fails the context keeps its handle and its place in the map, so Delete can
  // be called again.
  if (FCurrent == rc && !MakeCurrent(None, 0)) return false;
  glXDestroyContext(FDisplay, it->second);
  FContexts.erase(it);
  return true;
}

void TGlxContexts::ForgetDrawable(GLXDrawable drawable) {
  // Only the binding goes: the context stays in the map and can be made current on another
  // drawable.
  if (drawable != None && drawable == FCurrentDrawable) MakeCurrent(None, 0);
}

}  // namespace tk
