// The saved match's place; the shell writes and deletes it.
#include "app/main.h"
#include "platform/files.h"

namespace vorlanes {

std::string Main::_save_path() const { return files::data_path(SAVE_GAME_FILE); }

}  // namespace vorlanes
