// Runs another program to its end, without a shell, and collects what it printed.
#pragma once

#include <string>
#include <vector>

struct ProgramResult {
    /// The exit status, or -1 when a signal ended it or it could not be started.
    int status = -1;
    std::string output;
    std::string errors;
};

/// The first word is the program, looked for on the PATH unless it has a slash.
ProgramResult RunProgram(std::vector<std::string> command, const std::string& input = "");

/// The path of a program that is built beside the tests.
std::string BuiltProgram(const std::string& name);
