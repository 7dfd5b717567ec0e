#pragma once

#include <functional>
#include <string>

namespace clinical {

// The texts of the blood-count window's boxes, named as the boxes are. The interpretation
// reads them and writes estimates, computed indices and zeros back, as the window shows them.
struct CaixasHemograma {
    std::string txtEspecie;

    std::string txtEritrocitosEncontrado, txtEritrocitosMinimo, txtEritrocitosMaximo;
    std::string txtHemoglobinaEncontrado, txtHemoglobinaMinimo, txtHemoglobinaMaximo;
    std::string txtHematocritoEncontrado, txtHematocritoMinimo, txtHematocritoMaximo;
    std::string txtVGMEncontrado, txtVGMMinimo, txtVGMMaximo;
    std::string txtHGMEncontrado, txtHGMMinimo, txtHGMMaximo;
    std::string txtCHGMEncontrado, txtCHGMMinimo, txtCHGMMaximo;

    std::string LeucocitosEncontrado, TextLeucocitosMinimo, TextLeucocitosMaximo;
    std::string NeutrofiloEncontrado, TextNeutrolfilosMinimo, TextNeutrofilosMaximo;
    std::string SegmentadosEncontrado, TextSegmentadosMinimo, TextSegmentadosMaximo;
    std::string BastonetesEncontrado, TextBastonetesMinimo, TextBastonetesMaximo;
    std::string EosinofilosEncontrados, TextEosinofilosMinimo, TextEosinofilosMaximo;
    std::string BasofilosEncontrados, TextBasofilosMinimo, TextBasofilosMaximo;
    std::string LinfocitosEncontrados, TextLinfocitoMinimo, TextLinfocitoMaximo;
    std::string MonocitosEncontrados, TextMonocitosMinimo, TextMonocitosMaximo;

    std::string UreiaEncontrada, TextUreiaMinimo, TextUreiaMaximo;
    std::string GlicoseEncontrada, TextGlicoseMinimo, TextGlicoseMaximo;
    std::string TgpEncontrado, TextTgpMinimo, TextTgpMaximo;
};

// The range tests, each reading the boxes anew. The first four never fail; the others throw
// the runtime's error when a box they read holds no number.
bool AnemiaPresente(const CaixasHemograma& caixas);
std::string ClasseVGM(const CaixasHemograma& caixas);
std::string ClasseHGM(const CaixasHemograma& caixas);
std::string ClasseAnemia(const CaixasHemograma& caixas);
bool LeucocitosAcima(const CaixasHemograma& caixas);
bool LeucocitosAbaixo(const CaixasHemograma& caixas);
bool NeutrofilosAcima(const CaixasHemograma& caixas);
bool NeutrofilosAbaixo(const CaixasHemograma& caixas);
bool LinfocitosAcima(const CaixasHemograma& caixas);
bool LinfocitosAbaixo(const CaixasHemograma& caixas);
bool MonocitosAcima(const CaixasHemograma& caixas);
bool EosinofilosAcima(const CaixasHemograma& caixas);
bool EosinofilosAbaixo(const CaixasHemograma& caixas);
bool BasofilosAcima(const CaixasHemograma& caixas);
bool BastonetesAcima(const CaixasHemograma& caixas);
bool DesvioRegenerativo(const CaixasHemograma& caixas);

// Interprets the blood count: estimates for dogs, the red series, the white series and the
// biochemistry, writing into the boxes as it goes and telling each estimate or computed index
// through `avisa`. Returns the report (empty when nothing was found to tell). A box that
// holds no number where a step needs one, or a division by zero, throws the runtime's error;
// what was written into the boxes until then stays.
std::string InterpretaHemograma(CaixasHemograma& caixas, const std::function<void(const std::string&)>& avisa);

}  // namespace clinical
