#pragma once

#include <string>

namespace common {

// The documents the system writes are handed to the user's text editor as their last step.

// Starts an editor with the document's path as its one argument and returns at once: Notepad
// for plain-text documents (a path ending in "TXT", or `forcaNotepad`), else the editor of
// the settings when it is a present program, else WordPad in either of its two places. When
// nothing can be started the user is told to open the file by hand; nothing reaches the caller.
void AbreNoEditor(const std::string& caminhoDocumento, bool forcaNotepad);

// True when the settings' EditorTexto names a present program file ending in "EXE".
bool EditorValido();

// Looks for Word on drives C: and D:, then for the other office writers, at their usual
// places; the first one found becomes EditorTexto and the settings file is saved. Finding
// nothing changes nothing, and an EditorTexto already naming a present Word is kept.
void ProcuraWord();

}  // namespace common
