#pragma once
// The wordwheel program from its command line to its exit status: what main() runs.
//
//   return ww::runApp({argv + 1, argv + argc}, std::cin, std::cout, std::cerr);
#include <iosfwd>
#include <string>
#include <vector>

namespace ww {

// Exit status: 0 success, 1 a failed expectation or a game that could not start, 2 a bad command
// line or a malformed script, 3 a game that ran but could not save its last progress.
int runApp(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace ww
