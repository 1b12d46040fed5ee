#pragma once

#include "toolkit/core/movraguitoolkit_global.h"

#include <QLocale>

class QTextCodec;

namespace MovraGUIToolkit {

// The text codec and user-interface locale the program runs with; set once at start.
MOVRAGUITOOLKIT_EXPORT void InitGuiTextCodec(QTextCodec *codec);
MOVRAGUITOOLKIT_EXPORT void InitGuiLocale(const QLocale &locale);
MOVRAGUITOOLKIT_EXPORT QTextCodec *GuiTextCodec();
MOVRAGUITOOLKIT_EXPORT QLocale GuiLocale();
// The language number of the setup file (0 English, 1 Chinese) the program
// runs in, for the widgets that choose texts by language; 0 until set.
MOVRAGUITOOLKIT_EXPORT void InitGuiLanguage(int language);
MOVRAGUITOOLKIT_EXPORT int GuiLanguage();

} // namespace MovraGUIToolkit
