// The features window ("Возможности"): Description.rtf shown read-only.
#pragma once

#include <QDialog>

class QTextBrowser;

class TFeaturesWindow : public QDialog {
    Q_OBJECT
public:
    TFeaturesWindow(const QString& rtfPath, QWidget* parent = nullptr);
    QTextBrowser* Text() const { return FText; }

private:
    QTextBrowser* FText;
};
