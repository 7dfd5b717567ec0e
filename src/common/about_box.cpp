#include "common/about_box.h"

#include "common/release.h"
#include "platform/fs/paths.h"
#include "platform/shell/environ.h"
#include "platform/shell/launcher.h"
#include "platform/ui/application.h"
#include "platform/vb/datetime.h"
#include "platform/vb/errors.h"
#include "platform/vb/format.h"
#include "platform/vb/text.h"

#include <string>

namespace common {
namespace {

constexpr ui::Color kAzulEscuro = ui::RGB(0, 0, 128);

// The box's artwork, shipped in the program folder.
void CarregaFigura(ui::Image& imagem, const std::string& arquivo) {
    try {
        imagem.SetPicture(ui::LoadPicture(fs::AppPath() + "\\" + arquivo));
    } catch (const vb::RuntimeError&) {
        // A box without its artwork still tells the version and still exits.
    }
}

}  // namespace

TelaSobre::TelaSobre() : Form("TelaSobre") {
    SetBorderStyle(ui::BorderStyle::FixedSingle);
    SetMinButton(false);
    SetMaxButton(false);
    SetBackColor(ui::vbWhite);
    Move(0, 0, 6555, 4230);

    ImagemLateral.Move(120, 120, 1815, 3495);
    ImagemLateral.SetStretch(true);
    ImagemTopo.Move(2160, 120, 4095, 1335);
    ImagemTopo.SetStretch(true);

    ui::Font negrito;
    negrito.bold = true;
    LabelVersao.Move(2160, 1680, 4095, 255);
    LabelVersao.SetFont(negrito);
    LabelVersao.SetForeColor(kAzulEscuro);
    LabelVersao.SetBackColor(ui::vbWhite);
    LabelVersao.SetCaption("Versao Nº");

    ui::Font sublinhado;
    sublinhado.underline = true;
    LabelSite.Move(2160, 2160, 4095, 255);
    LabelSite.SetFont(sublinhado);
    LabelSite.SetForeColor(ui::vbBlue);
    LabelSite.SetBackColor(ui::vbWhite);
    LabelSite.SetCaption(kEnderecoSite);
    LabelSite.Click = [this] { LabelSite_Click(); };

    ComandoSim.Move(2160, 3120, 1215, 375);
    ComandoSim.SetCaption("&Sair");
    ComandoSim.SetVisible(false);
    ComandoSim.Click = [this] { ComandoSim_Click(); };
    ComandoOk.Move(3600, 3120, 1215, 375);
    ComandoOk.SetCaption("Ok");
    ComandoOk.SetVisible(false);
    ComandoOk.Click = [this] { ComandoOk_Click(); };
    ComandoNao.Move(5040, 3120, 1215, 375);
    ComandoNao.SetCaption("&Cancelar");
    ComandoNao.SetVisible(false);
    ComandoNao.Click = [this] { ComandoNao_Click(); };
}

void TelaSobre::Form_Load() {
    ui::App().SetHelpFile("QUORVAL.HLP");
    SetHelpContextID(13);
    CenterOnScreen();
    CarregaFigura(ImagemLateral, "SOBRELATERAL.JPG");
    CarregaFigura(ImagemTopo, "SOBRETOPO.JPG");
}

void TelaSobre::Form_Paint() {
    MostraVersao();
    // Buttons are only ever shown here: a box re-captioned while open keeps what it showed.
    // The keys follow the mode: the exit box takes Enter as "&Sair" and Esc as "&Cancelar";
    // the About box takes both as "Ok".
    ui::CommandButton* padrao = nullptr;
    if (Caption() == kLegendaSair) {
        ComandoSim.SetVisible(true);
        ComandoNao.SetVisible(true);
        ComandoNao.SetCancel(true);
        padrao = &ComandoSim;
    } else {
        ComandoOk.SetVisible(true);
        ComandoOk.SetCancel(true);
        padrao = &ComandoOk;
    }
    padrao->SetDefault(true);
    // The buttons appear after the box took the focus: the default one gets it, for Space.
    if (!ActiveControl()) padrao->SetFocus();
}

void TelaSobre::MostraVersao() {
    try {
        // The program file of the current folder; on this host it carries no ".exe".
        if (!shell::FindProgram("QUORVAL.EXE")) return;
        // The release's date, which the package's metadata tells too; the file's own time
        // is that of whoever built or copied it.
        const ui::Application& app = ui::App();
        const vb::Date lancamento = vb::DateSerial(release::kYear, release::kMonth, release::kDay);
        LabelVersao.SetCaption("Versão nº " + std::to_string(app.Major()) + "." + std::to_string(app.Minor()) + "." +
                               std::to_string(app.Revision()) + " de " + vb::Format(lancamento, "d/mmm/yyyy") + ".");
    } catch (const vb::RuntimeError&) {
        // The line keeps its previous text.
    }
}

void TelaSobre::ComandoSim_Click() { ui::App().End(); }

void TelaSobre::ComandoOk_Click() {
    if (vb::Like(Caption(), "Sair*")) ui::App().End();
    Unload();
}

void TelaSobre::ComandoNao_Click() { Unload(); }

void TelaSobre::LabelSite_Click() {
    try {
        shell::Shell(shell::Environ("PROGRAMFILES") + "\\Internet Explorer\\IEXPLORE.EXE", {kEnderecoSite},
                     shell::WindowStyle::NormalFocus);
    } catch (const vb::RuntimeError&) {
        // The web page is a courtesy; its failures are silent.
    }
}

}  // namespace common
