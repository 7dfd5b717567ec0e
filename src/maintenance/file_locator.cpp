/*
 * A file picker form that keeps its drive, folder and file lists and its path box in step, and on
 * OK runs one of two imports chosen by its caption. Form_Paint sets the file pattern from the
 * caption, and Text1_Change enables OK when the path ends like that pattern. CarregaCep copies
 * cities into CEP and reformats their codes; VersaoAnterior carries two side files over and hands
 * the database to RecuperaVersaoAnterior.
 */
#include "maintenance/file_locator.h"

#include "common/module_state.h"
#include "maintenance/previous_version.h"
#include "maintenance/transfer_values.h"
#include "platform/db/database.h"
#include "platform/fs/binaryfile.h"
#include "platform/fs/files.h"
#include "platform/fs/wholefile.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/convert.h"
#include "platform/vb/errors.h"
#include "platform/vb/resume_next.h"
#include "platform/vb/text.h"

#include <exception>
#include <initializer_list>
#include <string>

namespace maintenance {

namespace {

// Copied whole into place: the fee table is a settings file, which a crash must not leave half
// written.
void CopiaSeExistir(const std::string& origem, const std::string& destino) {
    try {
        // An absent source is no error, and nothing is written.
        if (!fs::FileExists(origem)) return;
        fs::BinaryFile arquivo(origem, fs::BinaryFile::Access::Read);
        // The whole source is read before the destination is touched.
        const std::string bytes = arquivo.Read(0, static_cast<std::size_t>(arquivo.Length()));
        arquivo.Close();
        fs::WriteWholeFile(destino, bytes);
    } catch (const vb::RuntimeError&) {
        // A side file that cannot be copied is simply not carried over.
    }
}

}  // namespace

LocalizarArquivo::LocalizarArquivo() : Form("LocalizarArquivo") {
    SetBorderStyle(ui::BorderStyle::FixedSingle);
    SetStartUpPosition(ui::StartUpPosition::CenterScreen);
    Move(0, 0, 7470, 2355);

    Frame1.SetCaption("Acesso ao arquivo");
    Frame1.SetFont(ui::Font{.bold = true});
    Frame1.Move(60, 0, 7275, 1590);
    // The frame holds the path, the lists and their labels; the labels were drawn on its face.
    for (ui::VisualControl* controle :
         std::initializer_list<ui::VisualControl*>{&Label3, &Text1, &Label2, &Dir1, &Label4, &File1, &Label1, &Drive1})
        controle->SetContainer(&Frame1);
    Label3.SetCaption("Caminho:");
    Label3.Move(60, 240, 840, 255);
    Text1.Move(960, 210, 6195, 285);
    Label2.SetCaption("Diretorio:");
    Label2.Move(60, 570, 840, 255);
    Dir1.Move(960, 570, 2955, 930);
    Label4.SetCaption("Arquivo:");
    Label4.Move(4020, 570, 720, 255);
    File1.Move(4800, 570, 2355, 615);
    Label1.SetCaption("Drive:");
    Label1.Move(4020, 1260, 720, 255);
    Drive1.Move(4800, 1230, 2355, 315);
    CmdOk.SetCaption("Ok");
    // OK stays off until the path box ends with the pattern's last three letters.
    CmdOk.SetEnabled(false);
    CmdOk.Move(5100, 1650, 1035, 300);
    // Enter presses OK and Esc presses Cancelar.
    CmdOk.SetDefault(true);
    CmdCancelar.SetCaption("Cancelar");
    CmdCancelar.Move(6180, 1650, 1035, 300);
    CmdCancelar.SetCancel(true);
    ProgressBar1.Move(0, 1980, 7470, 75);
    ProgressBar1.SetVisible(false);

    Drive1.Change = [this] { Drive1_Change(); };
    Dir1.Change = [this] { Dir1_Change(); };
    File1.Click = [this] { File1_Click(); };
    Text1.Change = [this] { Text1_Change(); };
    CmdOk.Click = [this] { CmdOk_Click(); };
    CmdCancelar.Click = [this] { Unload(); };
}

void LocalizarArquivo::Form_Paint() {
    // Captions beginning with "Banco" list the main database file; any other caption, such as
    // kLegendaCep, is itself the pattern.
    padrao_ = Caption().starts_with("Banco") ? common::kMainDatabaseFile : Caption();
    File1.SetPattern(padrao_);
}

void LocalizarArquivo::Drive1_Change() {
    // Set while Text1_Change moves the drive to match the folder; in that case the drive must not
    // reset the folder.
    if (seguindoCaminho_) return;
    try {
        Dir1.SetPath(Drive1.Drive());
    } catch (const vb::RuntimeError&) {
        // A drive that is not ready: the drive list goes back, without a word.
        Drive1.SetDrive(Dir1.Path());
    }
}

void LocalizarArquivo::Dir1_Change() {
    File1.SetPattern(padrao_);
    File1.SetPath(Dir1.Path());
    Text1.SetText(Dir1.Path());
}

// The full file path, whose last three letters Text1_Change compares with the pattern's.
void LocalizarArquivo::File1_Click() { Text1.SetText(Dir1.Path() + "\\" + File1.FileName()); }

void LocalizarArquivo::Text1_Change() {
    try {
        const std::string texto = Text1.Text();
        // Case is ignored and only the ending is compared. With the pattern "ENDCEP.MDB", any path
        // ending in "mdb" enables OK.
        if (vb::UCase(vb::Right(texto, 3)) == vb::UCase(vb::Right(padrao_, 3))) {
            CmdOk.SetEnabled(true);
            return;
        }
        CmdOk.SetEnabled(false);
        // A path that names an existing folder moves the folder list there.
        if (!fs::Dir(texto, fs::attr::Directory).empty()) {
            Dir1.SetPath(texto);
            // The drive list follows the folder list here, not the other way round.
            seguindoCaminho_ = true;
            Drive1.SetDrive(Dir1.Path());
            seguindoCaminho_ = false;
        }
    } catch (const vb::RuntimeError&) {
        // What the path box names is only followed; a failure here says nothing.
        seguindoCaminho_ = false;
    }
}

void LocalizarArquivo::CmdOk_Click() {
    const std::string modo = vb::UCase(Caption());
    // Captions are compared without case; with any other caption, OK does nothing.
    if (modo == vb::UCase(kLegendaCep))
        CarregaCep();
    else if (modo == vb::UCase(kLegendaVersaoAnterior))
        VersaoAnterior();
}

void LocalizarArquivo::CarregaCep() {
    db::Database banco;
    db::Recordset cep;
    db::Database fonte;
    db::Recordset cidade;
    bool jaCarregado = false;
    const bool aberto = ui::ReportErrors("CarregaCep", [&] {
        banco = db::Database::Open(common::MainDatabasePath());
        cep = banco.OpenRecordset("CEP");
        if (!cep.Eof()) {
            cep.MoveLast();
            // After MoveLast, RecordCount reaches the last row. A table with five rows or fewer
            // still lets the import go on.
            if (cep.RecordCount() > 5) {
                ui::MsgBox("Já existem registros de CEP no seu arquivo");
                jaCarregado = true;
                return;
            }
        }
        fonte = db::Database::Open(Text1.Text(), {.readOnly = true, .legacyCopy = true});
        cidade = fonte.OpenRecordset("MINHACIDADE");
        ContaTodas(cidade);
    });
    // A reported failure while opening closes the locator; a refusal for existing rows returns
    // with the locator still open.
    if (!aberto) {
        ui::Screen().SetMousePointer(ui::vbDefault);
        Unload();
        return;
    }
    if (jaCarregado) return;
    ui::Screen().SetMousePointer(ui::vbHourglass);

    long convertidos = 0;
    for (; !cidade.Eof(); cidade.MoveNext()) {
        ProgressBar1.SetValue(cidade.PercentPosition());
        try {
            const db::PendingRow pendente(cep);
            cep.AddNew();
            // Fields are matched by name, but only as many source fields as CEP has are tried.
            // CONTADOR, and any name CEP lacks, is skipped.
            for (int k = 0; k < cep.FieldCount() && k < cidade.FieldCount(); ++k) {
                const std::string& nome = cidade.Field(k).name;
                if (db::SameName(nome, "CONTADOR") || !TemCampo(cep, nome)) continue;
                try {
                    cep.SetValue(nome, cidade.Value(k));
                } catch (const vb::RuntimeError&) {
                    // A value too long for its field leaves the field empty.
                }
            }
            cep.Update();
            ++convertidos;
        } catch (const vb::RuntimeError&) {
            // A refused city stays out; the others are still converted.
        }
    }

    // An empty CEP would make MoveFirst fail; that error is passed over.
    vb::ResumeNext([&] { cep.MoveFirst(); });
    for (; !cep.Eof(); cep.MoveNext()) {
        try {
            const vb::Variant valor = cep.Value("CEP");
            const std::string* codigo = valor.Get<std::string>();
            // Only text codes shorter than ten characters are rewritten, so codes already in the
            // ten-character form are left alone; Null and non-text values are skipped.
            if (!codigo || vb::Len(*codigo) >= 10) continue;
            // Mid is 1-based, so "12345678" becomes "12.345-678"; any characters past the eighth
            // are dropped.
            const std::string formatado =
                vb::Mid(*codigo, 1, 2) + "." + vb::Mid(*codigo, 3, 3) + "-" + vb::Mid(*codigo, 6, 3);
            const db::PendingRow pendente(cep);
            cep.Edit();
            cep.SetValue("CEP", formatado);
            cep.Update();
        } catch (const vb::RuntimeError&) {
            // A code the table refuses keeps its old form.
        }
    }

    cep.Close();
    banco.Close();
    cidade.Close();
    fonte.Close();
    ui::Screen().SetMousePointer(ui::vbDefault);
    ui::MsgBox("Convertidos " + std::to_string(convertidos) + " registros para o Cadastro de CEP.");
    ProgressBar1.SetValue(0);
    Unload();
}

void LocalizarArquivo::VersaoAnterior() {
    const bool recuperado = ui::ReportErrors(
        "VersaoAnterior",
        [&] {
            std::string pasta = Dir1.Path();
            // Gives the folder one trailing backslash before file names are appended: "C:\OLD"
            // becomes "C:\OLD\" and "C:\" stays as it is.
            if (vb::Right(pasta, 1) != "\\") pasta += "\\";
            // No is the default button; answering No closes the locator without importing.
            if (ui::MsgBox("Recuperar?", ui::vbYesNo | ui::vbInformation | ui::vbDefaultButton2,
                           "Recuperação de Registros de Versão Anterior") == ui::vbNo) {
                Unload();
                return;
            }
            const std::string& banco = common::Modulo().DiretorioBanco;
            // A help file already in the database folder is kept, while the fee table is
            // overwritten whenever the source folder has one.
            if (!fs::FileExists(banco + "QUORVAL.HLP")) CopiaSeExistir(pasta + "QUORVAL.HLP", banco + "QUORVAL.HLP");
            CopiaSeExistir(pasta + "tabela.cfg", banco + "kzn\\TABELA.kzn");

            ProgressBar1.SetVisible(true);
            // Imports the path in the path box into the main database of the database folder,
            // sending progress to the bar and messages to message boxes.
            RecuperaVersaoAnterior(
                Text1.Text(), banco + common::kMainDatabaseFile,
                [this](float percent) { ProgressBar1.SetValue(percent); },
                [](const std::string& texto) { ui::MsgBox(texto); });
            ProgressBar1.SetValue(0);
        },
        [] { ui::Screen().SetMousePointer(ui::vbDefault); });
    // Only a reported failure closes the locator here. After a success the locator stays open, and
    // after No it has already been unloaded.
    if (!recuperado) Unload();
}

}  // namespace maintenance
