#pragma once

#include <iostream>
#include <optional>
#include <string_view>

#include "common/release.h"

namespace apps {

// What both programs' --help tells of their files and environment.
inline constexpr std::string_view kFilesHelp =
    "The clinic's data live in ~/.local/share/quorval/ ($XDG_DATA_HOME/quorval/ when set);\n"
    "drive C: is its folder drives/c, the program folder C:\\Arquivos de programas\\Quorval.\n\n"
    "Environment:\n"
    "  QUORVAL_DRIVE_X    the folder that stands for drive X: (any letter)\n"
    "  QUORVAL_PRINT_PDF  print to PDF: a file for each document in this folder\n"
    "  XDG_DATA_HOME      where the data folder quorval/ lies\n";

// The answer to --help or --version, given before Qt starts so that neither needs a display.
// `about` tells what the program is. Returns the exit status when one of them was asked for;
// any other argument is left to Qt.
inline std::optional<int> AnswerInformationRequest(int argc, char* argv[], std::string_view program,
                                                   std::string_view about) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            std::cout << "Usage: " << program << " [--help | --version]\n\n" << about << '\n' << kFilesHelp;
            std::cout << "\nSee " << program << "(1).\n";
            return std::cout.flush() ? 0 : 1;
        }
        if (argument == "--version") {
            std::cout << program << ' ' << release::kVersion << " (" << release::kDate << ")\n";
            return std::cout.flush() ? 0 : 1;
        }
    }
    return std::nullopt;
}

}  // namespace apps
