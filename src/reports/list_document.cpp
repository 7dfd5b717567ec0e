/*
 * Writes the RTF frame of the reports window's lists through an ArquivoLista: IniciaDocumentoLista
 * first, one LinhaDocumentoLista per body line, and FechaDocumentoLista last, whose "}" closes the
 * group that the head's "{\rtf1" opens.
 */
#include "reports/list_document.h"

#include "platform/rtf/writer.h"

namespace reports {

void IniciaDocumentoLista(ArquivoLista& lista, const std::string& titulo) {
    lista.Linha("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fmodern\\fprq1\\fcharset0 Courier;}}");
    lista.Linha("\\viewkind4\\uc1\\pard\\ul\\b\\f0\\fs20 " + rtf::Escape(titulo) + " \\ulnone\\b0\\par");
    lista.Linha("\\pard\\par\\par");
}

void LinhaDocumentoLista(ArquivoLista& lista, const std::string& texto) {
    lista.Linha("\\par " + rtf::Escape(texto) + " \\par");
}

void FechaDocumentoLista(ArquivoLista& lista) { lista.Linha("}"); }

}  // namespace reports
