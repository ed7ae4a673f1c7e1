// The program's command line, read before any window or display is opened.
#pragma once

#include <QString>
#include <iostream>
#include <optional>

// Handles --help and --version, and rejects what the program does not understand. Returns the exit status when the
// program should end at once (0 after help or version, 2 after a wrong argument), nothing when it should start.
// Qt's own options (-platform, -style, -geometry, ...) are accepted and left for QApplication.
//
// With `station`, the classroom's headless stations are options too: --classroom-instructor, or --classroom-student
// with the room's address, each filling `station` when given.
struct ClassroomStation {
    bool instructor = false;
    QString url;  // the student's room
    QString code;
    QString name;
    QString listen;  // the instructor's address ("" for every interface)
    quint16 port = 0;
    int delayMs = 250;
    double wpm = 20;  // the instructor's speed; the student's first reading of the lamp
};
std::optional<int> handleCommandLine(int argc, char* argv[], std::ostream& out = std::cout,
                                     std::ostream& err = std::cerr, std::optional<ClassroomStation>* station = nullptr);
