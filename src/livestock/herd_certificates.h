#pragma once

#include "platform/ui/data_control.h"
#include "platform/vb/variant.h"

#include <functional>
#include <optional>
#include <string>

namespace livestock {

class frmTelaBovi;

// The reading of a brucellosis titre: "NEGATIVO", "SUSPEITO", "POSITIVO", or "" for a titre
// outside the table. A vaccinated animal keeps antibodies from the vaccine and is read on the
// lenient column; any other on the strict one.
std::string InterpretaTitulo(const vb::Variant& titulo, bool vacinado);

// One animal of the exam certificate: number, name, sex, breed, age, titre and reading in
// fixed columns. Outside texts are escaped for RTF.
std::string LinhaExame(const vb::Variant& numero, const vb::Variant& nome, const vb::Variant& sexo,
                       const vb::Variant& raca, std::optional<int> idadeAnos, const vb::Variant& titulo,
                       const std::string& interpretacao);

// One heifer of the vaccination certificate, numbered from 1.
std::string LinhaVacinada(int ordem, const vb::Variant& numero, const vb::Variant& nome, const vb::Variant& raca);

// The herd of an owner and a farm as a run of rows of `bovinos`: from the owner's first row
// (or the farm's first row, when `procuraFazenda` says the owner's first row lies on another
// farm) while the rows keep that owner and, where they name one, that farm. `porLinha` sees
// each row of the run.
void PercorreRebanho(ui::DataRecordset& bovinos, const std::string& proprietario, const std::string& fazenda,
                     const std::function<void()>& porLinha);

// The certificates of the cattle window's Impressos > Brucelose menu, each written to its file
// under C:\IMPRESSOS and opened in the editor.
void AtestadoExame(frmTelaBovi& janela);
void AtestadoVacinaSemMarca(frmTelaBovi& janela);
void AtestadoVacinaMarcaFerro(frmTelaBovi& janela);

}  // namespace livestock

namespace livestock {

// The prescription for buying brucellosis vaccine: written from the clinic settings when
// C:\IMPRESSOS has none, then always opened as the user keeps it.
void ReceituarioVacina(frmTelaBovi& janela);

// Opens the user's monthly vaccination report spreadsheet through the window's document
// container, or says which file to create.
void RelatorioMensalVacina(frmTelaBovi& janela);

}  // namespace livestock
