// The look of the whole program: Fusion style, a light palette with a wood-brown accent,
// DejaVu Sans, and the few style-sheet rules of the ribbon and the menu bar.
#pragma once

class QApplication;

void ApplyAppLook(QApplication& app);
