// The classroom's headless stations: one process per station, no window (the program runs on QCoreApplication), each
// writing what it does to standard output, one JSON object a line in the protocol's own shape, for the tests and the
// benchmark to read. Times in the log: "t" the room's microseconds, "steady" the machine's monotonic clock in
// microseconds (the same for every process on it), "shown" and "due" the station's scheduler milliseconds.
#pragma once

#include "app/command_line.h"

// Runs the station until it is told to quit (the instructor) or its room refuses it (a student); the exit status.
int runClassroomStation(int argc, char* argv[], const ClassroomStation& station);
