/*
 * Launches DIALER.EXE from the folder named by the windir environment variable, in a normal
 * focused window. A runtime error raised by the launch becomes the message box instead.
 */
#include "common/telephone.h"

#include "platform/shell/environ.h"
#include "platform/shell/launcher.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/errors.h"

namespace common {

void DiscarTelefone(std::string_view numero) {
    try {
        shell::Shell(shell::Environ("windir") + "\\DIALER.EXE", {std::string(numero)}, shell::WindowStyle::NormalFocus);
    } catch (const vb::RuntimeError&) {
        ui::MsgBox("É necessário ter instalado discagem automática em C:\\WINDOWS\\DIALER.EXE", ui::vbOKOnly);
    }
}

}  // namespace common
