// SPDX-License-Identifier: MIT
// x11_messagebox_probe TITLE TEXT: shows TEXT the way the application shows an exception, in a
// box titled TITLE, and prints "closed" once the user has closed it.
#include <cstdio>

#include "toolkit/Application.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s TITLE TEXT\n", argv[0]);
    return 2;
  }
  try {
    tk::Application->Initialize();
  } catch (const tk::Exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  tk::Application->SetTitle(argv[1]);
  tk::Application->ShowException(tk::Exception(argv[2]));
  std::printf("closed\n");
  return 0;
}
