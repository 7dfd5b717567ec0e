#include <QApplication>

#include <exception>
#include <iostream>

#include "command_line.h"
#include "common/release.h"
#include "livestock/herd_main_window.h"
#include "platform/print/current.h"
#include "platform/print/qt_printer.h"
#include "platform/shell/installation.h"
#include "platform/shell/standins.h"
#include "platform/ui/application.h"
#include "platform/ui/qt/backend.h"

namespace {

constexpr std::string_view kAbout =
    "Cattle herd records, the companion of quorval, in Brazilian Portuguese.\n"
    "It opens its main window and needs a graphical display; it takes no other arguments.\n";

}  // namespace

int main(int argc, char* argv[]) {
    // This comes before QApplication is built, since building it needs a display.
    if (const auto status = apps::AnswerInformationRequest(argc, argv, "gradix", kAbout)) return *status;
    QApplication qtApp(argc, argv);
    if (!ui::qt::UseProgramIcon(QStringLiteral("org.quorval.Gradix")))
        std::cerr << "gradix: the program's icon is missing from its resources" << std::endl;
    ui::Application app;
    app.SetEXEName("GRADIX");
    app.SetTitle("Gradix");
    app.SetVersion(release::kMajor, release::kMinor, release::kRevision);

    try {
        shell::PrepareProgramFolder(shell::RunningInstallation());
    } catch (const std::exception& error) {
        // The program still runs; a missing picture or template is reported where it is used.
        std::cerr << "gradix: the program folder could not be filled: " << error.what() << std::endl;
    }
    try {
        shell::InstallStandIns();
    } catch (const std::exception& error) {
        // Without them the outside programs are reported missing where they are used.
        std::cerr << "gradix: the stand-in programs could not be installed: " << error.what() << std::endl;
    }

    // The printer and its scope are declared before Run, so the printer stays current for the
    // whole event loop.
    print::QtPrinter printer(print::TargetFromEnvironment());
    const print::CurrentPrinterScope currentPrinter(printer);

    // The lambda captures app by reference, which stays valid because app lives until main
    // returns.
    return ui::qt::Run(app, [&app] { app.Window<livestock::MenuInicial>().Show(); });
}
