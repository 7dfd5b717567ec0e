#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace shell {

// What an installation of the programs brings: their executables, side by side, and the
// read-only files the program folder starts with (pictures, templates). The two are apart
// from the program folder (App.Path), which holds the clinic's settings and is written to.
struct Installation {
    std::filesystem::path programs;   // the folder of quorval and gradix
    std::filesystem::path resources;  // the program folder's starting files
};

// The installation the running executable belongs to: <prefix>/bin/quorval has its files in
// <prefix>/share/quorval.
Installation RunningInstallation();

// Fills the program folder from an installation. Each resource missing there (in any letter
// case) is copied, so a new release adds its files while the user's own stay as they are;
// QUORVAL.EXE and GRADIX.EXE lead to the installation's programs. Returns the Windows paths
// written. Errors: those of the file statements (fs/files.h).
std::vector<std::string> PrepareProgramFolder(const Installation& installation);

}  // namespace shell
