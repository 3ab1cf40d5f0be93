// SPDX-License-Identifier: MIT
// artgen: draws the toolbar pictures, the application icons and the toolbar review sheet.
//   artgen <pictures-dir> <icons-dir> [<preview.png>]
#include <exception>
#include <iostream>

#include "tools/artgen/Artwork.h"

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::cerr << "usage: artgen <pictures-dir> <icons-dir> [<preview.png>]\n";
    return 2;
  }
  try {
    artgen::GenerateArtwork({argv[1], argv[2], argc == 4 ? argv[3] : ""});
  } catch (const std::exception& e) {
    std::cerr << "artgen: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
