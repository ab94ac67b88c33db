#pragma once

#include <string>
#include <vector>

// Runs a program, found on the PATH, to its end. Throws where it is missing or fails.
void runProgram(std::vector<std::string> command);
