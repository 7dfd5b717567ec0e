// The animal's portrait (breed pictures, copied portraits) and its exam and surgery images.

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "clientrecord/record/record_window.h"
#include "common/module_state.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "platform/vb/errors.h"
#include "platform/vb/like.h"
#include "platform/vb/resume_next.h"
#include "platform/vb/text.h"

namespace clientrecord {

namespace {

constexpr const char* kFotoPadrao = "LogotipoMenorFt.bmp";
constexpr const char* kSemImagens = "cirurgias, exames, etc";
constexpr int kMaximoImagens = 10;

std::string PastaBanco() { return common::Modulo().DiretorioBanco; }

std::string PastaFotos() { return PastaBanco() + "bmp\\fotos\\"; }

void CriaPastaFotos() {
    const std::string pasta = PastaBanco() + "bmp\\fotos";
    if (!fs::FolderExists(pasta)) fs::MkDir(pasta);
}

bool TerminaEm(const std::string& texto, std::string_view fim) { return vb::UCase(vb::Right(texto, 3)) == fim; }

// An image named in the list box must be that one file: a name that names no file is refused
// as a missing file, so that no other file is opened or deleted.
void ExigeImagem(const std::string& nome) {
    if (vb::UCase(fs::FindFile(PastaFotos() + nome)) != vb::UCase(nome)) vb::Raise(vb::err::FileNotFound);
}

// An exam image's file name: the identification taken literally, whatever it holds.
std::string NomeImagem(const std::string& identificacao, int numero) {
    return identificacao + "_" + std::to_string(numero) + ".JPG";
}

}  // namespace

void frmTelaClieData1::LigaEventosFotos() {
    ComboRaca.Change = [this] { FotoPorRaca(false); };
    ComboRaca.Click = [this] { FotoPorRaca(true); };
    ComboFoto.Change = [this] { FotoPorTexto(false); };
    ComboFoto.Click = [this] { FotoPorTexto(true); };
    ComboFoto.KeyPress = [this](int& keyAscii) { ComboFoto_KeyPress(keyAscii); };
    CmdFoto.Click = [this] { CmdFoto_Click(); };
    ImageFoto.DblClick = [this] { ImageFoto_DblClick(); };
    ComboImagens.KeyPress = [this](int& keyAscii) {
        if (keyAscii != ui::vbKeyReturn) return;
        if (TerminaEm(ComboImagens.Text(), "JPG")) {
            MenuImagemVisualizar_Click();
        } else {
            MenuInserirImagem_Click();
        }
    };
    MenuInserirImagem.Click = [this] { MenuInserirImagem_Click(); };
    MenuImagemVisualizar.Click = [this] { MenuImagemVisualizar_Click(); };
    MenuImagemExcluir.Click = [this] { MenuImagemExcluir_Click(); };
}

std::optional<std::string> frmTelaClieData1::FotoDaLista(const std::string& padrao) const {
    for (int indice = 0; indice < ComboFoto.ListCount(); ++indice)
        if (vb::Like(vb::UCase(ComboFoto.List(indice)), padrao)) return ComboFoto.List(indice);
    return std::nullopt;
}

// A breed picture of the program folder, when it is there.
void frmTelaClieData1::MostraFotoDoPrograma(const std::string& nome) {
    const std::string caminho = ui::App().Path() + "\\bmp\\" + nome;
    if (vb::Len(lookups_.FindFile(caminho)) >= 5) ImageFoto.SetPicture(lookups_.LoadPicture(caminho));
}

// The breed's picture. Typing a breed keeps the default picture; a click in the list replaces it.
void frmTelaClieData1::FotoPorRaca(bool clicado) {
    ui::ReportErrors("FotoPorRaca", [this, clicado] {
        if (ComboFoto.Text() == kFotoPadrao && !clicado) return;
        if (vb::Len(ComboRaca.Text()) > 2) {
            if (const std::optional<std::string> nome =
                    FotoDaLista(vb::LikeLiteral(vb::Trim(vb::Left(ComboRaca.Text(), 3))) + "*")) {
                ComboFoto.SetText(*nome);
                MostraFotoDoPrograma(*nome);
                return;
            }
        }
        ImageFoto.SetPicture(lookups_.LoadPicture(ui::App().Path() + "\\BMP\\" + kFotoPadrao));
        ComboFoto.SetText(kFotoPadrao);
    });
}

// The picture the name names: in the database's bmp folder, in its fotos folder, or as a path.
void frmTelaClieData1::FotoPorTexto(bool clicado) {
    const std::string nome = ComboFoto.Text();
    if (vb::Left(nome, 1) == ":") return;
    try {
        if (!nome.empty()) {
            for (const std::string& pasta : {PastaBanco() + "bmp\\", PastaFotos()}) {
                if (vb::UCase(lookups_.FindFile(pasta + nome)) != vb::UCase(nome)) continue;
                ImageFoto.SetPicture(lookups_.LoadPicture(pasta + nome));
                return;
            }
        }
    } catch (const vb::RuntimeError&) {
        // A file found there that cannot be loaded: the name is tried as a path.
    }
    ui::ReportErrors("FotoPorTexto", [&] {
        if (TerminaEm(lookups_.FindFile(nome), "BMP")) {
            ImageFoto.SetPicture(lookups_.LoadPicture(nome));
        } else if (clicado) {
            ComboFoto.SetText(kFotoPadrao);
        } else {
            ImageFoto.SetPicture(ui::Picture());
        }
    });
}

void frmTelaClieData1::ComboFoto_KeyPress(int& keyAscii) {
    try {
        if (!RegistrosAnimais.IsOpen()) vb::Raise(91);
        const int tamanho = BancoClientes.GetTableDef(TabelaAnimais()).Field("FOTO").size;
        if (vb::Len(ComboFoto.Text()) >= tamanho && keyAscii != ui::vbKeyBack) keyAscii = 0;
    } catch (const std::exception& erro) {
        ui::ErrorBox(erro, "ComboFoto_KeyPress", {.text = "", .style = ui::vbOKOnly});
    }
}

// Copies a picture of the animal into the database's fotos folder under the owner's and the
// animal's names, or takes a short path as the picture name.
void frmTelaClieData1::CmdFoto_Click() {
    try {
        CommonDialog1.SetDialogTitle("Personalizar foto do animal");
        CommonDialog1.SetInitDir(PastaBanco() + "bmp");
        CommonDialog1.SetFileName("*.bmp");
        CommonDialog1.ShowOpen();
        const std::string caminho = CommonDialog1.FileName();
        if (vb::Len(caminho) == 5) return;
        if (!TerminaEm(caminho, "BMP")) return;
        const std::string alvo = vb::Trim(vb::Right(TxtNome.Text() + "_" + TxtAnimal.Text() + ".bmp", 30));
        if (ui::MsgBox("Salvar o arquivo " + caminho + " como " + alvo + "?", ui::vbYesNo, "Personalizar foto") ==
            ui::vbYes) {
            CriaPastaFotos();
            fs::FileCopy(caminho, PastaFotos() + alvo);
            ComboFoto.SetText(alvo);
            FotoPorTexto(false);
        } else if (vb::Len(caminho) <= 30) {
            ComboFoto.SetText(caminho);
        } else {
            ui::MsgBox("'" + caminho + "' -  contém " + std::to_string(vb::Len(caminho)) + " caracteres.",
                       ui::vbInformation, "Texto muito grande. Máximo aceito: 30 caracteres");
        }
    } catch (const std::exception& erro) {
        ui::ErrorBox(erro, "CmdFoto", {.text = ""});
    }
}

// Saves, then goes back to the breed's picture.
void frmTelaClieData1::ImageFoto_DblClick() {
    vb::ResumeNext([this] { MenuSalvar_Click(); });
    vb::ResumeNext([this] {
        const std::optional<std::string> nome =
            FotoDaLista(vb::LikeLiteral(vb::Trim(vb::Left(ComboRaca.Text(), 3))) + "*");
        if (!nome) return;
        ComboFoto.SetText(*nome);
        MostraFotoDoPrograma(*nome);
    });
}

// Runs at every change of animal: the folder is read once, and only a number whose name a
// file there bears (letter case aside) is looked up on its own.
void frmTelaClieData1::ListaImagens() {
    ComboImagens.Clear();
    const std::string identificacao = txtIdentificacao.Text();
    std::vector<std::string> presentes;
    for (const std::string& nome : lookups_.DirList(PastaFotos() + identificacao + "_*.JPG"))
        presentes.push_back(vb::UCase(nome));
    for (int numero = 1; numero <= kMaximoImagens; ++numero) {
        const std::string caminho = PastaFotos() + NomeImagem(identificacao, numero);
        const std::string procurado = vb::UCase(fs::SplitLastComponent(caminho).second);
        if (std::find(presentes.begin(), presentes.end(), procurado) == presentes.end()) continue;
        const std::string nome = lookups_.FindFile(caminho);
        if (!nome.empty()) ComboImagens.AddItem(nome);
    }
    ComboImagens.SetText(ComboImagens.ListCount() > 0 ? ComboImagens.List(0) : kSemImagens);
}

void frmTelaClieData1::MenuInserirImagem_Click() {
    try {
        CommonDialog1.SetDialogTitle("Inserir imagem (jpg) de exames ou cirurgias de " + TxtAnimal.Text());
        CommonDialog1.SetInitDir(PastaBanco() + "jpg");
        CommonDialog1.SetFileName("*.jpg");
        CommonDialog1.ShowOpen();
        const std::string caminho = CommonDialog1.FileName();
        if (caminho == "*.jpg") return;
        if (!TerminaEm(caminho, "JPG")) return;
        std::string nome;
        for (int numero = 1; numero <= kMaximoImagens && nome.empty(); ++numero) {
            const std::string livre = NomeImagem(txtIdentificacao.Text(), numero);
            if (fs::FindFile(PastaFotos() + livre).empty()) nome = livre;
        }
        if (nome.empty()) {
            // Ten images already: none is replaced.
            ui::MsgBox("Já existem " + std::to_string(kMaximoImagens) + " imagens de " + TxtAnimal.Text() + ".",
                       ui::vbInformation, "Inserir foto");
            return;
        }
        if (ui::MsgBox("Salvar o arquivo " + caminho + " como " + nome + "?", ui::vbYesNo, "Inserir foto") ==
            ui::vbYes) {
            CriaPastaFotos();
            fs::FileCopy(caminho, PastaFotos() + nome);
        }
        ListaImagens();
        ComboImagens.SetText(nome);
    } catch (const std::exception& erro) {
        ui::ErrorBox(erro, "MenuInserirImagem", {.text = "", .title = ""});
    }
}

void frmTelaClieData1::MenuImagemVisualizar_Click() {
    try {
        ExigeImagem(ComboImagens.Text());
        OLE1.CreateEmbed(PastaFotos() + ComboImagens.Text());
        OLE1.DoVerb(0);
    } catch (const std::exception& erro) {
        ui::ErrorBox(erro, "MenuImagemVisualizar_Click", {.text = "", .title = ""});
    }
}

void frmTelaClieData1::MenuImagemExcluir_Click() {
    try {
        const std::string nome = ComboImagens.Text();
        if (ui::MsgBox("Excluir imagem de exames ou cirurgias", ui::vbYesNo, nome + " de " + TxtAnimal.Text()) !=
            ui::vbYes)
            return;
        ExigeImagem(nome);
        fs::Kill(PastaFotos() + nome);
        ListaImagens();
    } catch (const std::exception& erro) {
        ui::ErrorBox(erro, "MenuImagemExcluir_Click", {.text = "", .title = ""});
    }
}

}  // namespace clientrecord
