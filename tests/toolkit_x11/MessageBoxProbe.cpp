// x11_messagebox_probe TITLE TEXT [information]: shows one message box and prints "closed"
// once the user has closed it.
#include <cstdio>
#include <cstring>

#include "toolkit/Exception.h"
#include "toolkit/x11/X11Backend.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s TITLE TEXT [information]\n", argv[0]);
    return 2;
  }
  const bool information = argc > 3 && std::strcmp(argv[3], "information") == 0;
  try {
    tk::TX11Backend backend;
    backend.ShowMessageBox(argv[1], argv[2], information ? tk::TMessageIcon::miInformation : tk::TMessageIcon::miStop);
  } catch (const tk::Exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  std::printf("closed\n");
  return 0;
}
