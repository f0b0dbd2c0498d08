// "savegame FILE": reads a saved game exactly as the home menu and "Continuer" do and prints
// one JSON line of what they would make of it. The file is never changed.
#include <iostream>

#include "app/savegame.h"
#include "lab.h"

using namespace vorlanes;

namespace {

int run(const lab::Args& a) {
  if (a.size() != 1) return lab::fail("usage: savegame FILE");
  std::cout << savegame::lab_line(savegame::read(a[0])).dump() << "\n";
  return 0;
}

}  // namespace

LAB_COMMAND("savegame", "savegame FILE — how the home menu and the resume read a saved game (one JSON line)", run);
