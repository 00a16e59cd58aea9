#pragma once
// A key the game acts on, as the front end reads it from the keyboard: a letter, or one of the keys
// that end a word, shorten it, shuffle the wheel and move among the buttons.
//
//   const KeyPress o = KeyPress::of('O');                        // the letter O
//   const KeyPress enter = KeyPress::key(KeyPress::Kind::Enter);  // ends the word
namespace ww {

struct KeyPress {
  enum class Kind { Letter, Backspace, Enter, Space, Tab, BackTab };
  Kind kind = Kind::Letter;
  char letter = 0;  // 'A'..'Z' for a letter

  static KeyPress of(char letter) { return {Kind::Letter, letter}; }
  static KeyPress key(Kind kind) { return {kind, 0}; }
  bool operator==(const KeyPress&) const = default;
};

}  // namespace ww
