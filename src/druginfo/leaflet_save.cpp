// The save panel: the drug is stored with up to three therapy classes, three substances and
// a laboratory, all held as rows of the link tables.

#include "druginfo/leaflet_window.h"

#include "druginfo/side_panels.h"
#include "platform/ui/data_binding.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/convert.h"

#include <vector>

namespace druginfo {

namespace {

constexpr int kLimiteLarguraSalvar = 10000;
constexpr const char* kTerapeutica = "Terapêutica";
constexpr const char* kSubstancia = "Substância";

}  // namespace

void Bulas::MontaSalvar() {
    FrameSalvar.SetCaption("Salvar - Classifique e confirme");
    FrameSalvar.Move(kEsquerdaPainel, 0, kLarguraPainel, kAlturaPainel);
    FrameSalvar.SetVisible(false);

    Label6.SetCaption("Terapêuticas");
    Poe(Label6, FrameSalvar, 480, 360, 1215, 255);
    Label7.SetCaption("Substâncias");
    Poe(Label7, FrameSalvar, 480, 2040, 1455, 255);
    for (int vaga = 1; vaga <= 3; ++vaga) {
        Poe(Combo1[vaga], FrameSalvar, 240, 600 + 480 * (vaga - 1), 2175, 315);
        Poe(Combo2[vaga], FrameSalvar, 240, 2280 + 480 * (vaga - 1), 2175, 315);
        for (ui::ComboBox* lista : {&Combo1[vaga], &Combo2[vaga]}) {
            lista->SetSorted(true);
            lista->SetFont(kFontePainel);
        }
    }
    PoeMarcadores();
    Command9.SetCaption("&Confirmar -  Salvar");
    Poe(Command9, FrameSalvar, 240, 3840, 2175, 375);
    Command10.SetCaption("C&ancelar - Salvar");
    Poe(Command10, FrameSalvar, 240, 4320, 2175, 375);
    for (ui::VisualControl* controle :
         std::initializer_list<ui::VisualControl*>{&Label6, &Label7, &Command9, &Command10})
        controle->SetFont(kFontePainel);

    // The first therapy is chosen from the list only.
    Combo1[1].KeyPress = [](int& keyAscii) { keyAscii = 0; };
    Command9.Click = [this] { Command9_Click(); };
    Command10.Click = [this] { Command10_Click(); };
}

void Bulas::PoeMarcadores() {
    for (int vaga = 1; vaga <= 3; ++vaga) {
        Combo1[vaga].SetText(kTerapeutica);
        Combo2[vaga].SetText(kSubstancia);
    }
}

void Bulas::MenuSalvar_Click() {
    PoeMarcadores();
    if (Width() < kLimiteLarguraSalvar) SetWidth(Width() + kLarguraPainel);
    Centraliza();
    MostraPainel(FrameSalvar);
    try {
        MostraClassificacao(Combo1, Data2, Data3, "CodTerap", kTerapeutica);
        MostraClassificacao(Combo2, Data4, Data5, "CodSubst", kSubstancia);
    } catch (const std::exception& erro) {
        ui::ErrorBox(erro, "MenuSalva_Click", {.text = "", .title = "Erro na rotina "});
    }
}

// Slot j shows the class of the drug's j-th link of that kind.
void Bulas::MostraClassificacao(ui::ControlArray<ui::ComboBox>& vagas, ui::DataControl& classes,
                                ui::DataControl& ligacoes, const std::string& campoCodigo,
                                const std::string& marcador) {
    const std::int32_t codigo = CodigoDoMedicamento();
    ui::DataRecordset& links = ligacoes.Recordset();
    for (int vaga = 1; vaga <= 3; ++vaga) {
        if (vaga == 1)
            links.FindFirst("CodMed = ?", {codigo});
        else
            links.FindNext("CodMed = ?", {codigo});
        if (links.NoMatch()) return;
        ui::DataRecordset& tabela = classes.Recordset();
        tabela.FindFirst(campoCodigo + " = ?", {links.Value(campoCodigo)});
        vagas[vaga].SetText(tabela.NoMatch() ? marcador : ui::FieldText(tabela.Value("NOME")));
    }
}

void Bulas::Command9_Click() {
    ui::ReportErrors("Command9_Click", [this] {
        // The engine numbers a drug as soon as it is added, so its code box holds its code.
        Data1.UpdateRecord();
        const std::int32_t codigo = CodigoDoMedicamento();
        GravaClassificacao(Combo1, Data2, Data3, "CodTerap", codigo);
        GravaClassificacao(Combo2, Data4, Data5, "CodSubst", codigo);

        ui::DataRecordset& laboratorios = Data6.Recordset();
        laboratorios.FindFirst("Nome = ?", {ComboLab[0].Text()});
        if (!laboratorios.NoMatch()) {
            db::Recordset links = Data7.Recordset().Clone();
            links.AddNew();
            links.SetValue("CodLab", laboratorios.Value("CodLab"));
            links.SetValue("CodMed", codigo);
            links.Update();
        }
        Data7.Refresh();

        PoeMarcadores();
        FrameSalvar.SetVisible(false);
        FrameLocalizar.SetVisible(false);
        Alarga(-kLarguraPainel);
    });
}

// Slot i overwrites the drug's own i-th link of that kind, or adds one; a slot that names no
// class leaves that link as it is. The links are found before any is written, so no slot
// takes a row that an earlier slot of the same confirm wrote.
void Bulas::GravaClassificacao(ui::ControlArray<ui::ComboBox>& vagas, ui::DataControl& classes,
                               ui::DataControl& ligacoes, const std::string& campoCodigo, std::int32_t codigo) {
    db::Recordset links = ligacoes.Recordset().Clone();
    std::vector<db::Bookmark> existentes;
    links.MoveFirst();
    for (links.FindNext("CodMed = ?", {codigo}); !links.NoMatch(); links.FindNext("CodMed = ?", {codigo}))
        existentes.push_back(links.GetBookmark());

    for (int vaga = 1; vaga <= 3; ++vaga) {
        ui::DataRecordset& tabela = classes.Recordset();
        tabela.FindFirst("Nome = ?", {vagas[vaga].Text()});
        if (tabela.NoMatch()) continue;
        const auto posicao = static_cast<std::size_t>(vaga - 1);
        if (posicao < existentes.size()) {
            links.SetBookmark(existentes[posicao]);
            links.Edit();
        } else {
            links.AddNew();
        }
        links.SetValue(campoCodigo, tabela.Value(campoCodigo));
        links.SetValue("CodMed", codigo);
        links.Update();
    }
    ligacoes.Refresh();
}

void Bulas::Command10_Click() {
    PoeMarcadores();
    EscondePaineis();
    Alarga(-kLarguraPainel);
}

}  // namespace druginfo
