/*
 * Builds the leaflet database path from the program folder.
 */
#include "druginfo/leaflet_database.h"

#include "platform/ui/application.h"

namespace druginfo {

std::string CaminhoBancoBulas() { return ui::App().Path() + "\\kzn\\medicamentos.kzn"; }

}  // namespace druginfo
