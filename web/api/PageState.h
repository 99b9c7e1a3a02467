#pragma once

#include "MessageTable.h"
#include "WorkbenchView.h"

#include <string>

class Workbench;

// The workbench as the page shows it, the object of a "state" message (see
// web-protocol.md): every field's text by its PanelFields name, the preset's
// key, the view options, the document and its history, the pass running,
// the size the picture fits, the formula tints' lines and the presets'
// names, the texts in Language. As JSON text.
std::string StateJson(const Workbench& workbench, MessageLanguage language);

// "surface" or "animation", as the messages name a pass.
const char* PassName(PassKind kind);
// "finished", "stopped", "cancelled" or "faulted".
const char* PassEndName(PassEnd end);
