// The program run from a command line, for handouts and scripts, with no display: the comparison
// of the formats for one X, a format's step table, help and version, written to standard output
// as UTF-8; a mistake is told on standard error with nothing on standard output.
#pragma once

// True when the program was given any argument: the window takes none.
bool CommandLineAsked(int argc, char *argv[]);

// Does what the arguments ask and returns the exit status: 0 when done, 1 for an X that is not a
// number or does not fit the format of the step table, 2 for arguments the program does not take.
int RunCommandLine(int argc, char *argv[]);
