#pragma once
// Outside input (a script line, an argument, a path) quoted in a one-line message: valid UTF-8
// stays as it is; control characters and bytes that are not UTF-8 are shown escaped.
//
//   const std::string shown = printable("tap a\nb\xFF");  // tap a\nb\xFF: one line, each byte readable
#include <string>
#include <string_view>

namespace ww {

// \n and \t by name, other control characters (C0, DEL and the C1 range U+0080-U+009F) and
// every byte outside a well-formed UTF-8 sequence as \xNN.
std::string printable(std::string_view text);

}  // namespace ww
