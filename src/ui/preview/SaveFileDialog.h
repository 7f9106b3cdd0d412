// The save dialog of the export commands, through one place so that tests can answer it.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

struct SaveFileRequest {
    QString caption;
    QString proposedPath;   // folder and proposed name
    QStringList filters;    // "Точечные рисунки (*.jpg)"
    int selectedFilter = 0; // index into filters
    QString defaultSuffix;  // added when the chosen name has none
};

class SaveFileDialog {
public:
    using Handler = std::function<QString(const SaveFileRequest&)>;

    // The chosen file, or empty when cancelled. The dialog never asks before overwriting.
    static QString Ask(QWidget* parent, const SaveFileRequest& request);
    // Replaces the handler (null: the real dialog); returns the previous one.
    static Handler SetHandler(Handler handler);

private:
    static Handler& Current();
};
