// The program's command line, read before any window or display is opened.
#pragma once

#include <iostream>
#include <optional>

// Handles --help and --version, and rejects what the program does not understand. Returns the exit status when the
// program should end at once (0 after help or version, 2 after a wrong argument), nothing when it should start.
// Qt's own options (-platform, -style, -geometry, ...) are accepted and left for QApplication.
std::optional<int> handleCommandLine(int argc, char* argv[], std::ostream& out = std::cout,
                                     std::ostream& err = std::cerr);
