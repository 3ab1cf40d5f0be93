// SPDX-License-Identifier: MIT
// Breaking a message into lines that fit a width, for the message box.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

// Lines of UTF-8 `text` no wider than `maxWidth` as `measure` sees them: a break at each line
// feed, then between words; a word wider than a line is broken between characters. At most
// `maxLines` lines; what does not fit ends the last one with "…". Empty text gives no lines.
std::vector<std::string> WrapText(std::string_view text, int maxWidth, int maxLines,
                                  const std::function<int(std::string_view)>& measure);

}  // namespace tk
