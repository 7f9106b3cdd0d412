/*
 * Builds the about dialog. The icon sits at the left, and the program name and a wrapped
 * description with the version from GetAppVersion sit at the right. An OK button accepts the
 * dialog.
 */
#include "TAboutWindow.h"

#include "app/AppPaths.h"
#include "ui/controls/CommandIcons.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TAboutWindow::TAboutWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormAbout"));
    setWindowTitle(QStringLiteral("О программе"));
    auto* icon = new QLabel(this);
    // Drawn at 64 × 64 pixels and top-aligned so it stays beside the heading when the description
    // wraps onto several lines.
    icon->setPixmap(CommandIcon(QStringLiteral("box")).pixmap(64, 64));
    icon->setAlignment(Qt::AlignTop);
    auto* name = new QLabel(QStringLiteral("Древар"), this);
    name->setObjectName(QStringLiteral("PageHeading"));
    auto* text =
        new QLabel(QStringLiteral("Версия %1\n\n"
                                  "Расчёт и проектирование деревянной тары по ГОСТ: состав ящика, "
                                  "масса, себестоимость и цена заказа, чертежи, 3D модель и листы "
                                  "печати.\n\n"
                                  "Разработка: мастерская программ «Древар».")
                       .arg(GetAppVersion()),
                   this);
    text->setObjectName(QStringLiteral("LabelAbout"));
    text->setWordWrap(true);
    // The minimum width keeps the wrapped description from being squeezed into a narrow column.
    text->setMinimumWidth(340);
    auto* textColumn = new QVBoxLayout;
    textColumn->addWidget(name);
    textColumn->addWidget(text);
    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addSpacing(12);
    // The stretch factor of 1 gives the text column all width beyond the icon and spacing.
    top->addLayout(textColumn, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
}
