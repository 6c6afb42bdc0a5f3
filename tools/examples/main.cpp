/*
 * Passes the arguments after the program name to RunExamplesTool and returns its status.
 */
#include "ExamplesTool.h"

#include <iostream>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    return RunExamplesTool(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
