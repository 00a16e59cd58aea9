#include <iostream>

#include "app/App.h"

int main(int argc, char** argv) { return ww::runApp({argv + 1, argv + argc}, std::cin, std::cout, std::cerr); }
