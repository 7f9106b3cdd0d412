/*
 * Shows the RTF file at rtfPath, converted by ReadRtf, in a read-only text browser above a single
 * close button.
 */
#include "TFeaturesWindow.h"

#include "RtfReader.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

TFeaturesWindow::TFeaturesWindow(const QString& rtfPath, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormFeatures"));
    setWindowTitle(QStringLiteral("Возможности"));
    resize(640, 520);
    FText = new QTextBrowser(this);
    FText->setObjectName(QStringLiteral("RichEditDescription"));
    FText->setReadOnly(true);
    QFile file(rtfPath);
    // A file that cannot be opened leaves the browser empty, and the window still opens and closes
    // as usual.
    if (file.open(QIODevice::ReadOnly))
        ReadRtf(file.readAll(), *FText->document());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Закрыть"));
    // Close has the reject role, so it and Escape both end the dialog through reject.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FText, 1);
    layout->addWidget(buttons);
}
