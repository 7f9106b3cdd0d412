/*
 * Asks for a save path through the Qt dialog or through a replaceable handler held in a
 * function-local static. Whichever answers, Ask appends the default suffix to a chosen name that
 * has none.
 */
#include "SaveFileDialog.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

QString RunDialog(QWidget* parent, const SaveFileRequest& request) {
    QFileDialog dialog(parent, request.caption, request.proposedPath);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(request.filters);
    // An out-of-range selectedFilter is ignored and the dialog's own default filter stays.
    if (request.selectedFilter >= 0 && request.selectedFilter < request.filters.size())
        dialog.selectNameFilter(request.filters.at(request.selectedFilter));
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.selectFile(QFileInfo(request.proposedPath).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

} // namespace

QString SaveFileDialog::Ask(QWidget* parent, const SaveFileRequest& request) {
    // A set handler replaces the dialog entirely; its empty answer counts as a cancel.
    QString chosen = Current() ? Current()(request) : RunDialog(parent, request);
    // A chosen "C:/out/box" with suffix "jpg" becomes "C:/out/box.jpg". "C:/out/box.png" stays as
    // it is, because it already has a suffix.
    if (!chosen.isEmpty() && !request.defaultSuffix.isEmpty() &&
        QFileInfo(chosen).suffix().isEmpty())
        chosen += QLatin1Char('.') + request.defaultSuffix;
    return chosen;
}

SaveFileDialog::Handler SaveFileDialog::SetHandler(Handler handler) {
    // The old handler is moved out before the new one goes in, so the caller can put it back later
    // with another SetHandler.
    Handler previous = std::move(Current());
    Current() = std::move(handler);
    return previous;
}

SaveFileDialog::Handler& SaveFileDialog::Current() {
    // Created on first use and shared by every call, so one handler answers for the whole program.
    static Handler handler;
    return handler;
}
