#pragma once
// Breaking a text into lines for the controls that show text.
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/font.h"

namespace vorlanes {

// The lines of a text: split at "\n" and, when max_width > 0, broken between words so that each
// line fits (a word wider than the width stands alone on its line). A space before ":", "!"
// or "?" never breaks. Without a font every word measures 0.
std::vector<std::string> wrap_text(const UiFont* font, std::string_view text, int size, float max_width);
float text_width(const UiFont* font, std::string_view text, int size);
// The longest start of a text that fits in a width, cut between code points.
std::string_view fit_prefix(const UiFont* font, std::string_view text, int size, float width);

}  // namespace vorlanes
