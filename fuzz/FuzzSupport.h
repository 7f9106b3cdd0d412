// What every fuzz program shares: a Qt application object, a scratch program folder and
// the abort that turns a broken rule into a report libFuzzer keeps.
#pragma once

#include <QString>

namespace fuzzsupport {

// Creates the application object once (call from LLVMFuzzerInitialize).
void InitQt(int* argc, char*** argv);
// The same with a GUI application on the offscreen platform, for the programs that lay out
// text, fonts and pictures.
void InitGuiQt(int* argc, char*** argv);
// An empty program folder for this process, ending with '/'.
const QString& ScratchAppPath();
// Prints the problem and aborts when it is not empty.
void Require(const QString& problem);

} // namespace fuzzsupport
