/*
 * The cattle register window over CadastroPadrao. The constructor binds lists, check marks and
 * page headers to Data1's fields, lays out the four tab pages, and wires menus and box events;
 * Form_Load then points all four data controls at the module's gradix.mdb and fills the owner,
 * farm and search lists. Each move of Data1 rechecks the birth date, recomputes the age, and shows
 * or hides the boxes under each check mark. Date boxes are checked when they lose focus,
 * double-clicks step a box through the cattle_rules cycles, and a typed age can rewrite the birth
 * date.
 */
#include "livestock/cattle_window.h"

#include "clinical/study_window.h"
#include "common/module_state.h"
#include "livestock/cattle_rules.h"
#include "livestock/herd_certificates.h"
#include "livestock/herd_reports.h"
#include "livestock/herd_values.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "platform/vb/clock.h"
#include "platform/vb/convert.h"
#include "platform/vb/datetext.h"
#include "platform/vb/errors.h"
#include "platform/vb/like.h"
#include "platform/vb/resume_next.h"
#include "platform/vb/text.h"

#include <array>
#include <exception>
#include <utility>
#include <vector>

namespace livestock {

namespace {

// Key codes kept by the KeyPress filters below: backspace, Enter and delete.
constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kDelete = 127;

// The eight date boxes checked when they lose focus; of these, only the birth box also refreshes
// the age.
constexpr std::array<int, 8> kCaixasDeData{caixa::Nascimento,    caixa::DataCobertura,      caixa::DataDiagnostico,
                                           caixa::PartoProvavel, caixa::DataParto,          caixa::DataTuberculina,
                                           caixa::DataBrucelose, caixa::DataVacinaBrucelose};

// Added in this order to ComboRaca's list.
constexpr std::array<const char*, 24> kRacas{
    "AYRSHIRE",  "CARACU",     "CHAROLESA",    "DEVON",      "DINAMARQUESA VERMELHA",
    "FLAMENGA",  "GIR",        "GUERNSEY",     "GUZERA",     "HEREFORD",
    "HOLANDESA", "INDUBRASIL", "JERSEY",       "MESTICO",    "MOCHA NACIONAL",
    "NELORE",    "NORMANDA",   "POLLED ANGUS", "RED POLLED", "SANTA GERTRUDIS",
    "SCHWYS",    "SHORTHORN",  "SIMMENTAL",    "SINDI"};

// The columns are listed in the order of the caixa indices, from NOMEANIMAL at 0 to RESBRUCELO at
// 21, and the four other labels follow as 22 to 25, the numbers DispoeControles uses for
// lblLabels.
registers::ModeloCadastro Modelo() {
    return {.nome = "frmTelaBovi",
            .titulo = "Bovinos                                      F1 - Ajuda",
            .tabela = "Bovinos",
            .colunas = {{"NOMEANIMAL", 15, "Nome:"},
                        {"Numero", 0, "Número:"},
                        {"SEXO", 1, "Sexo:"},
                        {"NASCIMENTO", 0, "Nasc.:"},
                        {"OBSERVACAO", 25, "Observação:"},
                        {"DATACOBERT", 0, "em:"},
                        {"TOURO", 15, "Touro:"},
                        {"DATADIAGGE", 0, "em:"},
                        {"Resultado", 1, "Resultado:"},
                        {"PARTOPROVA", 0, "Parto provável em:"},
                        {"NUMEROPART", 0, "Número:"},
                        {"DATAPARTO", 0, "em:"},
                        {"SEXOFILHO", 1, "Sexo do filho:"},
                        {"PRODPRIMBI", 0, "Primeiro Bimestre:"},
                        {"PRODSEGBIM", 0, "Segundo Bimestre:"},
                        {"PRODTERCBI", 0, "Terceiro Bimestre:"},
                        {"PRODQUARBI", 0, "Quarto Bimestre:"},
                        {"DATATUBERC", 0, "em:"},
                        {"RESTUBERCU", 1, "Resultado:"},
                        {"DTVACBRUCEL", 0, "em:"},
                        {"DATABRUCEL", 0, "em:"},
                        {"RESBRUCELO", 5, "Resultado:"}},
            .outrosRotulos = {"Proprietário:", "Fazenda:", "Raça:", "Idade:"},
            .legendaRegistro = "Registro: "};
}

// The labels after those of the boxes.
constexpr int kRotuloProprietario = 22;

// Upper-cases a key: 'a' (97) becomes 'A' (65), and Latin-1 small letters 0xE0 to 0xFE, except
// 0xF7 (the division sign), move down by 32 to their capitals; every other key passes unchanged.
int Maiuscula(int keyAscii) {
    const bool minuscula =
        (keyAscii >= 'a' && keyAscii <= 'z') || (keyAscii >= 0xE0 && keyAscii <= 0xFE && keyAscii != 0xF7);
    return minuscula ? keyAscii - 32 : keyAscii;
}

}  // namespace

frmTelaBovi::frmTelaBovi() : CadastroPadrao(Modelo()) {
    SetBorderStyle(ui::BorderStyle::FixedSingle);
    SetMaxButton(false);
    SetMinButton(false);
    // Bovino2, Data2 and Data3 are set up the same way as Data1, though no box binds to them.
    for (ui::DataControl* visao : {&Data1, &Bovino2, &Data2, &Data3}) {
        visao->SetExclusive(false);
        visao->SetReadOnly(false);
        visao->SetRecordsetType(db::RecordsetType::Dynaset);
    }
    // Bovino2 reads the whole Bovinos table apart from Data1's position; cmdDelete_Click counts
    // its rows.
    Bovino2.SetRecordSource("Bovinos");
    Data2.SetRecordSource("Proprietarios");
    Data3.SetRecordSource("Fazendas");
    Bovino2.SetVisible(false);
    Data2.SetVisible(false);
    Data3.SetVisible(false);

    ComboProprietario.SetDataSource(&Data1);
    ComboProprietario.SetDataField("NOMEPROPRI");
    ComboFazenda.SetDataSource(&Data1);
    ComboFazenda.SetDataField("FAZENDA");
    ComboRaca.SetDataSource(&Data1);
    ComboRaca.SetDataField("RACABOVINO");
    for (const char* raca : kRacas) ComboRaca.AddItem(raca);
    for (const char* unidade : {"anos", "meses", "dias"}) Combotempo.AddItem(unidade);
    // Index 0 selects "anos", so a new window shows ages in years.
    Combotempo.SetListIndex(0);
    Check1.SetDataSource(&Data1);
    Check1.SetDataField("COBERTURA");
    Check1.SetCaption("Efetuada");
    Check2.SetDataSource(&Data1);
    Check2.SetDataField("DIAGGEST");
    Check2.SetCaption("Efetuado");
    // This order fixes the chkFields indices as 0 tuberculin, 1 brucellosis vaccine and 2
    // brucellosis exam, which MostraDependentes and DispoeControles assume.
    const std::array<std::pair<const char*, const char*>, 3> sanidade{
        {{"TUBERCULIN", "Efetuado"}, {"VACBRUCELO", "Efetuada"}, {"BRUCELOSE", "Efetuado"}}};
    for (int indice = 0; indice < 3; ++indice) {
        chkFields[indice].SetDataSource(&Data1);
        chkFields[indice].SetDataField(sanidade[indice].first);
        chkFields[indice].SetCaption(sanidade[indice].second);
    }
    const ui::Font destaque{.name = "MS Sans Serif", .size = 9.75, .bold = true, .italic = true};
    // Only pages 2 to 4, the bounds of LabelNumero and LabelNome; page 1 already shows the name
    // and number in its boxes.
    for (int pagina = 2; pagina <= 4; ++pagina) {
        LabelNumero[pagina].SetDataSource(&Data1);
        LabelNumero[pagina].SetDataField("Numero");
        LabelNumero[pagina].SetFont(destaque);
        LabelNome[pagina].SetDataSource(&Data1);
        LabelNome[pagina].SetDataField("NOMEANIMAL");
        LabelNome[pagina].SetFont(destaque);
    }
    OpcaoProprietario.SetCaption("Proprietário");
    OpcaoFazenda.SetCaption("Fazenda");
    OpcaoNome.SetCaption("Nome");
    OpcaoNumero.SetCaption("Número");
    for (const char* aba : {"Proprietário", "Animal", "Produção", "Sanidade"}) TabStrip1.AddTab(aba);
    DispoeControles();

    // Estudos opens the study window; the other items pass this window to the herd report and
    // certificate functions.
    MenuEstudos.Click = [] { ui::App().Window<clinical::frmTelaTera>().Show(); };
    MenuFertilidade.Click = [this] { RelatorioFertilidade(*this); };
    MenuProdutividade.Click = [this] { RelatorioProdutividade(*this); };
    MenuSanidade.Click = [this] { RelatorioSanidade(*this); };
    MenuRecBruc.Click = [this] { ReceituarioVacina(*this); };
    MenuRelatMensal.Click = [this] { RelatorioMensalVacina(*this); };
    MenuAtestado.Click = [this] { AtestadoExame(*this); };
    MenuAtestVacSemMarca.Click = [this] { AtestadoVacinaSemMarca(*this); };
    MenuAtMarcaFerro.Click = [this] { AtestadoVacinaMarcaFerro(*this); };

    for (ui::TextBox& caixa : txtFields) {
        // The index is copied into each lambda, so every box's double-click reaches
        // txtFields_DblClick with its own index.
        const int indice = *caixa.Index();
        caixa.KeyPress = [](int& keyAscii) { keyAscii = Maiuscula(keyAscii); };
        caixa.DblClick = [this, indice] { txtFields_DblClick(indice); };
    }
    for (const int indice : kCaixasDeData) {
        txtFields[indice].LostFocus = [this, indice] {
            // A failed check returns false, so an invalid birth date leaves the age box as it was.
            if (ConfereData(indice) && indice == caixa::Nascimento) AtualizaIdade();
        };
    }
    for (ui::ComboBox* lista : {&ComboProprietario, &ComboFazenda}) {
        lista->KeyPress = [](int& keyAscii) {
            // Setting keyAscii to 0 drops the key, so the owner and farm can only be picked from
            // the list or erased.
            if (keyAscii != kBackspace && keyAscii != kDelete) keyAscii = 0;
        };
    }
    Combotempo.KeyPress = [](int& keyAscii) {
        // Only Enter and delete pass; the unit is picked from the list.
        if (keyAscii != kEnter && keyAscii != kDelete) keyAscii = 0;
    };
    // Picking another unit recomputes the age from the birth date at once.
    Combotempo.Click = [this] { AtualizaIdade(); };
    // Cuts a typed or picked breed to its first 15 characters.
    ComboRaca.LostFocus = [this] { ComboRaca.SetText(vb::Left(ComboRaca.Text(), 15)); };
    // The comma is let through with the number keys, so an age such as "1,5" can be typed for
    // NascimentoPelaIdade.
    txtIdade.KeyPress = [](int& keyAscii) { ui::KeepNumberKeys(keyAscii, ","); };
    txtIdade.LostFocus = [this] { txtIdade_LostFocus(); };
    // Only these two options refill the search list; choosing Nome or Número leaves the names
    // listed before.
    OpcaoProprietario.Click = [this] { PreencheListaLocalizar(); };
    OpcaoFazenda.Click = [this] { PreencheListaLocalizar(); };
    // The search runs both while typing and when a name is picked from the list.
    ComboLocalizar.Change = [this] { ComboLocalizar_Change(); };
    ComboLocalizar.Click = [this] { ComboLocalizar_Change(); };
    Check1.Click = [this] { MostraDependentes(); };
    Check2.Click = [this] { MostraDependentes(); };
    for (ui::CheckBox& marca : chkFields) marca.Click = [this] { MostraDependentes(); };
    TabStrip1.Click = [this] { TabStrip1_Click(); };
    MenuSair.Click = [this] { MenuSair_Click(); };
}

void frmTelaBovi::DispoeControles() {
    DefineAreaInterna(7695, 5280);
    TabStrip1.Move(120, 120, 7455, 3975);
    // Only page 1 starts visible, which matches the first tab.
    for (int pagina = 1; pagina <= 4; ++pagina) {
        FrameTab[pagina].Move(240, 480, 7215, 3495);
        FrameTab[pagina].SetVisible(pagina == 1);
    }
    // Places a label and its control on one row: the label sits 30 lower to line its text up with
    // the control, which starts 1380 to the right, past the label's 1335 width.
    const auto linha = [](ui::Label& rotulo, ui::VisualControl& controle, ui::ContainerControl& onde, int esquerda,
                          int topo, int largura) {
        rotulo.SetContainer(&onde);
        rotulo.Move(esquerda, topo + 30, 1335, 255);
        controle.SetContainer(&onde);
        controle.Move(esquerda + 1380, topo, largura, 315);
    };
    const auto caixaEm = [&](int indice, ui::ContainerControl& onde, int esquerda, int topo, int largura) {
        // Relies on lblLabels[i] being the label of txtFields[i].
        linha(lblLabels[indice], txtFields[indice], onde, esquerda, topo, largura);
    };

    // Proprietário.
    ui::Frame& dono = FrameTab[1];
    // Labels 22 to 25 are the model's other labels in order: Proprietário, Fazenda, Raça, Idade.
    linha(lblLabels[kRotuloProprietario], ComboProprietario, dono, 120, 120, 3255);
    linha(lblLabels[kRotuloProprietario + 1], ComboFazenda, dono, 120, 480, 3255);
    caixaEm(caixa::NomeAnimal, dono, 120, 840, 1935);
    caixaEm(caixa::Numero, dono, 120, 1200, 1095);
    caixaEm(caixa::Sexo, dono, 120, 1560, 375);
    linha(lblLabels[kRotuloProprietario + 2], ComboRaca, dono, 120, 1920, 2415);
    linha(lblLabels[kRotuloProprietario + 3], txtIdade, dono, 120, 2280, 735);
    Combotempo.SetContainer(&dono);
    // Just right of txtIdade: 120 + 1380 + 735 = 2235, and a 45 gap gives 2280.
    Combotempo.Move(2280, 2280, 1095, 315);
    caixaEm(caixa::Nascimento, dono, 120, 2640, 1215);
    caixaEm(caixa::Observacao, dono, 120, 3000, 3255);
    Frame1[0].SetCaption("Localizar");
    Frame1[0].SetContainer(&dono);
    Frame1[0].Move(4920, 120, 2175, 2415);
    int topo = 300;
    for (ui::OptionButton* opcao : {&OpcaoProprietario, &OpcaoFazenda, &OpcaoNome, &OpcaoNumero}) {
        opcao->SetContainer(&Frame1[0]);
        opcao->Move(120, topo, 1815, 255);
        // The options land at 300, 660, 1020 and 1380, which leaves room for ComboLocalizar at
        // 1800.
        topo += 360;
    }
    ComboLocalizar.SetContainer(&Frame1[0]);
    ComboLocalizar.Move(120, 1800, 1935, 315);

    // Animal, Produção, Sanidade: the animal's number and name atop.
    for (int pagina = 2; pagina <= 4; ++pagina) {
        LabelNumero[pagina].SetContainer(&FrameTab[pagina]);
        LabelNumero[pagina].Move(120, 60, 1215, 285);
        LabelNome[pagina].SetContainer(&FrameTab[pagina]);
        LabelNome[pagina].Move(1440, 60, 2415, 285);
    }
    // Gives the page of each of Frame1[1] to Frame1[8], read as grupos[grupo - 1]; Frame1[0] is
    // the search frame, and Frame1[7] and Frame1[8] are later nested inside Frame1[6].
    const std::array<std::pair<int, const char*>, 8> grupos{{{2, "Inseminação/Cobertura"},
                                                             {2, "Exame para diagnóstico de gestação"},
                                                             {2, "Parto"},
                                                             {3, "Produção média de kg de leite por dia"},
                                                             {4, "Exame de Tuberculose"},
                                                             {4, "Brucelose"},
                                                             {4, "Vacina"},
                                                             {4, "Exame "}}};
    for (int grupo = 1; grupo <= 8; ++grupo) {
        Frame1[grupo].SetCaption(grupos[grupo - 1].second);
        Frame1[grupo].SetContainer(&FrameTab[grupos[grupo - 1].first]);
    }
    Frame1[1].Move(120, 420, 3375, 1455);
    Check1.SetContainer(&Frame1[1]);
    Check1.Move(120, 300, 1215, 255);
    caixaEm(caixa::DataCobertura, Frame1[1], 120, 660, 1215);
    caixaEm(caixa::Touro, Frame1[1], 120, 1020, 1695);
    Frame1[2].Move(3600, 420, 3495, 1815);
    Check2.SetContainer(&Frame1[2]);
    Check2.Move(120, 300, 1215, 255);
    caixaEm(caixa::DataDiagnostico, Frame1[2], 120, 660, 1215);
    caixaEm(caixa::Resultado, Frame1[2], 120, 1020, 375);
    caixaEm(caixa::PartoProvavel, Frame1[2], 120, 1380, 1215);
    Frame1[3].Move(120, 1980, 3375, 1455);
    caixaEm(caixa::NumeroPartos, Frame1[3], 120, 300, 615);
    caixaEm(caixa::DataParto, Frame1[3], 120, 660, 1215);
    caixaEm(caixa::SexoFilho, Frame1[3], 120, 1020, 375);

    Frame1[4].Move(120, 420, 4215, 1815);
    // Boxes 13 to 16, one per bimestre, placed 360 apart starting at 300.
    for (int bimestre = 0; bimestre < 4; ++bimestre)
        caixaEm(caixa::ProducaoPrimeiro + bimestre, Frame1[4], 120, 300 + bimestre * 360, 1095);

    Frame1[5].Move(120, 420, 3375, 1455);
    chkFields[0].SetContainer(&Frame1[5]);
    chkFields[0].Move(120, 300, 1215, 255);
    caixaEm(caixa::DataTuberculina, Frame1[5], 120, 660, 1215);
    caixaEm(caixa::ResultadoTuberculina, Frame1[5], 120, 1020, 375);
    Frame1[6].Move(3600, 420, 3495, 2895);
    Frame1[7].SetContainer(&Frame1[6]);
    Frame1[7].Move(120, 240, 3255, 1035);
    chkFields[1].SetContainer(&Frame1[7]);
    chkFields[1].Move(120, 240, 1215, 255);
    caixaEm(caixa::DataVacinaBrucelose, Frame1[7], 120, 600, 1215);
    Frame1[8].SetContainer(&Frame1[6]);
    Frame1[8].Move(120, 1380, 3255, 1395);
    chkFields[2].SetContainer(&Frame1[8]);
    chkFields[2].Move(120, 240, 1215, 255);
    caixaEm(caixa::DataBrucelose, Frame1[8], 120, 600, 1215);
    caixaEm(caixa::ResultadoBrucelose, Frame1[8], 120, 960, 735);

    int esquerda = 120;
    // Five buttons along one row, each 1335 wide and 1500 apart.
    for (ui::CommandButton* botao : {&cmdAdd, &cmdDelete, &cmdRefresh, &cmdUpdate, &cmdClose}) {
        botao->Move(esquerda, 4260, 1335, 375);
        esquerda += 1500;
    }
    Data1.Move(0, 4935, 7695, 345);
    OLE1.SetVisible(false);
}

void frmTelaBovi::Form_Load() {
    ui::App().SetHelpFile("GRADIX.HLP");
    CentralizaNaTela();
    const std::string banco = common::Modulo().DiretorioBanco + "gradix.mdb";
    // The database name must be set before PreencheLista refreshes Data2 and Data3 below.
    for (ui::DataControl* visao : {&Data1, &Bovino2, &Data2, &Data3}) visao->SetDatabaseName(banco);
    ui::ReportErrors("Form_Load", [this] {
        PreencheLista(ComboProprietario, Data2, "NOMEPROPRI");
        PreencheLista(ComboFazenda, Data3, "FAZENDA");
        // Set before PreencheListaLocalizar, which lists owners only while this option is on.
        OpcaoProprietario.SetValue(true);
        PreencheListaLocalizar();
    });
}

// Every name of the view's rows, in their order; rows without a name are left out.
void frmTelaBovi::PreencheLista(ui::ComboBox& lista, ui::DataControl& origem, const char* campo) {
    lista.Clear();
    // Refresh reloads the view, and the loop walks it to the end; a duplicate name is added again.
    origem.Refresh();
    ui::DataRecordset& linhas = origem.Recordset();
    for (; !linhas.Eof(); linhas.MoveNext()) {
        const vb::Variant nome = linhas.Value(campo);
        if (!nome.IsNull() && !vb::CStr(nome).empty()) lista.AddItem(vb::CStr(nome));
    }
}

void frmTelaBovi::PreencheListaLocalizar() {
    try {
        if (OpcaoProprietario.Value())
            PreencheLista(ComboLocalizar, Data2, "NOMEPROPRI");
        else if (OpcaoFazenda.Value())
            PreencheLista(ComboLocalizar, Data3, "FAZENDA");
    } catch (const vb::RuntimeError&) {
        // The names listed so far stay.
    }
}

void frmTelaBovi::ComboLocalizar_Change() {
    // When none of the first three options is on, the Número field is searched.
    const char* campo = OpcaoProprietario.Value() ? "NOMEPROPRI"
                        : OpcaoFazenda.Value()    ? "FAZENDA"
                        : OpcaoNome.Value()       ? "NOMEANIMAL"
                                                  : "NUMERO";
    Executa("ComboLocalizar_Change", [&] {
        // A prefix search: the trimmed text is made literal for LIKE and followed by "*", so "SIL"
        // finds the first row whose field begins with SIL.
        Data1.Recordset().FindFirst(std::string(campo) + " LIKE ?",
                                    {vb::Variant(vb::LikeLiteral(vb::Trim(ComboLocalizar.Text())) + "*")});
    });
}

// False, with the focus back in the box, when the box holds a text that is not a date.
bool frmTelaBovi::ConfereData(int indice) {
    ui::TextBox& data = txtFields[indice];
    // An empty box counts as valid, so dates may be left blank.
    if (data.Text().empty() || vb::ParseDate(data.Text())) return true;
    ui::MsgBox("A data " + data.Text() + " não é válida", ui::vbOKOnly);
    try {
        data.SetFocus();
    } catch (const vb::RuntimeError&) {
        // A box on a page not shown cannot take the focus; the message has been given.
    }
    return false;
}

void frmTelaBovi::AtualizaIdade() {
    txtIdade.SetText(IdadeTexto(txtFields[caixa::Nascimento].Text(), Combotempo.Text(), vb::Today()));
}

void frmTelaBovi::txtIdade_LostFocus() {
    try {
        if (!IdadeInformada(txtIdade.Text())) return;
        ui::TextBox& nascimento = txtFields[caixa::Nascimento];
        // A birth box holding exactly "11/11/1111" is overwritten without asking; any other text,
        // an empty one included, needs a Yes.
        if (nascimento.Text() != "11/11/1111" &&
            ui::MsgBox("Confirma alteração?", ui::vbYesNo, "Data de Nascimento") == ui::vbNo) {
            return;
        }
        // A non-numeric age raises error 13 in NascimentoPelaIdade, and the handler below reports
        // it.
        nascimento.SetText(NascimentoPelaIdade(txtIdade.Text(), Combotempo.Text(), vb::Today()));
    } catch (const vb::RuntimeError& erro) {
        ui::ErrorBox(erro, "txtidade_LostFocus", kCaixaFalha);
    }
}

void frmTelaBovi::txtFields_DblClick(int indice) {
    ui::TextBox& alvo = txtFields[indice];
    const std::string& texto = alvo.Text();
    const vb::Date hoje = vb::Today();
    switch (indice) {
    case caixa::Nascimento: alvo.SetText(CicloNascimento(texto, hoje)); break;
    case caixa::DataCobertura:
    case caixa::DataDiagnostico:
    case caixa::DataParto:
    case caixa::DataTuberculina:
    case caixa::DataBrucelose:
    case caixa::DataVacinaBrucelose: alvo.SetText(CicloDataVazia(texto, hoje)); break;
    // The probable calving is reckoned from the coverage box as typed; without a valid coverage
    // date, an empty box stays empty.
    case caixa::PartoProvavel: alvo.SetText(CicloPartoProvavel(texto, txtFields[caixa::DataCobertura].Text())); break;
    case caixa::Sexo:
    case caixa::SexoFilho: alvo.SetText(CicloSexo(texto)); break;
    case caixa::Resultado: alvo.SetText(CicloDiagnostico(texto)); break;
    case caixa::ResultadoTuberculina: alvo.SetText(CicloTuberculina(texto)); break;
    case caixa::ResultadoBrucelose: alvo.SetText(CicloTitulo(texto)); break;
    // The name, number, observation, bull, calving count and production boxes have no shortcut.
    default: break;
    }
}

void frmTelaBovi::MostraDependentes() {
    const std::vector<std::pair<const ui::CheckBox*, std::vector<int>>> dependentes{
        {&Check1, {caixa::DataCobertura, caixa::Touro}},
        {&Check2, {caixa::DataDiagnostico, caixa::Resultado, caixa::PartoProvavel}},
        {&chkFields[0], {caixa::DataTuberculina, caixa::ResultadoTuberculina}},
        {&chkFields[1], {caixa::DataVacinaBrucelose}},
        {&chkFields[2], {caixa::DataBrucelose, caixa::ResultadoBrucelose}},
    };
    for (const auto& [marca, caixas] : dependentes) {
        // Only a checked mark (value 1) shows its boxes; an unchecked or grey mark hides them
        // along with their labels.
        const bool visivel = marca->Value() == 1;
        for (const int indice : caixas) {
            txtFields[indice].SetVisible(visivel);
            lblLabels[indice].SetVisible(visivel);
        }
    }
}

void frmTelaBovi::TabStrip1_Click() {
    // The tabs were added in page order, so the selected tab's index is the page number, 1 to 4.
    const int escolhida = TabStrip1.SelectedItem().Index();
    for (int pagina = 1; pagina <= 4; ++pagina) FrameTab[pagina].SetVisible(pagina == escolhida);
}

void frmTelaBovi::cmdAdd_Click() {
    // The owner, farm and breed are read before AddNew and written back after it, so a new animal
    // starts with the previous animal's three values.
    const std::string proprietario = ComboProprietario.Text();
    const std::string fazenda = ComboFazenda.Text();
    const std::string raca = ComboRaca.Text();
    Executa("cmdAdd_Click", [&] {
        Data1.Recordset().AddNew();
        ComboProprietario.SetText(proprietario);
        ComboFazenda.SetText(fazenda);
        ComboRaca.SetText(raca);
    });
}

void frmTelaBovi::cmdDelete_Click() {
    try {
        Bovino2.Refresh();
        ui::DataRecordset& todos = Bovino2.Recordset();
        // Counts every row of Bovinos as the 0-based AbsolutePosition plus 1 after MoveLast, so
        // one row gives 0 + 1 = 1; an empty table stays at 0.
        long linhas = 0;
        if (!todos.Eof()) {
            todos.MoveLast();
            linhas = todos.AbsolutePosition() + 1;
        }
        // With fewer than two rows the deletion is refused, so the table keeps at least one
        // animal.
        if (linhas < 2) {
            ui::MsgBox("Necessário ter no mínimo 1 registro", ui::vbOKOnly);
            return;
        }
        // No is the default button, so pressing Enter does not delete.
        if (ui::MsgBox("Excluir o registro?", ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2,
                       "Exclusão de registro") == ui::vbYes) {
            Data1.Recordset().Delete();
            Data1.Refresh();
        }
    } catch (const vb::RuntimeError&) {
        // The row stays on screen, which tells the user it was not deleted.
    }
}

void frmTelaBovi::Data1_Reposition() {
    // The base handler runs first; then the birth date is checked before the age is recomputed,
    // and the check marks set the dependent boxes for the new row.
    CadastroPadrao::Data1_Reposition();
    vb::ResumeNext([&] {
        if (ConfereData(caixa::Nascimento)) AtualizaIdade();
        MostraDependentes();
    });
}

void frmTelaBovi::MenuSair_Click() {
    Executa("MenuSair_Click", [this] {
        // Salva is called before the window unloads.
        Salva();
        Unload();
    });
}

}  // namespace livestock
