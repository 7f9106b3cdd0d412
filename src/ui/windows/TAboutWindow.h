// The about window ("Разработчик"): the program's name, version and maker.
#pragma once

#include <QDialog>

class TAboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit TAboutWindow(QWidget* parent = nullptr);
};
