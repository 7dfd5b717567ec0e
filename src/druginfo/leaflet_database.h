#pragma once

#include <string>

namespace druginfo {

// The drug-leaflet database: always in the program folder, never in the database folder.
std::string CaminhoBancoBulas();

}  // namespace druginfo
