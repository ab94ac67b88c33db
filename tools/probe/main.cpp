// Runs the course without a window: one command a line on standard input, one line of JSON for each on standard output.

#include <filesystem>
#include <iostream>
#include <string>

#include "commands.h"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: probe [COURSE_FOLDER]\n";
        return 2;
    }
    Driver course(argc == 2 ? std::filesystem::absolute(argv[1]) : courseBesideProgram());
    for (std::string line; std::getline(std::cin, line);) std::cout << answer(course, line) << std::endl;
}
