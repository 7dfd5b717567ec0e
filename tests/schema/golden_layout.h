/*
 * Keeps the layouts of the main and drug database files as two raw-text tables, with one section
 * per table opened by a line "== NAME". Each row gives a field's name, type, text size, whether it
 * is required, whether zero length is allowed and its default, separated by "|" with "—" where
 * nothing applies. Each "index" line names its fields in order and says whether the index is
 * primary and unique. ContasPagar's primary index is not unique, which is why two bills for one
 * day both save.
 */
#pragma once

// The layouts of both files as written down for the clinic, one table after another: each
// field with its type, size, required, zero-length allowed and default, then the indexes.
// A dash stands where a property does not apply or is not set. The archive twins are not
// repeated: they equal their live tables.

//  field            | type                 | size     | req | zero| default
inline constexpr const char* kMainDatabaseLayout = R"(
== LIVROCAIXA
CONTADOR           | Long, auto-increment | —        | —   | —   | —
ULTALT             | Date/Time            | —        | yes | —   | —
NOMECOMPLETO       | Text                 | 50       | no  | no  | —
CIDADE             | Text                 | 15       | no  | yes | —
OBSDIVIDA          | Text                 | 25       | no  | yes | —
VETERINARIO        | Text                 | 25       | no  | yes | —
CREDITO            | Currency             | —        | no  | —   | 0
DEB1               | Currency             | —        | no  | —   | 0
VALORATUAL         | Currency             | —        | no  | —   | 0
index IndiceData on ULTALT, CONTADOR: primary, unique
== ANIMAIS
CONTADOR           | Long, auto-increment | —        | —   | —   | —
CODPROP            | Long                 | —        | no  | —   | —
NOMECOMPLETO       | Text                 | 50       | yes | no  | —
NOMEANIMAL         | Text                 | 10       | no  | yes | —
SEXO               | Text                 | 1        | no  | yes | —
NASCDIA            | Text                 | 2        | no  | yes | —
NASCMES            | Text                 | 2        | no  | yes | —
NASCANO            | Text                 | 4        | no  | yes | —
ESPECIE            | Text                 | 6        | no  | yes | "CANINA"
RACA               | Text                 | 15       | no  | yes | —
PESO               | Text                 | 10       | no  | yes | —
PELAGEM            | Text                 | 15       | no  | yes | —
IDENTIFICACAO      | Text                 | 15       | no  | yes | —
ULTALT             | Text                 | 10       | no  | yes | —
CLINICA            | Memo                 | —        | no  | yes | —
RETORNODATA        | Text                 | 10       | no  | yes | —
RETORNOPARA        | Text                 | 15       | no  | yes | —
ULTIMAVACI         | Text                 | 17       | no  | yes | —
PROXVACINA         | Text                 | 17       | no  | yes | —
DATAULTVAC         | Text                 | 10       | no  | yes | —
DATAPROXVA         | Text                 | 10       | no  | yes | —
ULTIMAVACI2        | Text                 | 17       | no  | yes | —
PROXVACINA2        | Text                 | 17       | no  | yes | —
DATAULTVAC2        | Text                 | 10       | no  | yes | —
DATAPROXVA2        | Text                 | 10       | no  | yes | —
RELVACINAS         | Memo                 | —        | no  | yes | —
BANHOTOSA          | Memo                 | —        | no  | yes | —
DTPROXTOSA         | Text                 | 10       | no  | yes | —
HOSPEDAGEM         | Memo                 | —        | no  | yes | —
HOTELENTRADA       | Text                 | 10       | no  | yes | —
HOTELSAIDA         | Text                 | 10       | no  | yes | —
VACDOM             | Boolean              | —        | no  | —   | —
OBITO              | Boolean              | —        | no  | —   | —
FOTO               | Text                 | 30       | no  | yes | —
index IndiceNome on NOMECOMPLETO, CONTADOR: primary, unique
== CLIENTES
CONTADOR           | Long, auto-increment | —        | —   | —   | —
NOMECOMPLETO       | Text                 | 50       | yes | no  | —
CATEGORIA          | Text                 | 1        | no  | yes | "B"
ULTALT             | Date/Time            | —        | no  | —   | —
CPF                | Text                 | 14       | no  | yes | —
CIDADE             | Text                 | 15       | no  | yes | —
ESTADO             | Text                 | 2        | no  | yes | —
ENDERECO           | Text                 | 35       | no  | yes | —
ENDCOMERCIAL       | Text                 | 50       | no  | yes | —
BAIRRO             | Text                 | 15       | no  | yes | —
CEP                | Text                 | 10       | no  | yes | —
FONE               | Text                 | 30       | no  | yes | —
RESP               | Text                 | 30       | no  | yes | —
VETERINARIO        | Text                 | 25       | no  | yes | —
CREDITO            | Text                 | 15       | no  | yes | "0"
OBSDIVIDA          | Memo                 | —        | no  | yes | —
DIVIDA             | Boolean              | —        | no  | —   | —
BANHOTOSA          | Boolean              | —        | no  | —   | —
DATADIVIDA         | Text                 | 10       | no  | yes | —
VALORDIVID         | Text                 | 15       | no  | yes | "0"
LEMBRETE           | Text                 | 30       | no  | yes | —
FOTO               | Text                 | 30       | no  | yes | —
CONVENIO           | Text                 | 30       | no  | yes | —
index IndiceNome on NOMECOMPLETO: primary, unique
== ETIQUETAS
CONTADOR           | Long, auto-increment | —        | —   | —   | —
NOMECOMPLETO       | Text                 | 50       | yes | no  | —
CIDADE             | Text                 | 15       | no  | yes | —
ESTADO             | Text                 | 2        | no  | yes | —
ENDERECO           | Text                 | 35       | no  | yes | —
BAIRRO             | Text                 | 15       | no  | yes | —
CEP                | Text                 | 10       | no  | yes | —
index IndiceNome on NOMECOMPLETO: primary, unique
== PetShop
CONTADOR           | Long, auto-increment | —        | —   | —   | —
ITEM               | Text                 | 30       | yes | no  | —
CODIGO             | Text                 | 20       | no  | yes | —
DATA               | Date/Time            | —        | no  | —   | —
PRECO              | Double               | —        | no  | —   | —
FORNECEDOR         | Text                 | 24       | no  | yes | —
CALCULO            | Text                 | 6        | no  | no  | —
PVENDA             | Double               | —        | no  | —   | —
ESTOQUE            | Integer              | —        | no  | —   | —
LUCRO              | Double               | —        | no  | —   | —
index IndiceItem on ITEM: primary, unique
index CODIGO on CODIGO: not primary, unique
== ContasPagar
Contador           | Long, auto-increment | —        | —   | —   | —
DtParaPgto         | Date/Time            | —        | no  | —   | —
ValorCompra        | Double               | —        | no  | —   | —
RelCompra          | Memo                 | —        | no  | yes | —
ValorDespesas      | Double               | —        | no  | —   | —
RelDespesas        | Memo                 | —        | no  | yes | —
PagoCompra         | Boolean              | —        | no  | —   | —
PagoDespesas       | Boolean              | —        | no  | —   | —
index IndiceContador on DtParaPgto: primary, not unique
== Telefones
CONTADOR           | Long, auto-increment | —        | —   | —   | —
NOME               | Text                 | 30       | yes | no  | —
FONE               | Text                 | 30       | no  | yes | —
ENDERECO           | Text                 | 40       | no  | yes | —
BAIRRO             | Text                 | 20       | no  | yes | —
CIDADE             | Text                 | 20       | no  | yes | —
ESTADO             | Text                 | 2        | no  | yes | —
CEP                | Text                 | 10       | no  | yes | —
EMAIL              | Text                 | 40       | no  | yes | —
index IndiceNome on NOME: primary, unique
== CEP
CONTADOR           | Long, auto-increment | —        | —   | —   | —
ENDERECO           | Text                 | 35       | yes | no  | —
BAIRRO             | Text                 | 20       | no  | yes | —
CIDADE             | Text                 | 15       | no  | yes | —
ESTADO             | Text                 | 2        | no  | yes | —
CEP                | Text                 | 10       | no  | yes | —
TIPO               | Text                 | 2        | no  | yes | —
index IndiceEnderecp on ENDERECO, CONTADOR: primary, unique
== DOLAR
CONTADOR           | Long, auto-increment | —        | —   | —   | —
DATA               | Date/Time            | —        | yes | —   | —
DOLAR              | Currency             | —        | no  | —   | —
index IndiceDataDolar on DATA: primary, unique
== RACAS
ESPECIE            | Text                 | 6        | yes | no  | —
RACA               | Text                 | 30       | no  | yes | —
index IndiceEspecieRaca on ESPECIE, RACA: primary, unique
== RECEITAS
CONTADOR           | Long, auto-increment | —        | —   | —   | —
RECNOME            | Text                 | 28       | yes | no  | —
RECTEXTO           | Memo                 | —        | no  | yes | —
index IndiceReceita on RECNOME: primary, unique
== AGENDA
CONTADOR           | Long, auto-increment | —        | —   | —   | —
DATA               | Date/Time            | —        | yes | —   | —
COMPROMISSOS       | Memo                 | —        | no  | yes | —
index IndiceAgenda on DATA: primary, unique
== REFERENTE
CONTADOR           | Long, auto-increment | —        | —   | —   | —
REFERENTE          | Text                 | 25       | yes | no  | —
index IndiceReferente on REFERENTE: primary, unique
== TERAPEUTICAS
CONTADOR           | Long, auto-increment | —        | —   | —   | —
ESPMEDICA          | Text                 | 15       | no  | no  | —
DOENCA             | Text                 | 20       | no  | yes | —
TRATAMENTO         | Memo                 | —        | no  | yes | —
index IndiceEspDoenca on ESPMEDICA, DOENCA: primary, unique
== VACINAS
CONTADOR           | Long, auto-increment | —        | —   | —   | —
VACINA             | Text                 | 17       | yes | no  | —
index IndiceVacinas on VACINA: primary, unique
== CONVENIOS
CONTADOR           | Long, auto-increment | —        | —   | —   | —
CONVENIO           | Text                 | 30       | yes | no  | —
BENEFICIO          | Text                 | 50       | no  | yes | —
index IndiceConvenio on CONVENIO: primary, unique
== HEMOGRAMA
CONTADOR           | Long, auto-increment | —        | —   | —   | —
ESPECIE            | Text                 | 15       | yes | no  | —
EritrocitosMinimo  | Single               | —        | no  | —   | —
HemoglobinaMinimo  | Single               | —        | no  | —   | —
HematocritoMinimo  | Single               | —        | no  | —   | —
VGMMinimo          | Single               | —        | no  | —   | —
HGMMinimo          | Single               | —        | no  | —   | —
EritrocitosMaximo  | Single               | —        | no  | —   | —
HematocritoMaximo  | Single               | —        | no  | —   | —
HemoglobinaMaximo  | Single               | —        | no  | —   | —
VGMMaximo          | Single               | —        | no  | —   | —
HGMMaximo          | Single               | —        | no  | —   | —
CHGMMinimo         | Single               | —        | no  | —   | —
CHGMMaximo         | Single               | —        | no  | —   | —
LeucocitosMinimo   | Single               | —        | no  | —   | —
LeucocitosMaximo   | Single               | —        | no  | —   | —
NeutrolfilosMinimo | Single               | —        | no  | —   | —
NeutrofilosMaximo  | Single               | —        | no  | —   | —
BastonetesMinimo   | Single               | —        | no  | —   | —
BastonetesMaximo   | Single               | —        | no  | —   | —
SegmentadosMinimo  | Single               | —        | no  | —   | —
SegmentadosMaximo  | Single               | —        | no  | —   | —
EosinofilosMinimo  | Single               | —        | no  | —   | —
EosinofilosMaximo  | Single               | —        | no  | —   | —
BasofilosMinimo    | Single               | —        | no  | —   | —
BasofilosMaximo    | Single               | —        | no  | —   | —
LinfocitosMinimo   | Single               | —        | no  | —   | —
LinfocitosMaximo   | Single               | —        | no  | —   | —
MonocitosMinimo    | Single               | —        | no  | —   | —
MonocitosMaximo    | Single               | —        | no  | —   | —
UreiaMinimo        | Single               | —        | no  | —   | —
UreiaMaximo        | Single               | —        | no  | —   | —
GlicoseMinimo      | Single               | —        | no  | —   | —
GlicoseMaximo      | Single               | —        | no  | —   | —
TGPMinimo          | Single               | —        | no  | —   | —
TGPMaximo          | Single               | —        | no  | —   | —
index IndiceEspecieRaca on ESPECIE, CONTADOR: primary, unique
== MEDICAMENTOS
CONTADOR           | Long, auto-increment | —        | —   | —   | —
ESPFARM            | Text                 | 40       | yes | no  | —
NOME               | Text                 | 35       | no  | yes | —
PRINCATIVO         | Text                 | 35       | no  | yes | —
APRESENTAC         | Text                 | 35       | no  | yes | —
DOSEPRINC          | Text                 | 35       | no  | yes | —
DOSEAPRES          | Text                 | 35       | no  | yes | —
USO                | Text                 | 35       | no  | yes | —
INDICACAO          | Text                 | 35       | no  | yes | —
OBSERVACAO         | Text                 | 35       | no  | yes | —
LABORATORI         | Text                 | 35       | no  | yes | —
LINHA              | Text                 | 35       | no  | yes | —
index IndiceEspNome on ESPFARM, NOME: primary, unique
== MENSAL
CONTADOR           | Long, auto-increment | —        | —   | —   | —
MES                | Integer              | —        | yes | —   | —
ANO                | Text                 | none set | no  | no  | —
CRED_DOLAR         | Currency             | —        | no  | —   | —
DEB_DOLAR          | Currency             | —        | no  | —   | —
LIQUIDO            | Currency             | —        | no  | —   | —
CRED_REAL          | Currency             | —        | no  | —   | —
DEB_REAL           | Currency             | —        | no  | —   | —
LIQ_REAL           | Currency             | —        | no  | —   | —
index IndiceAnoMes on ANO, MES: primary, unique
== CaixaPetShop
CONTADOR           | Long, auto-increment | —        | —   | —   | —
ULTALT             | Date/Time            | —        | yes | —   | —
AVISTA             | Currency             | —        | no  | —   | 0
APRAZO             | Currency             | —        | no  | —   | 0
DESPESASCOMPRAS    | Currency             | —        | no  | —   | 0
OUTRASDESPESAS     | Currency             | —        | no  | —   | 0
RELATVENDAS        | Memo                 | —        | no  | yes | —
RELATCOMPRAS       | Memo                 | —        | no  | yes | —
RELATDESPESAS      | Memo                 | —        | no  | yes | —
index IndiceData on ULTALT: primary, unique
== VENDEDORES
CONTADOR           | Long, auto-increment | —        | —   | —   | —
VENDEDOR           | Text                 | 25       | yes | no  | —
index IndiceVendedor on VENDEDOR: primary, unique
== TOSADORES
CONTADOR           | Long, auto-increment | —        | —   | —   | —
TOSADOR            | Text                 | 25       | yes | no  | —
index IndiceTosador on TOSADOR: primary, unique
== FORNECEDORES
CONTADOR           | Long, auto-increment | —        | —   | —   | —
FORNECEDOR         | Text                 | 50       | yes | no  | —
ENDERECO           | Text                 | 50       | no  | yes | —
BAIRRO             | Text                 | 50       | no  | yes | —
CEP                | Text                 | 10       | no  | yes | —
CIDADE             | Text                 | 50       | no  | yes | —
TELEFONE           | Text                 | 50       | no  | yes | —
EMAIL              | Text                 | 50       | no  | yes | —
index IndiceFornecedor on FORNECEDOR: primary, unique
== LinksInternet
CONTADOR           | Long, auto-increment | —        | —   | —   | —
DESCRICAO          | Text                 | 50       | yes | no  | —
ENDERECO           | Text                 | 100      | no  | yes | —
index IndiceLinks on DESCRICAO: primary, unique
)";

// The drug file uses the same format. Its four code tables index their counter with an index that
// is neither primary nor unique. The three Conecta tables have no index: just a counter and two
// Long code fields defaulting to 0. Medic's LINHA holds 6 characters, so a seven-letter value is
// refused as too long.
inline constexpr const char* kDrugDatabaseLayout = R"(
== Medic
CodMed             | Long, auto-increment | —        | —   | —   | —
NOME               | Text                 | 35       | no  | yes | —
BULA               | Memo                 | —        | no  | yes | —
LINHA              | Text                 | 6        | no  | yes | —
index iCodMed on CodMed: not primary, not unique
== Substancia
CodSubst           | Long, auto-increment | —        | —   | —   | —
NOME               | Text                 | 50       | no  | yes | —
index iCodSubst on CodSubst: not primary, not unique
== Terapeutica
CodTerap           | Long, auto-increment | —        | —   | —   | —
NOME               | Text                 | 50       | no  | yes | —
index iCodTerap on CodTerap: not primary, not unique
== Laboratorio
CodLab             | Long, auto-increment | —        | —   | —   | —
NOME               | Text                 | 40       | no  | yes | —
ENDERECO           | Text                 | 100      | no  | yes | —
CIDADE             | Text                 | 30       | no  | yes | —
ESTADO             | Text                 | 2        | no  | yes | —
CEP                | Text                 | 10       | no  | yes | —
TELEFONE           | Text                 | 25       | no  | yes | —
index iCodLab on CodLab: not primary, not unique
== ConectaLaboratorio
CONTADOR           | Long, auto-increment | —        | —   | —   | —
CodMed             | Long                 | —        | no  | —   | 0
CodLab             | Long                 | —        | no  | —   | 0
== ConectaSubstancia
CONTADOR           | Long, auto-increment | —        | —   | —   | —
CodMed             | Long                 | —        | no  | —   | 0
CodSubst           | Long                 | —        | no  | —   | 0
== ConectaTerapeutica
CONTADOR           | Long, auto-increment | —        | —   | —   | —
CodMed             | Long                 | —        | no  | —   | 0
CodTerap           | Long                 | —        | no  | —   | 0
)";
