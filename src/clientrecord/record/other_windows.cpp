// The commands that open the windows and documents of the other parts of the program.

#include "clientrecord/documents/certificates.h"
#include "clientrecord/documents/collection_documents.h"
#include "clientrecord/documents/email_notice.h"
#include "clientrecord/documents/money_documents.h"
#include "clientrecord/documents/template_documents.h"
#include "clientrecord/documents/vaccination_cards.h"
#include "clientrecord/record/record_window.h"
#include "clinical/blood_count_window.h"
#include "clinical/prescription_window.h"
#include "common/module_state.h"
#include "druginfo/clinic_drug_list.h"
#include "druginfo/leaflet_window.h"
#include "finance/cash_book.h"
#include "petshop/counter_window.h"
#include "platform/ui/application.h"

namespace clientrecord {

namespace {

// The opened window puts the cursor back once its first record is on screen.
template <typename Janela>
void AbreComAmpulheta() {
    ui::Screen().SetMousePointer(ui::vbHourglass);
    ui::App().Window<Janela>().Show();
}

}  // namespace

// Connects each menu item to the window or document it opens. The hourglass is set before the five
// other-module windows are shown.
void frmTelaClieData1::LigaOutrasJanelas() {
    MenuReceitas.Click = [this] { MenuReceitas_Click(); };
    MenuMemento.Click = [] { AbreComAmpulheta<druginfo::MeusMedicamentos>(); };
    MenuBulas.Click = [] { AbreComAmpulheta<druginfo::Bulas>(); };
    MenuHemograma.Click = [] { AbreComAmpulheta<clinical::frmHemogram>(); };
    MenuLivroCaixa.Click = [] { AbreComAmpulheta<finance::frmTelaLivr>(); };
    MenuVendas.Click = [this] { MenuVendas_Click(); };

    namespace doc = documents;
    // Each of these document functions takes the form itself. Each menu item's Click captures its
    // own function pointer by value, so every item calls only its own document.
    const std::pair<ui::Menu*, void (*)(const ui::Form&)> documentos[] = {
        {&MenuModelo1, doc::MenuModelo1_Click},
        {&menuModelo2, doc::menuModelo2_Click},
        {&MenuMod3, doc::MenuMod3_Click},
        {&MenuVerso3, doc::MenuVerso3_Click},
        {&MenuFicha, doc::MenuFicha_Click},
        {&MemuAIE, doc::MemuAIE_Click},
        {&MenuExameBioquimico, doc::MenuExameBioquimico_Click},
        {&MenuExameIncViral, doc::MenuExameIncViral_Click},
        {&MenuExameUrina, doc::MenuExameUrina_Click},
        {&MenuHemogramaCao, doc::MenuHemogramaCao_Click},
        {&MenuHemogramaGato, doc::MenuHemogramaGato_Click},
        {&MenuHemogGeral, doc::MenuHemogGeral_Click},
        {&MenuRecibo, doc::MenuRecibo_Click},
        {&MenuNota, doc::MenuNota_Click},
        {&MenuHonorarios, doc::MenuHonorarios_Click},
        {&MenuCartaCobranca, doc::MenuCartaCobranca_Click},
        {&MenuCobrancaComNota, doc::MenuCobrancaComNota_Click},
        {&MenuCobrancaSemNota, doc::MenuCobrancaSemNota_Click},
        {&MenuAtestado, doc::MenuAtestado_Click},
        {&MenuSaude, doc::MenuSaude_Click},
        {&MenuResponsabilidade, doc::MenuResponsabilidade_Click},
        {&MenuEutanasia, doc::MenuEutanasia_Click},
        {&MenuEndereçamento, doc::MenuEndereçamento_Click},
        {&MenuVencimento, doc::MenuVencimento_Click},
    };
    for (const auto& [item, documento] : documentos) item->Click = [this, documento] { documento(*this); };
    // These three do not match the table's signature: two take no form, and the e-mail one also
    // needs OLE1.
    MenuVersoModelo2.Click = [] { doc::MenuVersoModelo2_Click(); };
    MenuRemetente.Click = [] { doc::MenuRemetente_Click(); };
    MenuEmailVacinas.Click = [this] { doc::MenuEmailVacinas_Click(*this, OLE1); };
}

void frmTelaClieData1::MenuReceitas_Click() {
    // The selected owner and animal are stored in the shared module state before the prescription
    // window is shown. The hourglass is set here and is not reset here.
    ui::Screen().SetMousePointer(ui::vbHourglass);
    common::Modulo().ClienteSelecionado = TxtNome.Text();
    common::Modulo().AnimalSelecionado = TxtAnimal.Text();
    ui::App().Window<clinical::frmTelaRece>().Show();
}

void frmTelaClieData1::MenuVendas_Click() {
    common::Modulo().ClienteSelecionado = TxtNome.Text();
    // Only the owner is passed to the pet shop window; the selected animal is left empty.
    common::Modulo().AnimalSelecionado.clear();
    AbreComAmpulheta<petshop::ClientesPetShop>();
}

}  // namespace clientrecord
