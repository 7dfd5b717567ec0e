// The search panel: by the beginning of the name, through the therapy, substance and
// laboratory links, and inside the leaflet text.

#include "druginfo/leaflet_window.h"

#include "druginfo/side_panels.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "platform/vb/errors.h"
#include "platform/vb/resume_next.h"
#include "platform/vb/text.h"

#include <array>
#include <tuple>

namespace druginfo {

namespace {

// A prompt text is replaced by what the user types; a click into it empties it.
void LigaPrompt(ui::TextBox& caixa) {
    // Selecting all the text on focus lets typing replace the whole prompt or the last search
    // text.
    caixa.GotFocus = [&caixa] {
        caixa.SetSelStart(0);
        caixa.SetSelLength(vb::Len(caixa.Text()));
    };
    // Only text that starts with "Digite", as the prompts set in MontaLocalizar do, is cleared, so
    // a typed search survives a click.
    caixa.Click = [&caixa] {
        if (vb::Left(caixa.Text(), 6) == "Digite") caixa.SetText("");
    };
}

}  // namespace

// Lays out five search rows, each an entry with its first, next and previous buttons, and binds
// each button to one kind of search and one direction.
void Bulas::MontaLocalizar() {
    FrameLocalizar.SetCaption("Localizar");
    FrameLocalizar.Move(kEsquerdaPainel, 0, kLarguraPainel, kAlturaPainel);
    FrameLocalizar.SetVisible(false);

    Text1.SetText("Digite >> nome comercial");
    Localiza.SetText("Digite >> texto");
    Combo1[0].SetText("Terapêutica");
    Combo2[0].SetText("Substância");
    ComboLab[1].SetText("Laboratório");
    // The rows in order are name, therapy, substance, laboratory and leaflet text.
    const std::array<std::tuple<ui::VisualControl*, ui::CommandButton*, ui::CommandButton*, ui::CommandButton*>, 5>
        linhas = {{
            {&Text1, &Command5, &Command6, &Command13},
            {&Combo1[0], &Command1, &Command2, &Command14},
            {&Combo2[0], &Command3, &Command4, &Command15},
            {&ComboLab[1], &Command8, &Command11, &Command16},
            {&Localiza, &Command7, &Command12, &Command17},
        }};
    // Rows sit 960 apart, at tops 240, 1200, 2160, 3120 and 4080, and each row's buttons sit 360
    // below its entry.
    int topo = 240;
    for (const auto& [entrada, primeiro, proximo, anterior] : linhas) {
        Poe(*entrada, FrameLocalizar, 120, topo, 2250, 315);
        Poe(*primeiro, FrameLocalizar, 120, topo + 360, 885, 255);
        Poe(*proximo, FrameLocalizar, 960, topo + 360, 700, 255);
        Poe(*anterior, FrameLocalizar, 1680, topo + 360, 700, 255);
        for (ui::VisualControl* controle :
             {entrada, static_cast<ui::VisualControl*>(primeiro), static_cast<ui::VisualControl*>(proximo),
              static_cast<ui::VisualControl*>(anterior)})
            controle->SetFont(kFontePainel);
        // The loop captions only the previous buttons; the first and next captions are set one by
        // one below, some with their own access keys.
        anterior->SetCaption("Ant.");
        topo += 960;
    }
    for (ui::ComboBox* lista : {&Combo1[0], &Combo2[0], &ComboLab[1]}) lista->SetSorted(true);
    Command5.SetCaption("&Primeiro");
    Command6.SetCaption("P&róx.");
    Command1.SetCaption("Pr&imeiro");
    Command2.SetCaption("Pró&x.");
    Command3.SetCaption("Pri&meiro");
    Command4.SetCaption("Próx.");
    Command8.SetCaption("Primeiro");
    Command11.SetCaption("Próx.");
    Command7.SetCaption("Primeiro");
    Command12.SetCaption("Próx.");

    // The list and data controls are captured by reference, so they must live as long as the
    // button; here all of them are members of the window.
    const auto ligacao = [this](ui::CommandButton& botao, Busca busca, ui::ComboBox& nome, ui::DataControl& classes,
                                ui::DataControl& ligacoes, const char* campo) {
        botao.Click = [this, busca, &nome, &classes, &ligacoes, campo] {
            ProcuraPorLigacao(busca, nome, classes, ligacoes, campo);
        };
    };
    Command5.Click = [this] { ProcuraPorNome(Busca::Primeiro); };
    Command6.Click = [this] { ProcuraPorNome(Busca::Proximo); };
    Command13.Click = [this] { ProcuraPorNome(Busca::Anterior); };
    ligacao(Command1, Busca::Primeiro, Combo1[0], Data2, Data3, "CodTerap");
    ligacao(Command2, Busca::Proximo, Combo1[0], Data2, Data3, "CodTerap");
    ligacao(Command14, Busca::Anterior, Combo1[0], Data2, Data3, "CodTerap");
    ligacao(Command3, Busca::Primeiro, Combo2[0], Data4, Data5, "CodSubst");
    ligacao(Command4, Busca::Proximo, Combo2[0], Data4, Data5, "CodSubst");
    ligacao(Command15, Busca::Anterior, Combo2[0], Data4, Data5, "CodSubst");
    ligacao(Command8, Busca::Primeiro, ComboLab[1], Data6, Data7, "CodLab");
    ligacao(Command11, Busca::Proximo, ComboLab[1], Data6, Data7, "CodLab");
    ligacao(Command16, Busca::Anterior, ComboLab[1], Data6, Data7, "CodLab");
    Command7.Click = [this] { ProcuraNaBula(Busca::Primeiro); };
    Command12.Click = [this] { ProcuraNaBula(Busca::Proximo); };
    Command17.Click = [this] { ProcuraNaBula(Busca::Anterior); };

    LigaPrompt(Text1);
    LigaPrompt(Localiza);
    Text1.KeyPress = [this](int& keyAscii) { Text1_KeyPress(keyAscii); };
    // Each substance list's handler keeps its own index, and Combo2_KeyPress reacts only to index
    // 0, the search list.
    for (ui::ComboBox& lista : Combo2) {
        const int indice = *lista.Index();
        lista.KeyPress = [this, indice](int& keyAscii) { Combo2_KeyPress(indice, keyAscii); };
    }
}

void Bulas::MenuLocalizar_Click() {
    // Focus moves to the name box only when the panel has just been shown; a failure to take focus
    // is passed over.
    if (AlternaPainel(FrameLocalizar)) vb::ResumeNext([this] { Text1.SetFocus(); });
}

namespace {

// Next and previous go on from the recordset's current row, while first starts over from the top.
void Procura(ui::DataRecordset& linhas, Busca busca, std::string_view criterio, const db::Params& valores) {
    switch (busca) {
    case Busca::Primeiro: linhas.FindFirst(criterio, valores); return;
    case Busca::Proximo: linhas.FindNext(criterio, valores); return;
    case Busca::Anterior: linhas.FindPrevious(criterio, valores); return;
    }
}

}  // namespace

void Bulas::ProcuraPorNome(Busca busca) {
    // Matches names that begin with the trimmed entry: "amox" becomes the pattern "amox*".
    // Failures are passed over.
    vb::ResumeNext([&] { Procura(Data1.Recordset(), busca, "Nome like ?", {vb::Trim(Text1.Text()) + "*"}); });
}

// Each step goes on from the row the one before found; a class or link that is not there
// ends the search, so that it never lands on another class's drug.
void Bulas::ProcuraPorLigacao(Busca busca, ui::ComboBox& nome, ui::DataControl& classes, ui::DataControl& ligacoes,
                              const std::string& campoCodigo) {
    // Any failure inside is passed over.
    vb::ResumeNext([&] {
        ui::DataRecordset& tabela = classes.Recordset();
        // The class is always found from the top by its exact name, whatever the direction.
        tabela.FindFirst("Nome = ?", {nome.Text()});
        if (tabela.NoMatch()) return;
        ui::DataRecordset& links = ligacoes.Recordset();
        // The link search moves in the chosen direction from the link table's current row,
        // matching on the class code.
        Procura(links, busca, campoCodigo + " = ?", {tabela.Value(campoCodigo)});
        if (links.NoMatch()) return;
        // The drug is searched in the same direction as the link, with the drug code the found
        // link carries.
        Procura(Data1.Recordset(), busca, "CodMed = ?", {links.Value("CodMed")});
    });
}

void Bulas::ProcuraNaBula(Busca busca) {
    // The hourglass shows while the leaflet texts are scanned. The default pointer comes back
    // after a completed search and after a runtime error.
    ui::Screen().SetMousePointer(ui::vbHourglass);
    try {
        ui::DataRecordset& medicamentos = Data1.Recordset();
        // Looks for the trimmed text anywhere in the leaflet: "dor" becomes "*dor*".
        Procura(medicamentos, busca, "Bula like ?", {"*" + vb::Trim(Localiza.Text()) + "*"});
        ui::Screen().SetMousePointer(ui::vbDefault);
        // Only a search that ran and found nothing shows a message.
        if (medicamentos.NoMatch()) ui::MsgBox("Texto não localizado", ui::vbOKOnly);
    } catch (const vb::RuntimeError&) {
        // The old search ended here without a word; only the pointer comes back.
        ui::Screen().SetMousePointer(ui::vbDefault);
    }
}

void Bulas::Text1_KeyPress(int& keyAscii) {
    // Return in the name box acts as a click on its first-search button.
    if (keyAscii == ui::vbKeyReturn) ui::RaiseEvent(Command5.Click);
}

void Bulas::Combo2_KeyPress(int index, int& keyAscii) {
    // Return starts a first substance search, but only in the search list (index 0), not in the
    // save slots.
    if (index == 0 && keyAscii == ui::vbKeyReturn) ui::RaiseEvent(Command3.Click);
}

}  // namespace druginfo
